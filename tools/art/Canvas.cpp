/*
 * Holds a cairo image surface with its drawing context, and changes or saves the finished pixels.
 * Callers draw through cr(); blur() and makeOpaque() then work on the surface memory itself, each
 * between a flush, which completes pending drawing, and a dirty mark, which tells cairo that the
 * pixels changed. blur() runs boxPass() over rows and columns in turn.
 */
#include "tools/art/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace art
{

namespace
{

// One box pass over a row or column of premultiplied ARGB pixels.
void boxPass(std::uint32_t* data, int count, int stride, int radius)
{
    // The window still needs the old values of pixels already overwritten, so it reads from a
    // copy.
    std::vector<std::uint32_t> copy(count);
    for (int i = 0; i < count; ++i) {
        copy[i] = data[i * stride];
    }
    int window = 2 * radius + 1;
    for (int shift = 0; shift < 32; shift += 8) {
        long sum = 0;
        for (int i = -radius; i <= radius; ++i) {
            // Beyond the ends the edge pixel is repeated, so the borders do not darken.
            int j = std::clamp(i, 0, count - 1);
            sum += (copy[j] >> shift) & 0xFF;
        }
        for (int i = 0; i < count; ++i) {
            std::uint32_t& out = data[i * stride];
            std::uint32_t value = static_cast<std::uint32_t>(sum / window) & 0xFF;
            out = (out & ~(0xFFu << shift)) | (value << shift);
            // The sum slides along instead of being added up anew, so the cost does not grow with
            // the radius. With radius 1 the row 0, 90, 0 starts at 0 + 0 + 90 and becomes 30, 30,
            // 30.
            int leaving = std::clamp(i - radius, 0, count - 1);
            int entering = std::clamp(i + radius + 1, 0, count - 1);
            sum += static_cast<long>((copy[entering] >> shift) & 0xFF) - ((copy[leaving] >> shift) & 0xFF);
        }
    }
}

}

// The context is made from m_surface, so m_surface must stay declared before m_cr in the class.
Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface))
{
}

Canvas::~Canvas()
{
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

void Canvas::blur(int radius)
{
    if (radius < 1) {
        return;
    }
    cairo_surface_flush(m_surface);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(m_surface));
    // Cairo gives the stride in bytes; the pixel pointer needs it in units of 4.
    int stride = cairo_image_surface_get_stride(m_surface) / 4;
    // Three box passes come close to a Gaussian blur and reach up to three times the radius:
    // radius 4 spreads a pixel by 12.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < m_height; ++y) {
            boxPass(data + y * stride, m_width, 1, radius);
        }
        for (int x = 0; x < m_width; ++x) {
            boxPass(data + x, m_height, stride, radius);
        }
    }
    cairo_surface_mark_dirty(m_surface);
}

void Canvas::makeOpaque()
{
    cairo_surface_flush(m_surface);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(m_surface));
    int stride = cairo_image_surface_get_stride(m_surface) / 4;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // Premultiplied: the colour already holds the alpha, so opaque over black is just A = 255.
            data[y * stride + x] |= 0xFF000000u;
        }
    }
    cairo_surface_mark_dirty(m_surface);
}

void Canvas::save(const std::string& path) const
{
    std::filesystem::path target(path);
    // A bare file name has no folder to create.
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path());
    }
    cairo_surface_flush(m_surface);
    if (cairo_surface_write_to_png(m_surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("Unable to write " + path);
    }
}

}
