/*
 * Draws the ship, its cannon, the chain links, the trailer and two glow particles with cairo and
 * saves them as PNG files. writeShipArt makes a canvas, passes its context to a draw function and
 * saves the result; the ship and cannon sheets repeat this per frame, with one row for each bank.
 * Parts are painted back to front, so later shapes hide the joints of earlier ones. The four
 * public draw functions save and restore the context, so their line and colour settings do not
 * reach the next frame.
 */
#include "tools/art/ShipArt.h"

#include "tools/art/Canvas.h"
#include "tools/art/Draw.h"
#include "tools/art/Palette.h"

#include <cmath>

namespace art
{

namespace
{

const double kCentre = 27.5;

// Leaves a closed outline as the current path and paints nothing, so drawShip can use it for both
// the shadow and the body. The left half mirrors the right, 6.5 from the middle at the widest, so
// a change to one half needs the same in the other.
void hullPath(cairo_t* cr, double dx)
{
    cairo_move_to(cr, kCentre + dx, 2.5);
    cairo_curve_to(cr, kCentre + dx + 4, 8, kCentre + dx + 6.5, 16, kCentre + dx + 6.5, 26);
    cairo_line_to(cr, kCentre + dx + 6, 44);
    cairo_line_to(cr, kCentre + dx + 3.5, 48);
    cairo_line_to(cr, kCentre + dx - 3.5, 48);
    cairo_line_to(cr, kCentre + dx - 6, 44);
    cairo_line_to(cr, kCentre + dx - 6.5, 26);
    cairo_curve_to(cr, kCentre + dx - 6.5, 16, kCentre + dx - 4, 8, kCentre + dx, 2.5);
    cairo_close_path(cr);
}

// One swept wing; side -1 is the left wing. span scales its reach, light its shading.
void drawWing(cairo_t* cr, double dx, int side, double span, double light)
{
    // side flips the sign of the offsets, so one set of numbers serves both wings. At bank 1 the
    // left wing has span 1.25 and its tip lands at 28.7 - 5.5 - 20.625 = 2.575, which leaves
    // little room in the frame for a longer one.
    double root = kCentre + dx + side * 5.5;
    double tip = root + side * 16.5 * span;
    cairo_move_to(cr, root, 20);
    cairo_line_to(cr, tip, 37);
    cairo_line_to(cr, tip, 42);
    cairo_line_to(cr, root + side * 9.0 * span, 41);
    cairo_line_to(cr, root, 45);
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(root, 20, tip, 42);
    addStop(fill, 0, mix(palette::hullDark, palette::hullLight, 0.5 + 0.4 * light));
    addStop(fill, 1, mix(palette::hullDark, palette::hullLight, 0.15 + 0.5 * light));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 1.1);
    // The join stays set after the wing is done, so the hull outline in drawShip gets round
    // corners too.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // accent stripe along the leading edge
    cairo_move_to(cr, root + side * 3 * span, 25);
    cairo_line_to(cr, tip - side * 1.5, 38.5);
    setSource(cr, withAlpha(palette::accent, 0.55 + 0.4 * light));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// A drop shape from 46.5, hidden under the hull's tail, down to a point at 47 + length. The
// gradient spans the same stretch and reaches zero alpha at the point, so a longer flame stretches
// its colours and still fades out.
void drawEngineFlame(cairo_t* cr, double x, double length)
{
    cairo_pattern_t* flame = cairo_pattern_create_linear(0, 47, 0, 47 + length);
    addStop(flame, 0, hex(0xffffff, 0.95));
    addStop(flame, 0.3, withAlpha(palette::accent, 0.85));
    addStop(flame, 1, withAlpha(palette::accentDeep, 0));
    cairo_set_source(cr, flame);
    cairo_move_to(cr, x - 2.6, 46.5);
    cairo_curve_to(cr, x - 2.6, 49, x - 0.6, 47 + length * 0.8, x, 47 + length);
    cairo_curve_to(cr, x + 0.6, 47 + length * 0.8, x + 2.6, 49, x + 2.6, 46.5);
    cairo_close_path(cr);
    cairo_fill(cr);
}

}

// bank is expected within -1 to 1, the range the spans and mixes are worked out for. phase must
// not be negative, because its remainder indexes the flame lengths; values above 3 wrap round.
void drawShip(cairo_t* cr, double bank, int phase)
{
    double dx = 1.2 * bank;
    const double flames[4] = {7.0, 8.5, 6.0, 8.0};
    cairo_save(cr);
    // engine flames under everything
    drawEngineFlame(cr, kCentre + dx - 3, flames[phase % 4]);
    // Two phases ahead of the left flame, so the pair flickers unevenly: phase 0 gives 7.0 left
    // and 6.0 right, phase 1 gives 8.5 and 8.0, and phase 2 swaps the first pair.
    drawEngineFlame(cr, kCentre + dx + 3, flames[(phase + 2) % 4]);
    // soft shadow for a clear silhouette on the ground
    cairo_save(cr);
    cairo_translate(cr, 1.5, 2);
    hullPath(cr, dx);
    setSource(cr, hex(0x000000, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    // the wing on the side we lean to dips: shorter and darker
    drawWing(cr, dx, -1, 1.0 + 0.25 * bank, 0.5 + 0.45 * bank);
    // At bank 1 this wing gets span 0.75 and light 0.05, the left one 1.25 and 0.95. The hull
    // comes next and covers both roots, which start inside its edge.
    drawWing(cr, dx, 1, 1.0 - 0.25 * bank, 0.5 - 0.45 * bank);
    hullPath(cr, dx);
    cairo_pattern_t* hull = cairo_pattern_create_linear(kCentre + dx - 7, 0, kCentre + dx + 7, 0);
    // A smaller litLeft makes the left edge lighter: at bank 1 it is 0.1, so the left stop mixes
    // at 0.75 and the right at 0.35, in step with the wings. Level flight gives 0.55 on both
    // edges.
    double litLeft = 0.5 - 0.4 * bank;
    addStop(hull, 0, mix(palette::hullDark, palette::hullLight, 0.3 + 0.5 * (1 - litLeft)));
    addStop(hull, 0.45, palette::hullLight);
    addStop(hull, 1, mix(palette::hullDark, palette::hullLight, 0.3 + 0.5 * litLeft));
    cairo_set_source(cr, hull);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(hull);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // spine and engine block
    cairo_move_to(cr, kCentre + dx, 28);
    cairo_line_to(cr, kCentre + dx, 44);
    setSource(cr, withAlpha(palette::hullDark, 0.8));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    roundedRect(cr, kCentre + dx - 5, 42, 10, 5.5, 1.5);
    setSource(cr, palette::hullDark);
    cairo_fill(cr);
    // cockpit glass
    ellipse(cr, kCentre + dx + 0.6 * bank, 17, 3.4, 6.5);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, 10, 0, 24);
    addStop(glass, 0, hex(0xe8fdff));
    addStop(glass, 0.35, palette::accent);
    addStop(glass, 1, palette::accentDeep);
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    ellipse(cr, kCentre + dx - 1.2 + 0.6 * bank, 14.5, 1.0, 2.2);
    setSource(cr, hex(0xffffff, 0.8));
    cairo_fill(cr);
    // wingtip lights blink in turn
    double leftTip = kCentre + dx - 5.5 - 16.5 * (1.0 + 0.25 * bank);
    // Both tips repeat the root offset, reach and span used for the wings, so a change to those
    // numbers must be made here too or the lights come loose.
    double rightTip = kCentre + dx + 5.5 + 16.5 * (1.0 - 0.25 * bank);
    glowSpot(cr, leftTip + 1, 39.5, phase % 2 == 0 ? 3.5 : 2.0, hex(0xff4060, phase % 2 == 0 ? 1.0 : 0.6));
    glowSpot(cr, rightTip - 1, 39.5, phase % 2 == 1 ? 3.5 : 2.0, hex(0x50ff90, phase % 2 == 1 ? 1.0 : 0.6));
    cairo_restore(cr);
}

void drawCannon(cairo_t* cr, bool sideways, double bank)
{
    // Not half of the 71-wide frame: the cannon is placed 9 left of the ship, so the ship's
    // middle, 27.5, falls at 36.5 here.
    const double centre = 36.5;
    const double y = 7.5;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        double podX = centre + side * 30.0;
        // The pods tilt about the middle: at bank 1 the right one sits at 8.5 and the left at 6.5,
        // while the inner strut ends stay put.
        double podY = y + side * bank * 1.0;
        double light = 0.55 + 0.35 * side * bank;
        // strut into the wing
        cairo_move_to(cr, podX, podY);
        cairo_line_to(cr, centre + side * 14.0, y + 1);
        setSource(cr, palette::outline);
        cairo_set_line_width(cr, 4.2);
        // The same line is stroked wide in the outline colour and then narrower on top, which
        // leaves a border of 1.0 on each side; the barrel does the same.
        cairo_stroke_preserve(cr);
        setSource(cr, mix(palette::hullDark, palette::hullLight, light * 0.7));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        // barrel
        double bx = sideways ? side * 6.0 : side * 4.6;
        // Sideways barrels point straight out for 6.0; otherwise they point up and out at 45
        // degrees, 4.6 each way, about 6.5 long.
        double by = sideways ? 0.0 : -4.6;
        cairo_move_to(cr, podX, podY);
        cairo_line_to(cr, podX + bx, podY + by);
        setSource(cr, palette::outline);
        cairo_set_line_width(cr, 4.4);
        cairo_stroke_preserve(cr);
        setSource(cr, mix(palette::hullDark, palette::hullLight, light));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        glowSpot(cr, podX + bx, podY + by, 3.2, withAlpha(palette::accent, 0.9));
        // pod
        cairo_arc(cr, podX, podY, 4.2, 0, 2 * M_PI);
        cairo_pattern_t* pod = cairo_pattern_create_radial(podX - 1.5, podY - 1.5, 0.5, podX, podY, 4.2);
        addStop(pod, 0, palette::hullLight);
        addStop(pod, 1, mix(palette::hullDark, palette::hullLight, light * 0.5));
        cairo_set_source(cr, pod);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(pod);
        setSource(cr, palette::outline);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        cairo_arc(cr, podX, podY, 1.4, 0, 2 * M_PI);
        setSource(cr, palette::accent);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void drawChainLink(cairo_t* cr, double size, int variant)
{
    double c = size / 2.0;
    double r = size / 2.0 - 1.0;
    cairo_save(cr);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_pattern_t* ring = cairo_pattern_create_radial(c - r * 0.4, c - r * 0.4, r * 0.1, c, c, r);
    addStop(ring, 0, palette::hullLight);
    addStop(ring, 1, palette::hullDark);
    cairo_set_source(cr, ring);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(ring);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    Rgba core = variant == 0 ? palette::accent : palette::warm;
    cairo_arc(cr, c, c, r * 0.5, 0, 2 * M_PI);
    setSource(cr, palette::outline);
    cairo_fill(cr);
    glowSpot(cr, c, c, r * 0.55, core);
    cairo_arc(cr, c, c, r * 0.22, 0, 2 * M_PI);
    setSource(cr, hex(0xffffff, 0.9));
    cairo_fill(cr);
    // bolts that tell the variants apart
    int bolts = variant == 0 ? 3 : 4;
    for (int i = 0; i < bolts; ++i) {
        // Starts at the top, as y grows downwards, and shares the circle evenly: 120 degrees
        // between three bolts, 90 between four. At 0.76 of the radius they sit between the dark
        // core and the rim.
        double a = -M_PI / 2 + i * 2 * M_PI / bolts;
        cairo_arc(cr, c + std::cos(a) * r * 0.76, c + std::sin(a) * r * 0.76, size * 0.06, 0, 2 * M_PI);
        setSource(cr, palette::outline);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void drawTrailer(cairo_t* cr)
{
    cairo_save(cr);
    // nozzles on the bottom edge
    for (double nx : {10.0, 127.0}) {
        // The body is drawn later and reaches down to 43, so it covers the top 3 of each nozzle
        // and makes them look attached.
        roundedRect(cr, nx - 5, 40, 10, 10, 2);
        setSource(cr, palette::outline);
        cairo_fill(cr);
        roundedRect(cr, nx - 3.5, 41, 7, 8, 1.5);
        setSource(cr, palette::hullDark);
        cairo_fill(cr);
        glowSpot(cr, nx, 48.5, 4, withAlpha(palette::warm, 0.9));
    }
    // tow bar to the chain
    roundedRect(cr, 64, 0.5, 12, 10, 2);
    setSource(cr, palette::outline);
    cairo_fill(cr);
    cairo_arc(cr, 70, 4, 2.2, 0, 2 * M_PI);
    setSource(cr, palette::hullLight);
    cairo_fill(cr);
    // body
    roundedRect(cr, 3, 7, 134, 36, 10);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 7, 0, 43);
    addStop(body, 0, palette::hullLight);
    addStop(body, 0.55, mix(palette::hullDark, palette::hullLight, 0.6));
    addStop(body, 1, palette::hullDark);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // cargo panels
    for (int i = 0; i < 4; ++i) {
        double px = 14 + i * 29;
        roundedRect(cr, px, 13, 24, 24, 3);
        setSource(cr, withAlpha(palette::hullDark, 0.55));
        cairo_fill_preserve(cr);
        setSource(cr, withAlpha(palette::outline, 0.8));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        // Both diagonals go into one path and one stroke, so the translucent colour is laid down
        // once and the crossing is no brighter than the arms.
        cairo_move_to(cr, px + 4, 17);
        cairo_line_to(cr, px + 20, 33);
        cairo_move_to(cr, px + 20, 17);
        cairo_line_to(cr, px + 4, 33);
        setSource(cr, withAlpha(palette::hullLight, 0.35));
        cairo_stroke(cr);
    }
    // accent stripe and lights
    cairo_move_to(cr, 8, 10);
    cairo_line_to(cr, 132, 10);
    setSource(cr, withAlpha(palette::accent, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    glowSpot(cr, 7, 25, 3.5, hex(0xff4060));
    glowSpot(cr, 133, 25, 3.5, hex(0x50ff90));
    cairo_restore(cr);
}

void writeShipArt(const std::string& dataDir)
{
    {
        const int columns = 4;
        Canvas sheet(55 * columns, 165);
        for (int row = 0; row < 3; ++row) {
            // Rows 0, 1 and 2 become banks -1, 0 and 1, and the column is the phase, so code that
            // cuts up the sheet must count in that order.
            drawFrames(sheet, 55, 55, columns, row, [&](cairo_t* cr, int i) { drawShip(cr, row - 1.0, i); });
        }
        sheet.save(dataDir + "/ship.png");
    }
    {
        Canvas sheet(142, 51);
        for (int row = 0; row < 3; ++row) {
            drawFrames(sheet, 71, 17, 2, row, [&](cairo_t* cr, int i) { drawCannon(cr, i == 1, row - 1.0); });
        }
        sheet.save(dataDir + "/cannon.png");
    }
    for (int variant = 0; variant < 2; ++variant) {
        Canvas link(18, 18);
        drawChainLink(link.cr(), 18, variant);
        link.save(dataDir + (variant == 0 ? "/chain_part1.png" : "/chain_part2.png"));
    }
    {
        Canvas trailer(140, 50);
        drawTrailer(trailer.cr());
        trailer.save(dataDir + "/trailer.png");
    }
    {
        Canvas spark(6, 6);
        glowSpot(spark.cr(), 3, 3, 3, hex(0xffffff));
        glowSpot(spark.cr(), 3, 3, 3, withAlpha(palette::warm, 0.8));
        spark.save(dataDir + "/particle.png");
        Canvas smoke(8, 8);
        glowSpot(smoke.cr(), 4, 4, 4, hex(0x7fb4ff, 0.9));
        glowSpot(smoke.cr(), 4, 4, 2.5, hex(0xcfe4ff, 0.6));
        smoke.save(dataDir + "/blueparticle.png");
    }
}

}
