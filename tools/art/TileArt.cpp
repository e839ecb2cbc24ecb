#include "tools/art/TileArt.h"

#include "tools/art/Canvas.h"
#include "tools/art/Draw.h"
#include "tools/art/Palette.h"
#include "tools/art/Random.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace art
{

namespace
{

const int kTile = 64;

// Value noise that repeats every `period` pixels, so that any two cells meet without a seam.
class PeriodicNoise
{
public:
    PeriodicNoise(int cells, std::uint32_t seed) : m_cells(cells)
    {
        Random random(seed);
        for (double& value : m_values) {
            value = random.next();
        }
    }

    double at(double x, double y, double period) const
    {
        double fx = x / period * m_cells;
        double fy = y / period * m_cells;
        int x0 = static_cast<int>(std::floor(fx));
        int y0 = static_cast<int>(std::floor(fy));
        double tx = smooth(fx - x0);
        double ty = smooth(fy - y0);
        double a = value(x0, y0) + (value(x0 + 1, y0) - value(x0, y0)) * tx;
        double b = value(x0, y0 + 1) + (value(x0 + 1, y0 + 1) - value(x0, y0 + 1)) * tx;
        return a + (b - a) * ty;
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    double value(int x, int y) const
    {
        int cx = ((x % m_cells) + m_cells) % m_cells;
        int cy = ((y % m_cells) + m_cells) % m_cells;
        return m_values[cy * 16 + cx];
    }

    int m_cells;
    std::array<double, 256> m_values{};
};

// The shared ground texture, periodic in 64 px.
void paintGroundBase(Canvas& canvas)
{
    PeriodicNoise coarse(4, 3);
    PeriodicNoise fine(16, 9);
    PeriodicNoise grain(16, 21);
    cairo_surface_flush(canvas.surface());
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(canvas.surface()));
    int stride = cairo_image_surface_get_stride(canvas.surface()) / 4;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            double n = 0.35 * coarse.at(x, y, kTile) + 0.45 * fine.at(x, y, kTile) +
                       0.15 * grain.at(x * 4.0, y * 4.0, kTile);
            Rgba colour = mix(palette::groundDark, palette::groundLight, 0.15 + 0.7 * n);
            auto channel = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
            data[y * stride + x] =
                0xFF000000u | (channel(colour.r) << 16) | (channel(colour.g) << 8) | channel(colour.b);
        }
    }
    cairo_surface_mark_dirty(canvas.surface());
}

void crater(cairo_t* cr, double x, double y, double r)
{
    ellipse(cr, x + r * 0.12, y + r * 0.12, r * 1.08, r * 1.0);
    setSource(cr, withAlpha(palette::groundLight, 0.55));
    cairo_fill(cr);
    ellipse(cr, x, y, r, r * 0.92);
    cairo_pattern_t* bowl = cairo_pattern_create_linear(x - r, y - r, x + r, y + r);
    addStop(bowl, 0, withAlpha(palette::groundDark, 0.95));
    addStop(bowl, 1, withAlpha(palette::groundMid, 0.6));
    cairo_set_source(cr, bowl);
    cairo_fill(cr);
    cairo_pattern_destroy(bowl);
}

void pebble(cairo_t* cr, double x, double y, double r)
{
    ellipse(cr, x + 1, y + 1.2, r, r * 0.75);
    setSource(cr, hex(0x000000, 0.3));
    cairo_fill(cr);
    ellipse(cr, x, y, r, r * 0.75);
    cairo_pattern_t* stone = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.4, 0, x, y, r);
    addStop(stone, 0, mix(palette::groundLight, palette::textDim, 0.3));
    addStop(stone, 1, palette::groundMid);
    cairo_set_source(cr, stone);
    cairo_fill(cr);
    cairo_pattern_destroy(stone);
}

void crack(cairo_t* cr, Random& random, double x, double y)
{
    cairo_move_to(cr, x, y);
    for (int i = 0; i < 5; ++i) {
        x += random.range(3, 7);
        y += random.range(-4, 4);
        cairo_line_to(cr, x, y);
    }
    setSource(cr, withAlpha(palette::groundDark, 0.9));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

void mineral(cairo_t* cr, double x, double y)
{
    glowSpot(cr, x, y, 5, withAlpha(palette::accent, 0.3));
    cairo_move_to(cr, x, y - 2.5);
    cairo_line_to(cr, x + 1.8, y);
    cairo_line_to(cr, x, y + 2.5);
    cairo_line_to(cr, x - 1.8, y);
    cairo_close_path(cr);
    setSource(cr, withAlpha(palette::accent, 0.55));
    cairo_fill(cr);
}

// Details stay inside the cell, clear of its edges, so the shared texture carries the joins.
void decorateGround(cairo_t* cr, int index)
{
    Random random(100 + index);
    auto inside = [&](double margin) { return random.range(margin, kTile - margin); };
    switch (index % 4) {
    case 0:
        for (int i = 0; i < index / 4; ++i) {
            pebble(cr, inside(8), inside(8), random.range(1.5, 3));
        }
        break;
    case 1:
        crater(cr, inside(20), inside(20), random.range(7, 12));
        pebble(cr, inside(8), inside(8), 2);
        break;
    case 2:
        crack(cr, random, inside(16) - 12, inside(16));
        for (int i = 0; i < 3; ++i) {
            pebble(cr, inside(8), inside(8), random.range(1.2, 2.2));
        }
        break;
    default:
        crater(cr, inside(14), inside(14), random.range(4, 6));
        crater(cr, inside(14), inside(14), random.range(3, 5));
        if (index > 8) {
            mineral(cr, inside(10), inside(10));
        }
        break;
    }
}

void writeGround(const std::string& dataDir)
{
    Canvas sheet(4 * kTile, 4 * kTile);
    paintGroundBase(sheet);
    for (int i = 0; i < 16; ++i) {
        if (i == 0) {
            continue; // tile 1 stays plain
        }
        cairo_t* cr = sheet.cr();
        cairo_save(cr);
        cairo_translate(cr, (i % 4) * kTile, (i / 4) * kTile);
        cairo_rectangle(cr, 0, 0, kTile, kTile);
        cairo_clip(cr);
        decorateGround(cr, i);
        cairo_restore(cr);
    }
    sheet.makeOpaque();
    sheet.save(dataDir + "/tilemaps/ground.png");
}

struct Point
{
    double x;
    double y;
};

// The solid part of each shape, in cell pixels, in the order of the wall codes 1 to 5.
std::array<std::array<Point, 4>, 5> shapes()
{
    const double s = kTile;
    return {{{{{0, 0}, {s, 0}, {s, s}, {s, s}}},
             {{{0, s}, {s, 0}, {0, 0}, {0, 0}}},
             {{{0, 0}, {0, s}, {s, s}, {s, s}}},
             {{{0, s}, {s, 0}, {s, s}, {s, s}}},
             {{{0, 0}, {s, 0}, {s, s}, {0, s}}}}};
}

int cornerCount(int shape)
{
    return shape == 4 ? 4 : 3;
}

// The shape shrunk by `inset` pixels towards its inner centre.
void shapePath(cairo_t* cr, int shape, double inset)
{
    auto points = shapes()[shape];
    int n = cornerCount(shape);
    double cx = 0;
    double cy = 0;
    double inradius = kTile / 2.0;
    if (n == 3) {
        // incentre of a right isosceles triangle: weighted by the opposite sides
        double legs = kTile;
        double hyp = kTile * std::sqrt(2.0);
        double weights[3];
        for (int i = 0; i < 3; ++i) {
            const Point& a = points[(i + 1) % 3];
            const Point& b = points[(i + 2) % 3];
            weights[i] = std::hypot(a.x - b.x, a.y - b.y);
        }
        double sum = weights[0] + weights[1] + weights[2];
        for (int i = 0; i < 3; ++i) {
            cx += points[i].x * weights[i] / sum;
            cy += points[i].y * weights[i] / sum;
        }
        inradius = (legs + legs - hyp) / 2.0;
    } else {
        cx = cy = kTile / 2.0;
    }
    double k = (inradius - inset) / inradius;
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        double x = cx + (points[i].x - cx) * k;
        double y = cy + (points[i].y - cy) * k;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

// Hard, polished crystal: a bevel lit from the top left, a shining face and a bright rim on every edge.
void drawReflecting(cairo_t* cr, int shape)
{
    shapePath(cr, shape, 0);
    cairo_pattern_t* bevel = cairo_pattern_create_linear(0, 0, kTile, kTile);
    addStop(bevel, 0, palette::crystalLight);
    addStop(bevel, 0.5, palette::crystal);
    addStop(bevel, 1, palette::crystalDark);
    cairo_set_source(cr, bevel);
    cairo_fill(cr);
    cairo_pattern_destroy(bevel);
    shapePath(cr, shape, 7);
    cairo_pattern_t* face = cairo_pattern_create_linear(kTile, 0, 0, kTile);
    addStop(face, 0, mix(palette::crystal, palette::crystalDark, 0.3));
    addStop(face, 0.45, palette::crystal);
    addStop(face, 0.5, mix(palette::crystal, palette::crystalLight, 0.6));
    addStop(face, 0.56, palette::crystal);
    addStop(face, 1, mix(palette::crystal, palette::crystalDark, 0.5));
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    setSource(cr, withAlpha(palette::crystalDark, 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // facet lines from the face's corners to the outer corners
    shapePath(cr, shape, 0);
    cairo_save(cr);
    cairo_clip(cr);
    shapePath(cr, shape, 1.5);
    setSource(cr, withAlpha(hex(0xffffff), 0.85));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_restore(cr);

}

// Soft, dark sponge: dotted with holes, no highlight, edges sinking into shadow.
void drawAbsorbing(cairo_t* cr, int shape, int seed)
{
    shapePath(cr, shape, 0);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* body = cairo_pattern_create_radial(32, 32, 4, 32, 32, 46);
    addStop(body, 0, palette::sponge);
    addStop(body, 1, mix(palette::sponge, palette::spongeDark, 0.6));
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    Random random(seed);
    for (int i = 0; i < 70; ++i) {
        double x = random.range(-2, kTile + 2);
        double y = random.range(-2, kTile + 2);
        double r = random.range(1.0, 3.2);
        ellipse(cr, x, y, r, r * random.range(0.7, 1.0));
        setSource(cr, withAlpha(palette::spongeDark, random.range(0.6, 1.0)));
        cairo_fill(cr);
    }
    for (int i = 0; i < 40; ++i) {
        ellipse(cr, random.range(0, kTile), random.range(0, kTile), 0.8, 0.8);
        setSource(cr, withAlpha(mix(palette::sponge, hex(0xb05a6a), 0.5), 0.6));
        cairo_fill(cr);
    }
    shapePath(cr, shape, 0);
    setSource(cr, withAlpha(palette::spongeDark, 0.85));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void writeWalls(const std::string& dataDir)
{
    Canvas sheet(5 * kTile, 2 * kTile);
    cairo_t* cr = sheet.cr();
    for (int kind = 0; kind < 2; ++kind) {
        for (int shape = 0; shape < 5; ++shape) {
            cairo_save(cr);
            cairo_translate(cr, shape * kTile, kind * kTile);
            cairo_rectangle(cr, 0, 0, kTile, kTile);
            cairo_clip(cr);
            if (kind == 0) {
                drawReflecting(cr, shape);
            } else {
                drawAbsorbing(cr, shape, 40 + shape);
            }
            cairo_restore(cr);
        }
    }
    sheet.save(dataDir + "/tilemaps/walls.png");
}

}

void writeTileArt(const std::string& dataDir)
{
    writeGround(dataDir);
    writeWalls(dataDir);
}

}
