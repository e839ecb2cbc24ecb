/*
 * Decodes a PNG with libpng's simplified API into one tightly packed RGBA buffer, and keeps
 * libpng's message when either step fails.
 */
#include "content/PngFile.h"

#include <png.h>

#include <cstring>

PngFile::PngFile(const std::string& path)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        m_error = image.message;
        return;
    }
    image.format = PNG_FORMAT_RGBA;
    m_rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, m_rgba.data(), 0, nullptr)) {
        m_error = image.message;
        png_image_free(&image);
        return;
    }
    // Set only after both steps succeed, so a failed picture keeps size 0.
    m_width = static_cast<int>(image.width);
    m_height = static_cast<int>(image.height);
    m_ok = true;
}

bool PngFile::opaque() const
{
    for (std::size_t i = 3; i < m_rgba.size(); i += 4) {
        if (m_rgba[i] != 255) {
            return false;
        }
    }
    return true;
}
