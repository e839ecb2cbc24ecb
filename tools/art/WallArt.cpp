/*
 * Paints the wall sheet: 64-pixel squares and triangles in two materials, kind 0 crystal and kind
 * 1 sponge. writeWallArt makes one repeating texture per kind, then takes numbered tile
 * descriptions from sheetTiles and has drawWall paint each into its own cell. drawWall fills the
 * outline with the texture, adds an optional detail and finishes with the exposed edges, which
 * need an inset copy of the outline. The textures repeat with the cell size and edges shared with
 * a neighbour stay unmarked, so tiles laid side by side join without a seam.
 */
#include "tools/art/WallArt.h"

#include "tools/art/Canvas.h"
#include "tools/art/Draw.h"
#include "tools/art/Palette.h"
#include "tools/art/PeriodicNoise.h"
#include "tools/art/Random.h"
#include "tools/art/WallSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace art
{

namespace
{

const int kTile = 64;
const double kS = kTile;

struct Point
{
    double x;
    double y;
};

struct Outline
{
    std::vector<Point> points;
    std::vector<int> sides; // the side of the cell each edge lies on, edge i from point i to i + 1
};

// The solid part of each shape, clockwise on screen.
Outline outline(int shape)
{
    using walls::Bottom;
    using walls::Diagonal;
    using walls::Left;
    using walls::Right;
    using walls::Top;
    // Shape 0 fills the top right corner, 1 the top left, 2 the bottom left, 3 the bottom right,
    // and any other number the whole square. Sides must be listed in the order of the points,
    // since drawWall turns side i into the depth of edge i.
    switch (shape) {
    case 0:
        return {{{0, 0}, {kS, 0}, {kS, kS}}, {Top, Right, Diagonal}};
    case 1:
        return {{{0, 0}, {kS, 0}, {0, kS}}, {Top, Diagonal, Left}};
    case 2:
        return {{{0, 0}, {kS, kS}, {0, kS}}, {Diagonal, Bottom, Left}};
    case 3:
        return {{{kS, 0}, {kS, kS}, {0, kS}}, {Right, Bottom, Diagonal}};
    default:
        return {{{0, 0}, {kS, 0}, {kS, kS}, {0, kS}}, {Top, Right, Bottom, Left}};
    }
}

// Points into the solid part only because the outlines run clockwise with y growing downwards: the
// top edge, from (0, 0) to (64, 0), gives (0, 1), which is down. The two points must differ, or
// the length is zero.
Point inwardNormal(const Point& a, const Point& b)
{
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double length = std::hypot(dx, dy);
    return {-dy / length, dx / length};
}

// The outline moved inwards by depth[i] along each edge i: corner i joins edges i - 1 and i.
std::vector<Point> insetCorners(const Outline& shape, const std::vector<double>& depth)
{
    const std::size_t n = shape.points.size();
    std::vector<Point> corners(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t before = (i + n - 1) % n;
        Point n1 = inwardNormal(shape.points[before], shape.points[i]);
        Point n2 = inwardNormal(shape.points[i], shape.points[(i + 1) % n]);
        // Each edge is held as the line n.x * x + n.y * y = c, and adding the depth to c slides it
        // inwards. A square with depth 8 on top only has, at corner 0, x = 0 for the left edge and
        // y = 8 for the top one, so the corner moves to (0, 8).
        double c1 = n1.x * shape.points[before].x + n1.y * shape.points[before].y + depth[before];
        double c2 = n2.x * shape.points[i].x + n2.y * shape.points[i].y + depth[i];
        // Zero only for parallel edges. Neighbouring edges in these outlines always meet at an
        // angle, so the division holds; a new shape must not put two edges in one straight line.
        double det = n1.x * n2.y - n1.y * n2.x;
        corners[i] = {(c1 * n2.y - c2 * n1.y) / det, (n1.x * c2 - n2.x * c1) / det};
    }
    return corners;
}

void polygon(cairo_t* cr, const std::vector<Point>& points)
{
    cairo_new_path(cr);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            cairo_move_to(cr, points[i].x, points[i].y);
        } else {
            cairo_line_to(cr, points[i].x, points[i].y);
        }
    }
    cairo_close_path(cr);
}

using PixelShader = Rgba (*)(double x, double y);

// Calls the shader once per pixel, at the pixel's centre, and overwrites the whole canvas, so it
// has to run before anything is drawn with cairo. The flush and the dirty mark around the loop
// keep cairo in step with the direct writes.
void shade(Canvas& canvas, PixelShader shader)
{
    cairo_surface_flush(canvas.surface());
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(canvas.surface()));
    // cairo gives the stride in bytes; divided by 4 it counts 32-bit pixels, and it may be larger
    // than the width.
    int stride = cairo_image_surface_get_stride(canvas.surface()) / 4;
    // Clamping keeps a colour that is slightly out of range from spilling into the bits of the
    // next channel.
    auto channel = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            Rgba c = shader(x + 0.5, y + 0.5);
            // Alpha is fixed at full, so the premultiplied values cairo expects are simply the
            // plain colours.
            data[y * stride + x] = 0xFF000000u | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
        }
    }
    cairo_surface_mark_dirty(canvas.surface());
}

// Crystal facets: a Voronoi pattern that repeats every cell, each facet tilted its own way.
struct Facets
{
    std::vector<Point> sites;
    std::vector<double> tilt;

    Facets()
    {
        Random random(71);
        for (int i = 0; i < 9; ++i) {
            sites.push_back({random.range(0, kS), random.range(0, kS)});
            tilt.push_back(random.range(-1, 1));
        }
    }
};

// Built on the first call and then shared, because every pixel must measure against the same sites
// for the facets to have clear borders.
const Facets& facets()
{
    static const Facets shared;
    return shared;
}

Rgba crystalPixel(double x, double y)
{
    static const PeriodicNoise grain(16, 5);
    const Facets& f = facets();
    double first = 1e9;
    double second = 1e9;
    int nearest = 0;
    Point offset{0, 0};
    for (std::size_t i = 0; i < f.sites.size(); ++i) {
        for (int oy = -1; oy <= 1; ++oy) {
            for (int ox = -1; ox <= 1; ++ox) {
                // Each site is also tried in the eight cells around this one, which makes the
                // pattern wrap. For a pixel at x = 63.5 and a site at x = 2, the copy at 66 is
                // only 2.5 away across, so the facet carries on over the border.
                double dx = x - (f.sites[i].x + ox * kS);
                double dy = y - (f.sites[i].y + oy * kS);
                double d = std::hypot(dx, dy);
                if (d < first) {
                    second = first;
                    first = d;
                    nearest = static_cast<int>(i);
                    offset = {dx, dy};
                } else if (d < second) {
                    second = d;
                }
            }
        }
    }
    // Light from the top left: each facet a flat tone with a soft sheen towards its lit side.
    double tone = 0.42 + 0.22 * f.tilt[nearest] - 0.004 * (offset.x + offset.y);
    tone += 0.06 * (grain.at(x, y, kS) - 0.5);
    // Both branches give plain crystal at tone 0.5, so they meet without a step. A tone of 0.42
    // mixes at 0.84 from dark to crystal, and 0.8 mixes at 0.42 from crystal to light.
    Rgba colour = tone < 0.5 ? mix(palette::crystalDark, palette::crystal, tone * 2)
                             : mix(palette::crystal, palette::crystalLight, (tone - 0.5) * 1.4);
    // The two nearest distances are equal on the border between facets, so a small difference
    // means the pixel is close to it. The light seam is strongest at 0, with a mix of 0.45, falls
    // to 0.225 at 0.8 and is gone at 1.6.
    double edge = second - first;
    if (edge < 1.6) {
        colour = mix(colour, palette::crystalLight, 0.45 * (1.6 - edge) / 1.6);
    }
    return colour;
}

Rgba spongePixel(double x, double y)
{
    static const PeriodicNoise coarse(4, 13);
    static const PeriodicNoise fine(16, 17);
    // The weights add up to 1, so the blend stays within the range of the two noises. Its dark end
    // is already over half way to the full sponge colour; the real darks come from the pores.
    double n = 0.6 * coarse.at(x, y, kS) + 0.4 * fine.at(x, y, kS);
    return mix(mix(palette::spongeDark, palette::sponge, 0.55), palette::sponge, n);
}

// Pores drawn once per cell and wrapped, so the texture joins on every side.
void drawPores(cairo_t* cr)
{
    Random random(43);
    for (int i = 0; i < 90; ++i) {
        double x = random.range(0, kS);
        double y = random.range(0, kS);
        double r = random.range(0.8, 2.8);
        double squash = random.range(0.65, 1.0);
        double depth = random.range(0.55, 0.95);
        // A pore that crosses one border must come back in at the opposite one, so it is drawn at
        // all nine offsets; copies that miss the canvas leave no mark.
        for (int oy = -1; oy <= 1; ++oy) {
            for (int ox = -1; ox <= 1; ++ox) {
                ellipse(cr, x + ox * kS, y + oy * kS, r, r * squash);
                setSource(cr, withAlpha(palette::spongeDark, depth));
                cairo_fill(cr);
            }
        }
    }
    // A generator of their own keeps the fibres in place when the number of pores or their draws
    // change.
    Random fibres(47);
    for (int i = 0; i < 50; ++i) {
        double x = fibres.range(0, kS);
        double y = fibres.range(0, kS);
        for (int oy = -1; oy <= 1; ++oy) {
            for (int ox = -1; ox <= 1; ++ox) {
                ellipse(cr, x + ox * kS, y + oy * kS, 0.7, 0.7);
                setSource(cr, withAlpha(mix(palette::sponge, hex(0xa04a5c), 0.5), 0.55));
                cairo_fill(cr);
            }
        }
    }
}

std::unique_ptr<Canvas> texture(int kind)
{
    auto canvas = std::make_unique<Canvas>(kTile, kTile);
    if (kind == 0) {
        shade(*canvas, crystalPixel);
    } else {
        shade(*canvas, spongePixel);
        drawPores(canvas->cr());
        canvas->makeOpaque();
    }
    return canvas;
}

// Unit vector towards the light. For an edge with inward normal n, minus the dot product tells how
// far it faces the light: 0.707 for a top edge, -0.707 for a bottom edge, 1 for the diagonal of
// shape 3 and about 0 for that of shape 0.
const Point kLight{-M_SQRT1_2, -M_SQRT1_2};

// A bevel along each exposed edge of polished crystal, lit from the top left, with a bright rim.
void crystalEdges(cairo_t* cr, const Outline& shape, const std::vector<double>& depth)
{
    // Where two exposed edges meet, the inner corner is shared and the bevels join in a mitre.
    // Next to an edge of depth 0 it slides along the tile border instead, so the bevel runs to the
    // very end and lines up with the one on the next tile.
    std::vector<Point> inner = insetCorners(shape, depth);
    const std::size_t n = shape.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (depth[i] <= 0) {
            continue;
        }
        const Point& a = shape.points[i];
        const Point& b = shape.points[(i + 1) % n];
        Point in = inwardNormal(a, b);
        double lit = -(in.x * kLight.x + in.y * kLight.y);
        polygon(cr, {a, b, inner[(i + 1) % n], inner[i]});
        // Lit and shaded faces move away from plain crystal by the same rule: a top edge mixes
        // about 0.67 towards light, a bottom edge about 0.67 towards dark.
        Rgba face = lit > 0 ? mix(palette::crystal, palette::crystalLight, 0.25 + 0.6 * lit)
                            : mix(palette::crystal, palette::crystalDark, 0.25 - 0.6 * lit);
        setSource(cr, withAlpha(face, 0.94));
        cairo_fill(cr);
        cairo_move_to(cr, inner[i].x, inner[i].y);
        cairo_line_to(cr, inner[(i + 1) % n].x, inner[(i + 1) % n].y);
        setSource(cr, withAlpha(palette::crystalDark, 0.75));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        // Centred 1.2 inside the edge with a width of 1.8, the rim covers 0.3 to 2.1, so the clip
        // to the outline does not cut it.
        cairo_move_to(cr, a.x + in.x * 1.2, a.y + in.y * 1.2);
        cairo_line_to(cr, b.x + in.x * 1.2, b.y + in.y * 1.2);
        setSource(cr, withAlpha(hex(0xffffff), 0.55 + 0.35 * std::max(lit, 0.0)));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
}

// Soft sponge sinks into shadow at each exposed edge, with no highlight.
void spongeEdges(cairo_t* cr, const Outline& shape, const std::vector<double>& depth)
{
    std::vector<Point> inner = insetCorners(shape, depth);
    const std::size_t n = shape.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (depth[i] <= 0) {
            continue;
        }
        const Point& a = shape.points[i];
        const Point& b = shape.points[(i + 1) % n];
        Point in = inwardNormal(a, b);
        polygon(cr, {a, b, inner[(i + 1) % n], inner[i]});
        // The gradient runs along the normal for exactly the edge's depth, so the shade depends
        // only on the distance from the edge and reaches zero alpha at the inner line, leaving no
        // visible step.
        cairo_pattern_t* fade =
            cairo_pattern_create_linear(a.x, a.y, a.x + in.x * depth[i], a.y + in.y * depth[i]);
        addStop(fade, 0, withAlpha(hex(0x1e050c), 0.95));
        addStop(fade, 0.45, withAlpha(palette::spongeDark, 0.7));
        addStop(fade, 1, withAlpha(palette::spongeDark, 0));
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    }
}

void crystalDetail(cairo_t* cr, int variant, double cx, double cy)
{
    Random random(300 + variant);
    switch (variant) {
    case 0: // a cluster of prisms growing up and to the right
        for (int i = 0; i < 3; ++i) {
            double x = cx - 8 + i * 7 + random.range(-2, 2);
            double y = cy + 8 - i * 3;
            double h = random.range(12, 20);
            double w = random.range(3.5, 5);
            std::vector<Point> prism{{x - w, y}, {x - w + h * 0.45, y - h}, {x + h * 0.45, y - h - w * 0.8},
                                     {x + w + h * 0.45, y - h}, {x + w, y}};
            polygon(cr, prism);
            setSource(cr, mix(palette::crystal, palette::crystalLight, 0.5));
            cairo_fill_preserve(cr);
            setSource(cr, withAlpha(palette::crystalDark, 0.8));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            // Covers only the left half, from the base's middle up to the tip, so each prism shows
            // a bright face and a darker one.
            polygon(cr, {{x - w, y}, {x - w + h * 0.45, y - h}, {x + h * 0.45, y - h - w * 0.8}, {x, y}});
            setSource(cr, withAlpha(hex(0xffffff), 0.45));
            cairo_fill(cr);
        }
        break;
    case 1: // glints
        for (int i = 0; i < 3; ++i) {
            double x = i == 0 ? cx : cx + random.range(-14, 14);
            double y = i == 0 ? cy : cy + random.range(-14, 14);
            double r = i == 0 ? 9 : 4.5;
            glowSpot(cr, x, y, r * 1.3, withAlpha(hex(0xffffff), 0.5));
            cairo_move_to(cr, x - r, y);
            cairo_line_to(cr, x, y - r * 0.18);
            cairo_line_to(cr, x + r, y);
            cairo_line_to(cr, x, y + r * 0.18);
            cairo_close_path(cr);
            cairo_move_to(cr, x, y - r);
            cairo_line_to(cr, x + r * 0.18, y);
            cairo_line_to(cr, x, y + r);
            cairo_line_to(cr, x - r * 0.18, y);
            cairo_close_path(cr);
            // Both thin diamonds of the star run the same way round, so the default winding rule
            // fills their overlap, and a single fill keeps the centre no denser than the arms.
            setSource(cr, withAlpha(hex(0xffffff), 0.9));
            cairo_fill(cr);
        }
        break;
    case 2: { // a glowing vein of light set into the crystal
        std::vector<Point> vein{{cx - 16, cy + 10}, {cx - 6, cy + 3}, {cx - 2, cy - 6}, {cx + 9, cy - 9},
                                {cx + 16, cy - 16}};
        for (int pass = 0; pass < 2; ++pass) {
            // With an empty path the first cairo_line_to acts as a move, so the loop needs no
            // special first point; a leftover path would be joined to the vein.
            cairo_new_path(cr);
            for (std::size_t i = 0; i < vein.size(); ++i) {
                cairo_line_to(cr, vein[i].x, vein[i].y);
            }
            setSource(cr, pass == 0 ? withAlpha(palette::accent, 0.35) : withAlpha(hex(0xe8fcff), 0.95));
            cairo_set_line_width(cr, pass == 0 ? 6 : 1.6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        glowSpot(cr, cx - 2, cy - 6, 7, withAlpha(palette::accent, 0.7));
        break;
    }
    default: { // a raised hexagonal gem
        std::vector<Point> hexagon;
        for (int i = 0; i < 6; ++i) {
            // Starting at 30 degrees puts corners at the top and bottom and upright sides left and
            // right. The smaller top below uses the same angles, so the rim between them has an
            // even width.
            double angle = M_PI / 6 + i * M_PI / 3;
            hexagon.push_back({cx + 12 * std::cos(angle), cy + 12 * std::sin(angle)});
        }
        polygon(cr, hexagon);
        cairo_pattern_t* gem = cairo_pattern_create_linear(cx - 12, cy - 12, cx + 12, cy + 12);
        addStop(gem, 0, palette::crystalLight);
        addStop(gem, 1, palette::crystalDark);
        cairo_set_source(cr, gem);
        cairo_fill(cr);
        cairo_pattern_destroy(gem);
        std::vector<Point> top;
        for (int i = 0; i < 6; ++i) {
            double angle = M_PI / 6 + i * M_PI / 3;
            top.push_back({cx + 7 * std::cos(angle), cy + 7 * std::sin(angle)});
        }
        polygon(cr, top);
        setSource(cr, mix(palette::crystal, palette::crystalLight, 0.55));
        cairo_fill_preserve(cr);
        setSource(cr, withAlpha(hex(0xffffff), 0.7));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        break;
    }
    }
}

void hole(cairo_t* cr, double x, double y, double r)
{
    // The darkest point lies a quarter of the radius below the middle, 3.25 for a radius of 13,
    // which makes the pit look deep instead of flat. The colour fades to nothing at the radius.
    cairo_pattern_t* pit = cairo_pattern_create_radial(x, y + r * 0.25, 0, x, y, r);
    addStop(pit, 0, hex(0x12030a));
    addStop(pit, 0.7, withAlpha(palette::spongeDark, 0.95));
    addStop(pit, 1, withAlpha(palette::spongeDark, 0));
    cairo_set_source(cr, pit);
    ellipse(cr, x, y, r, r * 0.85);
    cairo_fill(cr);
    cairo_pattern_destroy(pit);
}

void spongeDetail(cairo_t* cr, int variant, double cx, double cy)
{
    Random random(400 + variant);
    switch (variant) {
    case 0:
        hole(cr, cx - 7, cy - 4, 7);
        hole(cr, cx + 8, cy + 2, 5);
        hole(cr, cx - 1, cy + 10, 4);
        break;
    case 1: // a swollen lump edged in shadow
        // Larger than the lump by 2 and shifted by (1, 2), so the shadow shows 4 below, 3 on the
        // right, 1 on the left and nothing on top.
        ellipse(cr, cx + 1, cy + 2, 15, 12);
        setSource(cr, withAlpha(palette::spongeDark, 0.7));
        cairo_fill(cr);
        ellipse(cr, cx, cy, 13, 10);
        setSource(cr, withAlpha(mix(palette::sponge, hex(0x8a3446), 0.35), 0.9));
        cairo_fill(cr);
        for (int i = 0; i < 12; ++i) {
            ellipse(cr, cx + random.range(-10, 10), cy + random.range(-7, 7), 1.2, 1.0);
            setSource(cr, withAlpha(palette::spongeDark, 0.9));
            cairo_fill(cr);
        }
        break;
    case 2:
        for (int i = 0; i < 8; ++i) {
            double angle = i * M_PI / 4 + random.range(-0.2, 0.2);
            hole(cr, cx + 11 * std::cos(angle), cy + 11 * std::sin(angle), random.range(2.5, 3.5));
        }
        break;
    default:
        hole(cr, cx, cy, 13);
        hole(cr, cx + 14, cy - 10, 3);
        break;
    }
}

struct WallTile
{
    int kind;
    int shape;
    int exposed;    // bits of the exposed sides; the diagonal always is
    int detail = -1; // 0-3, or -1 for none
    int detailSide = -1; // the exposed side the detail keeps away from
};

void drawWall(cairo_t* cr, const WallTile& tile, const Canvas& surface)
{
    Outline shape = outline(tile.shape);
    polygon(cr, shape.points);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface.surface());
    // The pattern starts at the tile's own corner, because writeWallArt has moved the origin
    // there. Every tile thus begins at the same texture point, which is what lets neighbours
    // match.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);

    const double width = tile.kind == 0 ? 8 : 9;
    std::vector<double> depth;
    for (int side : shape.sides) {
        // Only exposed sides get a depth; 0 makes the edge painters skip that side. The diagonal
        // is tested first because it has no bit in exposed. A crystal square open only at the top
        // gives 8, 0, 0, 0.
        depth.push_back(side == walls::Diagonal || (tile.exposed >> side & 1) ? width : 0);
    }
    // The fill used up the path, so it is built again for the clip. The clip keeps details and
    // rims out of a triangle's empty half, and the edges go on last so that they cover any detail
    // reaching under them.
    polygon(cr, shape.points);
    cairo_save(cr);
    cairo_clip(cr);
    if (tile.detail >= 0) {
        double cx = 32;
        double cy = 32;
        // Moves the detail off the bevel: with the top exposed its centre goes to y = 39, so a gem
        // of radius 12 starts at 27, well below the 8 of the edge. The centre suits squares; on a
        // triangle it would lie on the diagonal.
        const double away = 7;
        if (tile.detailSide == walls::Top) cy += away;
        if (tile.detailSide == walls::Bottom) cy -= away;
        if (tile.detailSide == walls::Left) cx += away;
        if (tile.detailSide == walls::Right) cx -= away;
        if (tile.kind == 0) {
            crystalDetail(cr, tile.detail, cx, cy);
        } else {
            spongeDetail(cr, tile.detail, cx, cy);
        }
    }
    if (tile.kind == 0) {
        crystalEdges(cr, shape, depth);
    } else {
        spongeEdges(cr, shape, depth);
    }
    cairo_restore(cr);
}

std::vector<std::pair<int, WallTile>> sheetTiles()
{
    std::vector<std::pair<int, WallTile>> tiles;
    for (int kind = 0; kind < 2; ++kind) {
        for (int shape = 0; shape < walls::kShapes; ++shape) {
            tiles.push_back({walls::baseTile(kind, shape), {kind, shape, 15}});
        }
        for (int exposed = 0; exposed < 16; ++exposed) {
            tiles.push_back({walls::squareTile(kind, exposed), {kind, walls::kSquare, exposed}});
        }
        for (int shape = 0; shape < 4; ++shape) {
            for (int legs = 0; legs < 4; ++legs) {
                // Bit 0 of legs exposes the first straight side listed for the shape and bit 1 the
                // second, so legs 2 sets only the bit for kLegs[shape][1] and legs 3 sets both.
                int exposed = ((legs & 1) << walls::kLegs[shape][0]) | ((legs >> 1 & 1) << walls::kLegs[shape][1]);
                tiles.push_back({walls::triangleTile(kind, shape, legs), {kind, shape, exposed}});
            }
        }
        for (int variant = 0; variant < 4; ++variant) {
            tiles.push_back({walls::innerDetailTile(kind, variant), {kind, walls::kSquare, 0, variant}});
        }
        for (int side = 0; side < 4; ++side) {
            // The detail number is one ahead of the side, wrapping from 3 to 0, so each of the
            // four edge tiles shows a different detail.
            tiles.push_back({walls::edgeDetailTile(kind, side), {kind, walls::kSquare, 1 << side, (side + 1) % 4, side}});
        }
    }
    return tiles;
}

}

void writeWallArt(const std::string& dataDir)
{
    const std::unique_ptr<Canvas> surfaces[2] = {texture(0), texture(1)};
    Canvas sheet(walls::kColumns * kTile, walls::kRows * kTile);
    cairo_t* cr = sheet.cr();
    for (const auto& [number, tile] : sheetTiles()) {
        cairo_save(cr);
        // Tile numbers start at 1, hence the subtraction: number 1 lands at (0, 0) and number
        // kColumns + 1 at the start of the second row. The integer division is needed to get whole
        // rows.
        cairo_translate(cr, ((number - 1) % walls::kColumns) * kTile, ((number - 1) / walls::kColumns) * kTile);
        cairo_rectangle(cr, 0, 0, kTile, kTile);
        // Keeps soft edges and glows from bleeding into the neighbouring cell; the restore lifts
        // both the clip and the shift before the next tile.
        cairo_clip(cr);
        drawWall(cr, tile, *surfaces[tile.kind]);
        cairo_restore(cr);
    }
    sheet.save(dataDir + "/tilemaps/walls.png");
}

}
