/*
 * Paints the ground sheet in cells of 64 px. A periodic base texture covers the canvas, then small
 * details go into the cells that belong to no feature, and last come the features that span
 * several cells. The layout is read from the table in GroundSheet.h, so moving a feature there
 * also changes which detail lands in which free cell. Drawers work from their own top-left corner,
 * while their callers translate, clip and restore round them.
 */
#include "tools/art/GroundArt.h"

#include "tools/art/Canvas.h"
#include "tools/art/Draw.h"
#include "tools/art/GroundSheet.h"
#include "tools/art/Palette.h"
#include "tools/art/PeriodicNoise.h"
#include "tools/art/Random.h"

#include <cmath>
#include <cstdint>

namespace art
{

namespace
{

// Both the cell side and the noise period; if the two differed, neighbouring tiles would show
// seams.
const int kTile = 64;
const Rgba kLamp = hex(0xffb347);

// The shared ground texture, periodic in 64 px: dust over rock, with faint darker streaks.
void paintGroundBase(Canvas& canvas)
{
    // The lattice steps are 16 px for coarse and 4 px for fine. Both divide 64, so the texture
    // wraps exactly on a cell edge.
    PeriodicNoise coarse(4, 3);
    PeriodicNoise fine(16, 9);
    PeriodicNoise grain(16, 21);
    // Cairo has to finish pending drawing before the pixels are touched directly, and has to be
    // told afterwards with mark_dirty, or it may work from stale contents.
    cairo_surface_flush(canvas.surface());
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(canvas.surface()));
    // Cairo gives the stride in bytes and may pad its rows, so it is turned into 32-bit pixels and
    // used instead of the width.
    int stride = cairo_image_surface_get_stride(canvas.surface()) / 4;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // The weights add up to 0.95, so n stays below that. Grain is read at four times the
            // position: with 16 lattice cells over 64 units, x * 4 falls on lattice point x. That
            // gives one unsmoothed value per pixel, repeating every 16 px, which still divides 64.
            double n = 0.35 * coarse.at(x, y, kTile) + 0.45 * fine.at(x, y, kTile) +
                       0.15 * grain.at(x * 4.0, y * 4.0, kTile);
            Rgba colour = mix(palette::groundDark, palette::groundLight, 0.15 + 0.7 * n);
            auto channel = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
            // With full alpha, the premultiplied form cairo stores equals the plain colour.
            data[y * stride + x] =
                0xFF000000u | (channel(colour.r) << 16) | (channel(colour.g) << 8) | channel(colour.b);
        }
    }
    cairo_surface_mark_dirty(canvas.surface());
}

// A bowl lit from the top left: a raised rim bright towards the light, the near inner wall in
// shadow, the far one lit, and a soft apron of dust round it.
void crater(cairo_t* cr, double x, double y, double r, bool peak = false)
{
    // small craters are shallow: their rims catch less light
    const double relief = 0.4 + 0.6 * std::fmin(1.0, r / 30.0);
    // Layers go from wide to narrow: dust at 1.45 r, rim at about 1.1 r, bowl at r, floor at 0.7
    // r. The dust sets the room a crater needs: r = 12 reaches 17.4 px, inside the margin of 22
    // that single() keeps for it.
    glowSpot(cr, x, y, r * 1.45, withAlpha(palette::groundLight, 0.35));
    ellipse(cr, x, y, r * 1.12, r * 1.06);
    cairo_pattern_t* rim = cairo_pattern_create_linear(x - r, y - r, x + r, y + r);
    // Relief is 0.64 at r = 12 and stays at 1 from r = 30 upwards.
    addStop(rim, 0, withAlpha(mix(palette::groundLight, palette::textDim, 0.35), 0.9 * relief));
    addStop(rim, 1, withAlpha(palette::groundDark, 0.8 * relief));
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    ellipse(cr, x, y, r, r * 0.94);
    // The bowl runs from dark to light, against the rim's light to dark; that reversal makes it
    // read as a hollow and not a bump.
    cairo_pattern_t* bowl = cairo_pattern_create_linear(x - r, y - r, x + r * 0.7, y + r * 0.7);
    addStop(bowl, 0, withAlpha(hex(0x0d121b), 0.3 + 0.7 * relief));
    addStop(bowl, 0.5, withAlpha(palette::groundMid, 0.3 + 0.7 * relief));
    addStop(bowl, 1, withAlpha(mix(palette::groundLight, palette::textDim, 0.25), 0.3 + 0.7 * relief));
    cairo_set_source(cr, bowl);
    cairo_fill(cr);
    cairo_pattern_destroy(bowl);
    // the flat floor
    ellipse(cr, x + r * 0.08, y + r * 0.08, r * 0.7, r * 0.64);
    setSource(cr, withAlpha(palette::groundMid, 0.85 * relief));
    cairo_fill(cr);
    if (peak) {
        // The peak's shadow goes down first, towards the bottom right, so that the lit top can
        // cover part of it.
        ellipse(cr, x + r * 0.07, y + r * 0.07, r * 0.16, r * 0.13);
        setSource(cr, withAlpha(hex(0x0c1018), 0.8));
        cairo_fill(cr);
        ellipse(cr, x - r * 0.03, y - r * 0.03, r * 0.12, r * 0.1);
        setSource(cr, mix(palette::groundLight, palette::textDim, 0.3));
        cairo_fill(cr);
    }
}

// The shadow is offset by a fixed 1 and 1.2 px whatever the radius, and the stone is drawn over
// it. The stone's gradient starts off centre, towards the light.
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

// Five joined segments walk to the right by 3 to 7 px each, so the crack spans 15 to 35 px and
// never doubles back. It takes its numbers from the caller's generator, so changing the step count
// also moves whatever the caller places next.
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

// A small landing light: a housing with a warm glow.
void lamp(cairo_t* cr, double x, double y, double r, const Rgba& colour)
{
    // The glow reaches four radii, 10 px for a lamp of 2.5, and the housing, lens and highlight
    // then cover its middle in that order.
    glowSpot(cr, x, y, r * 4, withAlpha(colour, 0.35));
    ellipse(cr, x, y, r * 1.4, r * 1.4);
    setSource(cr, hex(0x0a0e16));
    cairo_fill(cr);
    ellipse(cr, x, y, r, r);
    setSource(cr, colour);
    cairo_fill(cr);
    ellipse(cr, x - r * 0.3, y - r * 0.3, r * 0.4, r * 0.4);
    setSource(cr, withAlpha(hex(0xffffff), 0.8));
    cairo_fill(cr);
}

// A dull metal plate with bevelled edges and rivets, lit from the top left.
void plate(cairo_t* cr, double x, double y, double w, double h)
{
    roundedRect(cr, x + 2, y + 3, w, h, 4);
    setSource(cr, hex(0x000000, 0.4));
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, 4);
    cairo_pattern_t* metal = cairo_pattern_create_linear(x, y, x + w, y + h);
    addStop(metal, 0, hex(0x4a5668));
    addStop(metal, 1, hex(0x2a3342));
    cairo_set_source(cr, metal);
    cairo_fill(cr);
    cairo_pattern_destroy(metal);
    // The inner face is inset by 4 px a side, so w and h must be more than 8. The strip left
    // showing is the bevel, and the rivets sit on it, 2.5 px from the edges.
    roundedRect(cr, x + 4, y + 4, w - 8, h - 8, 2);
    setSource(cr, hex(0x343f50));
    cairo_fill_preserve(cr);
    setSource(cr, withAlpha(hex(0x141a24), 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (double rx : {x + 2.5, x + w - 2.5}) {
        for (double ry : {y + 2.5, y + h - 2.5}) {
            ellipse(cr, rx, ry, 1.1, 1.1);
            setSource(cr, hex(0x7d8aa0));
            cairo_fill(cr);
        }
    }
}

// Details stay inside the cell, clear of its edges, so the shared texture carries the joins.
void single(cairo_t* cr, int index)
{
    // Seeding from the index gives a tile its own sequence, so changing the draws of one tile
    // leaves the others as they were.
    Random random(100 + index);
    auto inside = [&](double margin) { return random.range(margin, kTile - margin); };
    // Indexes 0 to 17 arrive here, and 17 alone takes the default branch. Paired labels share a
    // recipe, but their seeds place the details differently.
    switch (index) {
    case 0:
    case 15:
        break; // plain ground
    case 1:
    case 8:
        for (int i = 0; i < 3; ++i) {
            pebble(cr, inside(8), inside(8), random.range(1.0, 1.8));
        }
        break;
    case 2:
    case 16:
        for (int i = 0; i < 6; ++i) {
            pebble(cr, inside(8), inside(8), random.range(1.5, 3));
        }
        break;
    case 3:
    case 13:
        crater(cr, inside(22), inside(22), random.range(8, 12));
        pebble(cr, inside(8), inside(8), 2);
        break;
    case 4:
        crater(cr, inside(14), inside(14), random.range(4, 6));
        crater(cr, inside(14), inside(14), random.range(3, 5));
        break;
    case 5:
    case 14:
        // The start is pulled 12 px to the left because the crack grows to the right.
        crack(cr, random, inside(16) - 12, inside(16));
        if (index == 14) {
            mineral(cr, inside(12), inside(12));
        }
        break;
    case 6: // a boulder and its shadow
        ellipse(cr, 35, 36, 11, 7);
        setSource(cr, hex(0x000000, 0.35));
        cairo_fill(cr);
        pebble(cr, 31, 31, 8);
        pebble(cr, 42, 38, 3);
        break;
    case 7:
        mineral(cr, inside(12), inside(12));
        mineral(cr, inside(12), inside(12));
        break;
    case 9:
        crater(cr, inside(16), inside(16), random.range(4, 6));
        for (int i = 0; i < 3; ++i) {
            pebble(cr, inside(8), inside(8), random.range(1.2, 2.2));
        }
        break;
    case 10: // a lone ground light
        lamp(cr, 32, 32, 2.5, kLamp);
        break;
    case 11: // a service plate
        plate(cr, 18, 20, 28, 22);
        break;
    case 12: // a scorch mark
        glowSpot(cr, 32, 32, 22, withAlpha(hex(0x06080c), 0.75));
        glowSpot(cr, 30, 30, 8, withAlpha(hex(0x000000), 0.5));
        break;
    default:
        crater(cr, inside(16), inside(16), random.range(3, 5));
        pebble(cr, inside(8), inside(8), 1.6);
        break;
    }
}

void bigCrater(cairo_t* cr, double w, double h)
{
    // Sized for a box of 192 px: the dust round the main bowl reaches 58 * 1.45, about 84 px, of
    // the 96 px between centre and clip.
    crater(cr, w / 2, h / 2, 58, true);
    crater(cr, w / 2 + 28, h / 2 + 30, 8);
    crater(cr, w / 2 - 62, h / 2 + 52, 6);
    Random random(900);
    for (int i = 0; i < 14; ++i) {
        double angle = random.range(0, 2 * M_PI);
        // This ring lies outside the rim, which ends at about 65 px, and inside the clip at 96 px.
        double distance = random.range(70, 86);
        pebble(cr, w / 2 + distance * std::cos(angle), h / 2 + distance * std::sin(angle), random.range(1.2, 2.6));
    }
}

// A sealed hatch: a bevelled square plate with hazard edges and four corner lights.
void hatch(cairo_t* cr, double w, double h)
{
    const double size = 88;
    const double x = (w - size) / 2;
    const double y = (h - size) / 2;
    plate(cr, x, y, size, size);
    cairo_save(cr);
    roundedRect(cr, x + 10, y + 10, size - 20, size - 20, 3);
    cairo_clip(cr);
    // The lower end of a stripe lies size px to the left of its upper end, so s must run on to
    // twice the size for the stripes to reach the bottom right corner.
    for (double s = -size; s < size * 2; s += 12) {
        cairo_move_to(cr, x + s, y);
        cairo_line_to(cr, x + s + 6, y);
        cairo_line_to(cr, x + s + 6 - size, y + size);
        cairo_line_to(cr, x + s - size, y + size);
        cairo_close_path(cr);
    }
    setSource(cr, withAlpha(hex(0xc9a23a), 0.28));
    cairo_fill(cr);
    cairo_restore(cr);
    // This cover hides the middle of the stripes and leaves a band of them 8 px wide, from 10 to
    // 18 px inside the plate's edge.
    roundedRect(cr, x + 18, y + 18, size - 36, size - 36, 3);
    setSource(cr, hex(0x3b4658));
    cairo_fill_preserve(cr);
    setSource(cr, withAlpha(hex(0x10151e), 0.9));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The seam reuses the colour and width set above: a stroke clears the path but keeps both.
    cairo_move_to(cr, x + 18, h / 2);
    cairo_line_to(cr, x + size - 18, h / 2);
    cairo_stroke(cr);
    for (double lx : {x + 6.0, x + size - 6.0}) {
        for (double ly : {y + 6.0, y + size - 6.0}) {
            lamp(cr, lx, ly, 2.2, kLamp);
        }
    }
}

// A round landing pad ringed with cyan lights.
void pad(cairo_t* cr, double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    glowSpot(cr, cx, cy, 92, withAlpha(hex(0x000000), 0.35));
    ellipse(cr, cx + 2, cy + 3, 74, 74);
    setSource(cr, hex(0x000000, 0.35));
    cairo_fill(cr);
    ellipse(cr, cx, cy, 74, 74);
    cairo_pattern_t* deck = cairo_pattern_create_linear(cx - 74, cy - 74, cx + 74, cy + 74);
    addStop(deck, 0, hex(0x3c4758));
    addStop(deck, 1, hex(0x232b38));
    cairo_set_source(cr, deck);
    cairo_fill(cr);
    cairo_pattern_destroy(deck);
    for (double r : {64.0, 40.0}) {
        ellipse(cr, cx, cy, r, r);
        setSource(cr, withAlpha(hex(0x141a24), 0.9));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // the landing mark
    cairo_set_line_width(cr, 5);
    setSource(cr, withAlpha(hex(0xd8e2f0), 0.35));
    // The three bars form one path with one stroke. Separate strokes would build up the 0.35 alpha
    // where the bars meet.
    cairo_move_to(cr, cx - 16, cy - 20);
    cairo_line_to(cr, cx - 16, cy + 20);
    cairo_move_to(cr, cx + 16, cy - 20);
    cairo_line_to(cr, cx + 16, cy + 20);
    cairo_move_to(cr, cx - 16, cy);
    cairo_line_to(cr, cx + 16, cy);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        // Twelve lamps stand 30 degrees apart at 69 px, midway between the ring at 64 and the
        // deck's edge at 74.
        double angle = i * M_PI / 6;
        lamp(cr, cx + 69 * std::cos(angle), cy + 69 * std::sin(angle), 2.0, palette::accent);
    }
}

// A trench along the ground, open at the piece's top and bottom unless it ends there.
void trench(cairo_t* cr, double h, double top, double bottom, bool lit)
{
    const double left = 22;
    const double right = 42;
    // Builds the outline, shrunk by inset or grown if it is negative. With top at 14, the cap's
    // centre is at 24 both for inset 0 (14 + 10) and for inset -3 (11 + 13), so the caps are
    // concentric and the rim has an even width.
    auto body = [&](double inset) {
        cairo_new_path(cr);
        // open ends meet the next piece exactly
        double t = top > 0 ? top + inset : top;
        double b = bottom < h ? bottom - inset : bottom;
        double r = (right - left) / 2 - inset;
        // The path runs clockwise. cairo_arc joins itself to the current point with a straight
        // line, and that line forms the side wall.
        if (top > 0) {
            cairo_arc(cr, 32, t + r, r, M_PI, 2 * M_PI);
        } else {
            cairo_move_to(cr, left + inset, t);
            cairo_line_to(cr, right - inset, t);
        }
        if (bottom < h) {
            cairo_arc(cr, 32, b - r, r, 0, M_PI);
        } else {
            cairo_line_to(cr, right - inset, b);
            cairo_line_to(cr, left + inset, b);
        }
        cairo_close_path(cr);
    };
    // The grown body goes first and the trench covers all but 3 px of it. An open end ignores the
    // inset, so no rim closes off the join.
    body(-3);
    setSource(cr, withAlpha(mix(palette::groundLight, palette::textDim, 0.2), 0.7));
    cairo_fill(cr);
    body(0);
    // The gradient runs straight across, so its shading matches from one piece to the next.
    cairo_pattern_t* depth = cairo_pattern_create_linear(left, 0, right, 0);
    addStop(depth, 0, hex(0x07090e));
    addStop(depth, 0.7, hex(0x121824));
    addStop(depth, 1, hex(0x222b3a));
    cairo_set_source(cr, depth);
    cairo_fill(cr);
    cairo_pattern_destroy(depth);
    // a cable along the floor
    cairo_move_to(cr, 30, top > 0 ? top + 8 : 0);
    cairo_line_to(cr, 30, bottom < h ? bottom - 8 : h);
    setSource(cr, withAlpha(hex(0x3d4a5e), 0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (lit) {
        lamp(cr, 32, h / 2, 3, palette::accent);
    }
}

using FeatureDrawer = void (*)(cairo_t*, double, double);

// The size arguments are there to fit FeatureDrawer and go unused. The translations add up, one
// cell down at a time, and stack four pieces in the order of the layout table: top end, lit,
// plain, bottom end.
void trenchPieces(cairo_t* cr, double, double)
{
    const double h = kTile;
    cairo_save(cr);
    trench(cr, h, 14, h, false);
    cairo_translate(cr, 0, h);
    trench(cr, h, 0, h, true);
    cairo_translate(cr, 0, h);
    trench(cr, h, 0, h, false);
    cairo_translate(cr, 0, h);
    trench(cr, h, 0, h - 14, false);
    cairo_restore(cr);
}

// Moves the origin to the feature's corner and clips to its box, so a drawer can't mark the
// neighbouring tiles. The size is passed in pixels: 3 x 3 cells arrive as 192 by 192.
void drawFeature(Canvas& sheet, const ground::Feature& feature, FeatureDrawer draw)
{
    cairo_t* cr = sheet.cr();
    cairo_save(cr);
    cairo_translate(cr, feature.column * kTile, feature.row * kTile);
    cairo_rectangle(cr, 0, 0, feature.width * kTile, feature.height * kTile);
    cairo_clip(cr);
    draw(cr, feature.width * kTile, feature.height * kTile);
    cairo_restore(cr);
}

}

void writeGroundArt(const std::string& dataDir)
{
    Canvas sheet(ground::kColumns * kTile, ground::kRows * kTile);
    // This has to come before the details, since it overwrites the pixels outright instead of
    // blending.
    paintGroundBase(sheet);
    int index = 0;
    for (int row = 0; row < ground::kRows; ++row) {
        for (int column = 0; column < ground::kColumns; ++column) {
            if (ground::inFeature(column, row)) {
                continue;
            }
            cairo_t* cr = sheet.cr();
            cairo_save(cr);
            cairo_translate(cr, column * kTile, row * kTile);
            cairo_rectangle(cr, 0, 0, kTile, kTile);
            cairo_clip(cr);
            // The index advances on free cells alone, so it differs from the sheet position:
            // column 6, row 3 is index 8, right after the eight cells of the top row.
            single(cr, index++);
            cairo_restore(cr);
        }
    }
    drawFeature(sheet, ground::kBigCrater, bigCrater);
    drawFeature(sheet, ground::kHatch, hatch);
    // A lambda without captures converts to the plain function pointer that drawFeature takes; one
    // with captures would not compile here.
    drawFeature(sheet, ground::kCrater, [](cairo_t* cr, double w, double h) {
        crater(cr, w / 2, h / 2, 36);
        crater(cr, w / 2 - 20, h / 2 + 26, 4);
    });
    drawFeature(sheet, ground::kPad, pad);
    drawFeature(sheet, ground::kTrench, trenchPieces);
    sheet.makeOpaque();
    sheet.save(dataDir + "/tilemaps/ground.png");
}

}
