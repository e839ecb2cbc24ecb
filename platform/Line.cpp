/*
 * Turns a strip of points into a triangle mesh and has SDL draw it in one call. draw drops
 * repeated points, works out one sideways offset per point and a cross-section shared by the whole
 * strip, then places a vertex for every pairing of point and ring. Triangles join neighbouring
 * rings between neighbouring points. begin, end and the device notifications hold no state, so
 * draw depends only on the settings and the device.
 */
#include "platform/Line.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "platform/GraphicsDevice.h"

namespace platform {
namespace {

// Joins sharper than this are cut short: the offset at a join is at most this many half-widths.
constexpr float kMiterLimit = 4.0f;

// Only neighbours that are equal are merged, since a segment of no length has no normal. A strip
// that later returns to its first point keeps both.
std::vector<Point2> withoutRepeats(const Point2* points, std::size_t count)
{
    std::vector<Point2> result;
    for (std::size_t i = 0; i < count; ++i) {
        if (result.empty() || result.back().x != points[i].x || result.back().y != points[i].y) {
            result.push_back(points[i]);
        }
    }
    return result;
}

// The points must differ, or the division is by zero. From (0, 0) to (10, 0) the normal is (0, 1).
Point2 unitNormal(Point2 from, Point2 to)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    return Point2{-dy / length, dx / length};
}

// The offset of one half-width at each point: the normal at the ends, the miter at the joins.
std::vector<Point2> joinOffsets(const std::vector<Point2>& points)
{
    const std::size_t n = points.size();
    std::vector<Point2> offsets(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Each end uses its single segment for both normals, so its offset is the plain normal.
        // This needs at least two points.
        const Point2 in = i > 0 ? unitNormal(points[i - 1], points[i]) : unitNormal(points[0], points[1]);
        const Point2 out = i + 1 < n ? unitNormal(points[i], points[i + 1]) : in;
        const Point2 sum{in.x + out.x, in.y + out.y};
        const float length = std::sqrt(sum.x * sum.x + sum.y * sum.y);
        // The strip doubles straight back here: the two normals cancel and leave no miter
        // direction.
        if (length < 1e-3f) {
            offsets[i] = in;
            continue;
        }
        const Point2 miter{sum.x / length, sum.y / length};
        // For (0, 0), (10, 0), (10, 10) the normals at the corner are (0, 1) and (-1, 0), cosHalf
        // is about 0.707 and the scale 1.414, giving the offset (-1, 1). The floor of 1/4 on
        // cosHalf holds the scale to 4.
        const float cosHalf = miter.x * out.x + miter.y * out.y;
        const float scale = 1.0f / std::fmax(cosHalf, 1.0f / kMiterLimit);
        offsets[i] = Point2{miter.x * scale, miter.y * scale};
    }
    return offsets;
}

// One lengthwise edge of the mesh: its signed distance from the centre in pixels, and the share of
// the colour's alpha it gets.
struct Ring {
    float distance;
    float alpha;
};

// Across the line from one side to the other; an antialiased line fades out over one pixel
// on each side.
std::vector<Ring> crossSection(float width, bool antialias)
{
    const float half = width / 2.0f;
    if (!antialias) {
        return {{half, 1.0f}, {-half, 1.0f}};
    }
    // Width 3 gives rings at 2, 1, -1 and -2 with alpha 0, 1, 1, 0. Below one pixel the core dims
    // instead: width 0.5 gives 0.75, 0, 0, -0.75 with a core alpha of 0.5.
    const float inner = std::fmax(half - 0.5f, 0.0f);
    const float core = std::fmin(width, 1.0f);
    return {{half + 0.5f, 0.0f}, {inner, core}, {-inner, core}, {-half - 0.5f, 0.0f}};
}

}

Line* Line::create(GraphicsDevice* device)
{
    // The caller owns the new object, which keeps a bare pointer to the device, so the device must
    // outlive it.
    return device != nullptr ? new Line(device) : nullptr;
}

Line::Line(GraphicsDevice* device)
    : m_device(device), m_width(1.0f), m_antialias(false)
{
}

void Line::setWidth(float width)
{
    m_width = width;
}

float Line::getWidth() const
{
    return m_width;
}

void Line::setAntialias(bool antialias)
{
    m_antialias = antialias;
}

bool Line::getAntialias() const
{
    return m_antialias;
}

bool Line::begin()
{
    return true;
}

bool Line::draw(const Point2* points, std::size_t count, std::uint32_t colour)
{
    if (points == nullptr || count < 2) {
        return false;
    }
    const std::vector<Point2> strip = withoutRepeats(points, count);
    // Having nothing to draw counts as success; false is left for refused arguments and a failed
    // SDL call.
    if (strip.size() < 2 || m_width <= 0.0f || m_device->isLost()) {
        return true;
    }
    const std::vector<Point2> offsets = joinOffsets(strip);
    const std::vector<Ring> rings = crossSection(m_width, m_antialias);
    const auto red = static_cast<Uint8>((colour >> 16) & 0xFF);
    const auto green = static_cast<Uint8>((colour >> 8) & 0xFF);
    const auto blue = static_cast<Uint8>(colour & 0xFF);
    const float alpha = static_cast<float>(colour >> 24);

    std::vector<SDL_Vertex> vertices;
    vertices.reserve(strip.size() * rings.size());
    for (std::size_t i = 0; i < strip.size(); ++i) {
        for (const Ring& ring : rings) {
            SDL_Vertex vertex{};
            vertex.position = SDL_FPoint{strip[i].x + offsets[i].x * ring.distance,
                                         strip[i].y + offsets[i].y * ring.distance};
            vertex.color = SDL_Color{red, green, blue, static_cast<Uint8>(std::lround(alpha * ring.alpha))};
            vertices.push_back(vertex);
        }
    }
    const int perPoint = static_cast<int>(rings.size());
    std::vector<int> indices;
    for (int i = 0; i + 1 < static_cast<int>(strip.size()); ++i) {
        for (int band = 0; band + 1 < perPoint; ++band) {
            // With two rings, segment 1 has a = 2 and b = 4, giving triangles 2, 3, 4 and 3, 5, 4.
            const int a = i * perPoint + band;
            const int b = a + perPoint;
            indices.insert(indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    SDL_Renderer* renderer = m_device->getSdlRenderer();
    // Geometry without a texture blends by the renderer's draw mode, which the faded edges need.
    // The mode stays set afterwards.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                              indices.data(), static_cast<int>(indices.size())) == 0;
}

bool Line::end()
{
    return true;
}

void Line::onLostDevice()
{
}

void Line::onResetDevice()
{
}

}
