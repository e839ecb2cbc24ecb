/*
 * Draws the enemy sprites with cairo and saves each as a PNG strip of equal cells. The write
 * functions at the end choose file name, cell size and frame count, and hand sheet a lambda that
 * turns a frame index into pose numbers such as swing, rise or recoil. The drawing functions turn
 * those numbers into shapes at fixed coordinates inside one cell, painting from back to front, so
 * the order of their calls decides what covers what. Hit frames draw a normal pose first and then
 * whiten it with flash. Random details use fixed seeds, which keeps them the same from frame to
 * frame.
 */
#include "tools/art/EnemyArt.h"

#include "tools/art/Canvas.h"
#include "tools/art/Draw.h"
#include "tools/art/Palette.h"
#include "tools/art/Random.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace art
{

namespace
{

// Where a colour has a Dark twin, the pair mostly serves as the light and dark ends of a gradient;
// the dark one also colours small parts such as legs and feet.
const Rgba kBug = hex(0xff8a3d);
const Rgba kBugDark = hex(0xb8400e);
const Rgba kDeluxe = hex(0xe04fd0);
const Rgba kDeluxeDark = hex(0x7a1f78);
const Rgba kMegaphoon = hex(0xb8e04a);
const Rgba kMegaphoonDark = hex(0x4f7a18);
const Rgba kTurbogo = hex(0xff4a4a);
const Rgba kTurbogoDark = hex(0x8a1020);
const Rgba kCar = hex(0xffcc33);
const Rgba kCarDark = hex(0xb07a10);
const Rgba kLeaf = hex(0x3fa85a);
const Rgba kLeafDark = hex(0x1d5a30);
const Rgba kConcrete = hex(0x8c8f99);
const Rgba kConcreteDark = hex(0x4a4d57);
const Rgba kEye = hex(0xfff27a);

// Expects the shape to be the current path. The fill preserves that path so the stroke can follow
// the same edge, and the stroke then clears it, ready for the next shape. The round join stays set
// on the context afterwards.
void outlined(cairo_t* cr, const Rgba& fill, double width = 1.2)
{
    setSource(cr, fill);
    cairo_fill_preserve(cr);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A shaded ball: light from the top left.
void shadedEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgba& light, const Rgba& dark)
{
    ellipse(cr, cx, cy, rx, ry);
    // The outer circle uses the longer radius, so full dark is reached only at the ends of the
    // longer axis. On a 11.5 by 13.5 body the sides stay a little lighter than the bottom.
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - rx * 0.35, cy - ry * 0.4, 0.5, cx, cy, std::max(rx, ry));
    addStop(shade, 0, mix(light, hex(0xffffff), 0.35));
    addStop(shade, 0.5, light);
    addStop(shade, 1, dark);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so it can be released once it has been
    // set as the source.
    cairo_pattern_destroy(shade);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Paints a halo, the outlined ball and then a pupil shifted down by a quarter of the radius, which
// makes the figure look down the screen. For r = 2 the halo is 4.4, the pupil 0.9 and the shift
// 0.5.
void eye(cairo_t* cr, double x, double y, double r, const Rgba& colour = kEye)
{
    glowSpot(cr, x, y, r * 2.2, withAlpha(colour, 0.5));
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    outlined(cr, colour, 0.8);
    cairo_arc(cr, x, y + r * 0.25, r * 0.45, 0, 2 * M_PI);
    setSource(cr, palette::outline);
    cairo_fill(cr);
}

// Turns what was drawn in the cell into its hit flash: the same shape, washed towards white.
void flash(cairo_t* cr, double w, double h, double strength)
{
    cairo_save(cr);
    // With this operator the white lands only where the cell already has paint and leaves its
    // alpha as it was, so clear pixels stay clear. It therefore has to run after the shape is
    // drawn, and the restore puts the normal operator back for later drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_rectangle(cr, 0, 0, w, h);
    setSource(cr, hex(0xffffff, strength));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A drop shadow, offset to the lower right to match the light from the top left. Call it before
// the body it belongs to, with the body's own centre and radii; whatever was painted earlier, such
// as the beetle's legs, is darkened by it.
void soft(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    ellipse(cr, cx + 1.5, cy + 2, rx, ry);
    setSource(cr, hex(0x000000, 0.3));
    cairo_fill(cr);
}

// The drawing callback works in coordinates of its own cell and gets the frame index from 0 to
// count - 1. The file is saved only after the cells are drawn, so lambdas may capture local arrays
// by reference.
void sheet(const std::string& path, int frameW, int frameH, int count, const FrameDrawer& draw)
{
    Canvas canvas(frameW * count, frameH);
    drawFrames(canvas, frameW, frameH, count, 0, draw);
    canvas.save(path);
}

// ---- plain enemy: a beetle walking down the screen, head first ----
void drawBug(cairo_t* cr, int phase)
{
    // Phases 0 to 3 give 0, 0.35, 0 and -0.35, so four frames make one closed walking cycle.
    double swing = std::sin(phase * M_PI / 2) * 0.35;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        for (int leg = 0; leg < 3; ++leg) {
            // The parity test puts the outer two legs on the left and the middle leg on the right
            // in one group, and the other three in the opposite one, so the two groups swing
            // against each other. The (leg - 1) * 0.6 term spreads the legs from front to back.
            double a = (leg - 1) * 0.6 + ((leg + (side > 0)) % 2 == 0 ? swing : -swing);
            double x0 = 20 + side * 8;
            double y0 = 14 + leg * 7;
            double x1 = x0 + side * std::cos(a) * 10;
            double y1 = y0 + std::sin(a) * 10 + 2;
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            setSource(cr, palette::outline);
            cairo_set_line_width(cr, 3);
            // The path is kept so that the thinner coloured line can run over the wide dark one,
            // leaving a border of 0.8 on each side.
            cairo_stroke_preserve(cr);
            setSource(cr, kBugDark);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
    }
    soft(cr, 20, 19, 12, 14);
    shadedEllipse(cr, 20, 18, 11.5, 13.5, kBug, kBugDark);
    cairo_move_to(cr, 20, 5);
    cairo_line_to(cr, 20, 30);
    setSource(cr, withAlpha(palette::outline, 0.7));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        // The three spots zigzag down the back: (14, 10), (26, 16) and (14, 22).
        ellipse(cr, 14 + (i % 2) * 12, 10 + i * 6, 2, 1.6);
        setSource(cr, withAlpha(kBugDark, 0.8));
        cairo_fill(cr);
    }
    shadedEllipse(cr, 20, 32, 7, 5, hex(0x5a3a40), palette::outline);
    eye(cr, 17, 33, 1.9);
    eye(cr, 23, 33, 1.9);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 20 + side * 3, 36);
        // The swing moves only the outer part of each feeler, so the roots stay fixed to the head.
        cairo_curve_to(cr, 20 + side * 5, 39, 20 + side * (8 + swing * 3), 38, 20 + side * (9 + swing * 3), 39.5);
        setSource(cr, palette::outline);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
}

// ---- deluxe enemy: a blob carrying a loudspeaker horn that pulses ----
void drawDeluxe(cairo_t* cr, int phase)
{
    // Phases 0 to 3 give 0.5, 1, 0.5 and 0, so the first and third frames look the same and the
    // strip loops.
    double pulse = 0.5 + 0.5 * std::sin(phase * M_PI / 2);
    double bob = pulse * 1.2;
    soft(cr, 20, 16 + bob, 13, 12);
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, 20 + side * 12, 22 + bob, 4, 3);
        outlined(cr, kDeluxeDark);
    }
    shadedEllipse(cr, 20, 15 + bob, 12.5, 11.5, kDeluxe, kDeluxeDark);
    eye(cr, 15.5, 12 + bob, 2.6);
    eye(cr, 24.5, 12 + bob, 2.6);
    // the horn, mouth down
    double mouth = 8 + pulse * 2.5;
    // The narrow end of the horn follows the bobbing body while the mouth stays at y = 35, so the
    // horn stretches a little. Half the mouth width runs from 8 to 10.5 with the pulse.
    cairo_move_to(cr, 17, 22 + bob);
    cairo_line_to(cr, 23, 22 + bob);
    cairo_line_to(cr, 20 + mouth, 35);
    cairo_line_to(cr, 20 - mouth, 35);
    cairo_close_path(cr);
    // The gradient spans the current mouth width, which keeps the highlight at the same relative
    // place as the horn widens.
    cairo_pattern_t* metal = cairo_pattern_create_linear(20 - mouth, 0, 20 + mouth, 0);
    addStop(metal, 0, palette::hullDark);
    addStop(metal, 0.4, palette::hullLight);
    addStop(metal, 1, palette::hullDark);
    cairo_set_source(cr, metal);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(metal);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    ellipse(cr, 20, 35, mouth, 2.4);
    outlined(cr, kDeluxeDark, 1.0);
    for (int i = 0; i < 2; ++i) {
        double r = 3 + pulse * 2 + i * 3;
        cairo_arc(cr, 20, 36, r, 0.25 * M_PI, 0.75 * M_PI);
        // The pulse scales the strength of the arcs, so they vanish in phase 3 and are strongest
        // in phase 1, where their radii are 5 and 8.
        setSource(cr, withAlpha(hex(0xffb0f8), (1 - i * 0.4) * pulse));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

// ---- sound wave: rings opening downwards ----
void drawWave(cairo_t* cr, double grow, double fade)
{
    for (int i = 0; i < 3; ++i) {
        double r = (4 + i * 4.5) * grow;
        // Skips rings too small to show. At a grow of 0.3 the radii are 1.2, 2.55 and 3.9, so all
        // three are still drawn in the first frame of the sheet.
        if (r < 1) {
            continue;
        }
        // Starting a new path keeps cairo from joining a leftover current point to the start of
        // the arc with a line.
        cairo_new_path(cr);
        // In cairo's default space y grows downwards, so angles between 0 and pi lie below the
        // centre.
        cairo_arc(cr, 15, 6, r, 0.12 * M_PI, 0.88 * M_PI);
        setSource(cr, withAlpha(kDeluxe, 0.5 * fade));
        cairo_set_line_width(cr, 4.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setSource(cr, withAlpha(hex(0xffe0fb), fade));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    glowSpot(cr, 15, 8, 6 * grow, withAlpha(hex(0xffb0f8), 0.6 * fade));
}

// ---- megaphoon: lying (rise 0) to standing (rise 1); alarm adds the scream ----
void drawMegaphoon(cairo_t* cr, double rise, double breath, int alarm)
{
    // Rising trades width for height: from 20 by 10 around (24, 24) when lying to 14 by 16 around
    // (30, 20) when standing. Breath widens the body and flattens it by half as much.
    double rx = 20 - 6 * rise + breath;
    double ry = 10 + 6 * rise - breath * 0.5;
    double cx = 24 + 6 * rise;
    double cy = 24 - 4 * rise;
    // A negative alarm means no alarm at all; otherwise its parity picks one of two poses, and the
    // even one gets the reddish body.
    Rgba body = alarm >= 0 && alarm % 2 == 0 ? mix(kMegaphoon, hex(0xff5040), 0.35) : kMegaphoon;
    soft(cr, cx, cy, rx, ry);
    // feet
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, cx + side * rx * 0.6, cy + ry - 1, 4, 2.5);
        outlined(cr, kMegaphoonDark);
    }
    shadedEllipse(cr, cx, cy, rx, ry, body, kMegaphoonDark);
    // spots
    ellipse(cr, cx - rx * 0.45, cy - ry * 0.2, 2.5, 1.8);
    setSource(cr, withAlpha(kMegaphoonDark, 0.6));
    cairo_fill(cr);
    // The fill colour set for the first spot is still the source, so the second needs only its own
    // path.
    ellipse(cr, cx + rx * 0.1, cy - ry * 0.55, 2, 1.5);
    cairo_fill(cr);
    // Narrows the eyes to 0.3 of their height when lying and opens them fully when standing.
    double eyeOpen = 0.3 + 0.7 * rise;
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, cx + side * 5, cy - 1, 2.6, 2.6 * eyeOpen);
        outlined(cr, kEye, 0.8);
        ellipse(cr, cx + side * 5, cy - 0.5, 1.1, 1.1 * eyeOpen);
        setSource(cr, palette::outline);
        cairo_fill(cr);
    }
    if (alarm >= 0) {
        ellipse(cr, cx, cy + 6, 3, 2 + (alarm % 2));
        setSource(cr, hex(0x3a1010));
        cairo_fill(cr);
    }
    // the megaphone: lying beside it, pointing right; standing, held out pointing down
    double angle = (1 - rise) * 0.0 + rise * (M_PI / 2);
    double hx = cx + 9 + (1 - rise) * 5;
    double hy = cy + 2 + rise * 2;
    cairo_save(cr);
    // From here to the restore the origin is the grip of the megaphone and its axis runs along
    // positive x. The turn to pi / 2 points that axis down the screen, so the cone, rim, handle
    // and sound arcs all rotate together.
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, angle);
    // Half the mouth width is 7.5 at rest and switches between 8.5 and 10 during the alarm.
    double mouth = alarm >= 0 ? 8.5 + (alarm % 2) * 1.5 : 7.5;
    cairo_move_to(cr, 0, -2.5);
    cairo_line_to(cr, 12, -mouth);
    cairo_line_to(cr, 12, mouth);
    cairo_line_to(cr, 0, 2.5);
    cairo_close_path(cr);
    cairo_pattern_t* cone = cairo_pattern_create_linear(0, -mouth, 0, mouth);
    addStop(cone, 0, hex(0xff7a6a));
    addStop(cone, 0.45, hex(0xffd0c8));
    addStop(cone, 1, hex(0xb02a2a));
    cairo_set_source(cr, cone);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cone);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    ellipse(cr, 12, 0, 2.2, mouth);
    outlined(cr, hex(0x6a1a1a), 1.0);
    cairo_move_to(cr, 3, 3);
    cairo_line_to(cr, 6, 7);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (alarm >= 0) {
        for (int i = 0; i < 3; ++i) {
            double r = 3 + i * 2.8 + (alarm % 2) * 1.2;
            cairo_new_path(cr);
            // The arcs are centred just past the rim and reach 0.9 radians to either side of the
            // axis, so they follow wherever the megaphone points.
            cairo_arc(cr, 13, 0, r, -0.9, 0.9);
            setSource(cr, withAlpha(hex(0xfff27a), 0.9 - i * 0.25));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    if (alarm >= 0) {
        // shouting lines off the head
        for (int side = -1; side <= 1; side += 2) {
            for (int i = 0; i < 3; ++i) {
                // Straight up is -pi / 2; the lines fan out from there by 0.5, 0.85 and 1.2
                // radians on each side. They are placed after the restore because they belong to
                // the head and not to the megaphone.
                double a = -M_PI / 2 + side * (0.5 + i * 0.35);
                double r0 = ry + 2 + (alarm % 2) * 1.5;
                cairo_move_to(cr, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
                cairo_line_to(cr, cx + std::cos(a) * (r0 + 5), cy + std::sin(a) * (r0 + 5));
            }
        }
        setSource(cr, hex(0xfff27a, 0.9));
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // One stroke draws all six lines, as they were collected in a single path.
        cairo_stroke(cr);
    }
}

// ---- turbogo: a small walker that grows horns and runs ----
void drawTurbogo(cairo_t* cr, double step, double horns, double crouch, bool running)
{
    // Crouching turns the round 11 by 11 body into a 14 by 8 one and lowers its centre from 19 to
    // 21, which moves the feet up by only 1.
    double rx = 11 + crouch * 3;
    double ry = 11 - crouch * 3;
    double cy = 19 + crouch * 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (running) {
        // Speed lines sit at the top of the cell, behind a figure that runs down the screen.
        for (int i = 0; i < 4; ++i) {
            double x = 10 + i * 6.5;
            cairo_move_to(cr, x, 1 + (i % 2) * 2);
            cairo_line_to(cr, x, 8 + (i % 2) * 2);
            setSource(cr, hex(0xffffff, 0.45));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
    // feet, stepping in turn
    for (int side = -1; side <= 1; side += 2) {
        // The sign of side makes the feet move opposite ways: with a step of 1, one foot is 3
        // lower and the other 3 higher, or 4 each when running.
        double lift = side * step * (running ? 4 : 3);
        ellipse(cr, 20 + side * 7, cy + ry + 2 + lift, 4, 3);
        outlined(cr, kTurbogoDark);
    }
    soft(cr, 20, cy, rx, ry);
    Rgba body = mix(kTurbogo, hex(0xff8a2a), crouch * 0.5);
    shadedEllipse(cr, 20, cy, rx, ry, body, kTurbogoDark);
    // At 0 the horns are left out entirely. Above that, the value scales the curve offsets from
    // the base, so the tip ends up 14 below it at full size.
    if (horns > 0) {
        for (int side = -1; side <= 1; side += 2) {
            double bx = 20 + side * rx * 0.55;
            double by = cy + ry * 0.3;
            cairo_move_to(cr, bx - side * 2.5, by);
            cairo_curve_to(cr, bx + side * 4 * horns, by + 3 * horns, bx + side * 7 * horns, by + 9 * horns,
                           bx + side * 3 * horns, by + 14 * horns);
            cairo_curve_to(cr, bx + side * 3 * horns, by + 8 * horns, bx, by + 4 * horns, bx + side * 2.5, by);
            cairo_close_path(cr);
            outlined(cr, hex(0xf4ecd8), 1.0);
        }
    }
    // Looking down shifts eyes and brows together, so the face keeps its shape.
    double look = running ? 1.5 : 0;
    eye(cr, 15.5, cy + 2 + look, 3);
    eye(cr, 24.5, cy + 2 + look, 3);
    cairo_move_to(cr, 11 + horns * 2, cy - 3 + look);
    // The inner ends of the brows drop with the horns while the outer ends move inwards, which
    // steepens the slant from 2 over 7 to 3.5 over 5.
    cairo_line_to(cr, 18, cy - 1 + look + horns * 1.5);
    cairo_move_to(cr, 29 - horns * 2, cy - 3 + look);
    cairo_line_to(cr, 22, cy - 1 + look + horns * 1.5);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// ---- cabriolet and its tree ----
void drawCanopy(cairo_t* cr)
{
    // The fixed seed gives the same leaf flecks in every call. The tree sheet and all the
    // cabriolet frames share this canopy, and different flecks would make it flicker when the
    // sprites change.
    Random random(61);
    const double blobs[][3] = {{40, 22, 17}, {27, 17, 11}, {53, 17, 11}, {30, 32, 11}, {51, 31, 11}, {40, 9, 10}};
    // All shadows are laid down before any ball of leaves, so no ball is darkened by the shadow of
    // a neighbour.
    for (const auto& b : blobs) {
        ellipse(cr, b[0] + 2, b[1] + 3, b[2], b[2]);
        setSource(cr, hex(0x000000, 0.25));
        cairo_fill(cr);
    }
    for (const auto& b : blobs) {
        shadedEllipse(cr, b[0], b[1], b[2], b[2], kLeaf, kLeafDark);
    }
    for (int i = 0; i < 16; ++i) {
        double x = random.range(20, 60);
        double y = random.range(6, 38);
        ellipse(cr, x, y, 2.2, 1.6);
        setSource(cr, withAlpha(mix(kLeaf, hex(0xd8ff9a), 0.5), 0.7));
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 30 + i * 10, 24 + (i % 2) * 8, 1.8, 0, 2 * M_PI);
        outlined(cr, hex(0xb07a3a), 0.7);
    }
}

// The trunk goes first so that the canopy hides its upper part.
void drawTree(cairo_t* cr)
{
    ellipse(cr, 40, 40, 6, 4);
    setSource(cr, hex(0x3a2414));
    cairo_fill(cr);
    drawCanopy(cr);
}

// arm: -1 wound back .. 1 thrown.
void drawCar(cairo_t* cr, double hidden, double arm, bool holdingNut)
{
    // hidden 0..1: pulled up and shrunk under the canopy
    double scale = 1 - 0.55 * hidden;
    // Cairo applies the last transform first: the car's centre (40, 57) moves to the origin, is
    // scaled there and is then placed at its new height. Fully hidden, the scale is 0.45 and the
    // centre lies at (40, 27), behind the main ball of leaves.
    cairo_save(cr);
    cairo_translate(cr, 40, 57 - 30 * hidden);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -40, -57);
    for (int side = -1; side <= 1; side += 2) {
        for (double wy : {46.0, 70.0}) {
            // The wheels come before the body, which covers their inner edge.
            roundedRect(cr, 40 + side * 22 - 4, wy - 6, 8, 12, 2.5);
            setSource(cr, palette::outline);
            cairo_fill(cr);
        }
    }
    roundedRect(cr, 21, 36, 38, 41, 10);
    cairo_pattern_t* paint = cairo_pattern_create_linear(21, 0, 59, 0);
    addStop(paint, 0, kCarDark);
    addStop(paint, 0.4, mix(kCar, hex(0xffffff), 0.3));
    addStop(paint, 1, kCarDark);
    cairo_set_source(cr, paint);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(paint);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // open cockpit, windscreen towards the bottom
    roundedRect(cr, 26, 44, 28, 20, 6);
    setSource(cr, hex(0x3a2a20));
    cairo_fill(cr);
    cairo_move_to(cr, 25, 66);
    cairo_curve_to(cr, 32, 63, 48, 63, 55, 66);
    setSource(cr, withAlpha(palette::accent, 0.9));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        glowSpot(cr, 40 + side * 13, 75, 4, hex(0xfff6c0, 0.9));
    }
    // the driver, a round green head, and its throwing arm
    shadedEllipse(cr, 40, 53, 8, 7.5, hex(0x7ad06a), hex(0x2a6a2a));
    eye(cr, 37, 55, 2);
    eye(cr, 43, 55, 2);
    // The hand moves from (47, 42) wound back to (55, 62) thrown, with (51, 52) as the rest
    // position.
    double ax = 40 + 11 + arm * 4;
    double ay = 52 + arm * 10;
    cairo_move_to(cr, 46, 51);
    cairo_line_to(cr, ax, ay);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setSource(cr, hex(0x7ad06a));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    if (holdingNut) {
        // The nut is centred on the hand, so it follows the arm without a position of its own.
        shadedEllipse(cr, ax, ay, 3.5, 4, hex(0xc08040), hex(0x5a3010));
    }
    // Undoes the shrinking, so that the flash and the canopy drawn next use plain cell coordinates
    // again.
    cairo_restore(cr);
}

// The flash falls between car and canopy on purpose of order: it whitens what is already in the
// cell, so the leaves painted afterwards keep their colour.
void drawCabriolet(cairo_t* cr, double hidden, double arm, bool holdingNut, double flashing)
{
    drawCar(cr, hidden, arm, holdingNut);
    if (flashing > 0) {
        flash(cr, 80, 80, flashing);
    }
    drawCanopy(cr);
}

void drawNut(cairo_t* cr, double angle)
{
    cairo_save(cr);
    // Rotation is about the middle of the 20 by 20 cell. The shapes stay within about 9 of that
    // point, so no angle pushes them over the edge. The shadow is inside the rotation and turns
    // with the nut.
    cairo_translate(cr, 10, 10);
    cairo_rotate(cr, angle);
    ellipse(cr, 0.8, 1.2, 6.5, 7.5);
    setSource(cr, hex(0x000000, 0.3));
    cairo_fill(cr);
    shadedEllipse(cr, 0, 0.5, 6.5, 7.5, hex(0xc08040), hex(0x5a3010));
    cairo_move_to(cr, -6.2, -2);
    cairo_curve_to(cr, -3, -4, 3, -4, 6.2, -2);
    cairo_line_to(cr, 5, -6);
    cairo_curve_to(cr, 2, -8.5, -2, -8.5, -5, -6);
    cairo_close_path(cr);
    outlined(cr, hex(0x7a5a2a), 1.0);
    ellipse(cr, -2, 2, 1.5, 2.5);
    setSource(cr, hex(0xffe0b0, 0.5));
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- gun tower ----
void platformPath(cairo_t* cr)
{
    // The octagon is only added as a path. Filling, stroking or clipping uses it up, so
    // drawPlatform builds it again for the shadow, the deck and the stripes.
    const double pts[][2] = {{24, 4}, {96, 4}, {116, 22}, {116, 58}, {96, 76}, {24, 76}, {4, 58}, {4, 22}};
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (const auto& p : pts) {
        cairo_line_to(cr, p[0], p[1]);
    }
    cairo_close_path(cr);
}

// Wreck runs from 0 for an intact platform to 1 for a burnt one and only darkens the deck and
// fades the stripes; the outline stays the same.
void drawPlatform(cairo_t* cr, double wreck)
{
    cairo_save(cr);
    cairo_translate(cr, 2, 3);
    platformPath(cr);
    setSource(cr, hex(0x000000, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    platformPath(cr);
    cairo_pattern_t* deck = cairo_pattern_create_linear(0, 4, 0, 76);
    addStop(deck, 0, mix(kConcrete, kConcreteDark, wreck * 0.6));
    addStop(deck, 1, mix(kConcreteDark, palette::outline, wreck * 0.5));
    cairo_set_source(cr, deck);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(deck);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // hazard stripes along the front edge
    cairo_save(cr);
    // The stripes run past the slanted corners, so they are clipped to the deck. The save and
    // restore around them are needed because a clip can only be narrowed otherwise.
    platformPath(cr);
    cairo_clip(cr);
    for (int i = 0; i < 14; ++i) {
        double x = 8 + i * 8;
        cairo_move_to(cr, x, 70);
        cairo_line_to(cr, x + 4, 70);
        cairo_line_to(cr, x + 9, 76);
        cairo_line_to(cr, x + 5, 76);
        cairo_close_path(cr);
    }
    setSource(cr, withAlpha(hex(0xffc020), 0.75 * (1 - wreck * 0.6)));
    cairo_fill(cr);
    cairo_restore(cr);
    for (const auto& b : {std::pair{16.0, 16.0}, {104.0, 16.0}, {16.0, 62.0}, {104.0, 62.0}}) {
        cairo_arc(cr, b.first, b.second, 2.6, 0, 2 * M_PI);
        outlined(cr, kConcreteDark, 0.8);
    }
}

// recoil 0..1 pulls the barrel back; charge 0..1 glows at the muzzle; blink chooses the lit lamp.
void drawTower(cairo_t* cr, double recoil, double charge, double muzzleFlash, int blink)
{
    drawPlatform(cr, 0);
    // barrel pointing down
    double end = 62 - recoil * 7;
    // The top of the barrel stays at 34 while its end moves from 62 to 55 under full recoil. The
    // dome is painted later and covers the top, so the barrel seems to slide into it.
    roundedRect(cr, 54, 34, 12, end - 34, 3);
    cairo_pattern_t* steel = cairo_pattern_create_linear(54, 0, 66, 0);
    addStop(steel, 0, palette::hullDark);
    addStop(steel, 0.4, palette::hullLight);
    addStop(steel, 1, palette::hullDark);
    cairo_set_source(cr, steel);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(steel);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    roundedRect(cr, 52, end - 6, 16, 6, 2);
    outlined(cr, kConcreteDark);
    // turret dome
    shadedEllipse(cr, 60, 34, 21, 19, hex(0x9aa55a), hex(0x3f4a1a));
    ellipse(cr, 60, 34, 12, 10);
    setSource(cr, withAlpha(palette::outline, 0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Each blink turns the line on the dome by a quarter: right, down, left and up for 0 to 3.
    double a = blink * M_PI / 2;
    cairo_move_to(cr, 60, 34);
    cairo_line_to(cr, 60 + std::cos(a) * 11, 34 + std::sin(a) * 9);
    setSource(cr, hex(0xd8ff9a, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The two lamps take turns: even blinks light the left one, odd blinks the right.
    glowSpot(cr, 45, 22, blink % 2 == 0 ? 5 : 3, hex(0xff4040, blink % 2 == 0 ? 1.0 : 0.5));
    glowSpot(cr, 75, 22, blink % 2 == 1 ? 5 : 3, hex(0xff4040, blink % 2 == 1 ? 1.0 : 0.5));
    if (charge > 0) {
        glowSpot(cr, 60, end - 2, 4 + 8 * charge, withAlpha(palette::hot, 0.9 * charge));
    }
    if (muzzleFlash > 0) {
        glowSpot(cr, 60, end + 1, 16 * muzzleFlash, hex(0xfff0a0, muzzleFlash));
        for (int i = 0; i < 5; ++i) {
            // Five rays fan out around straight down, 0.45 radians apart, so the outer ones are
            // 0.9 off the barrel's axis. The flash value scales their length as well as their
            // alpha.
            double ang = M_PI / 2 + (i - 2) * 0.45;
            cairo_move_to(cr, 60, end);
            cairo_line_to(cr, 60 + std::cos(ang) * 14 * muzzleFlash, end + std::sin(ang) * 14 * muzzleFlash);
        }
        setSource(cr, hex(0xffffff, muzzleFlash));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void drawStump(cairo_t* cr)
{
    glowSpot(cr, 60, 40, 60, hex(0x000000, 0.5));
    drawPlatform(cr, 1);
    // The fixed seed makes every run draw from the same sequence for the ragged edge and the
    // cracks.
    Random random(91);
    // scorched ring and the broken turret
    glowSpot(cr, 60, 36, 34, hex(0x120c0a, 0.85));
    cairo_move_to(cr, 60 + 16, 36);
    for (int i = 1; i <= 12; ++i) {
        double a = i * 2 * M_PI / 12;
        // Radii alternate between about 16 and 9, each off by up to 2, which gives a jagged star.
        // Point 12 comes back to the starting angle, and closing the path bridges the small gap
        // left by its random radius.
        double r = (i % 2 == 0 ? 16 : 9) + random.range(-2, 2);
        cairo_line_to(cr, 60 + std::cos(a) * r, 36 + std::sin(a) * r * 0.9);
    }
    cairo_close_path(cr);
    outlined(cr, hex(0x3f3a30));
    for (int i = 0; i < 5; ++i) {
        double x = random.range(20, 100);
        double y = random.range(14, 66);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + random.range(-10, 10), y + random.range(-8, 8));
        cairo_line_to(cr, x + random.range(-10, 10), y + random.range(-8, 8));
        setSource(cr, withAlpha(palette::outline, 0.8));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    glowSpot(cr, 62, 38, 6, hex(0xff7a2a, 0.7));
    roundedRect(cr, 80, 48, 9, 16, 2);
    outlined(cr, palette::hullDark);
}

void drawTowerShot(cairo_t* cr)
{
    // Layers go from the wide glow to the white centre, each smaller than the last. The arms of
    // the V point up, so they trail a shot that travels down.
    glowSpot(cr, 20, 10, 14, withAlpha(palette::hot, 0.8));
    cairo_move_to(cr, 8, 2);
    cairo_line_to(cr, 20, 12);
    cairo_line_to(cr, 32, 2);
    setSource(cr, withAlpha(hex(0xffb060), 0.7));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    ellipse(cr, 20, 11, 7, 6);
    setSource(cr, hex(0xffd080));
    cairo_fill(cr);
    ellipse(cr, 20, 11, 3.5, 3);
    setSource(cr, hex(0xffffff));
    cairo_fill(cr);
}

void writeStandardEnemies(const std::string& dir)
{
    sheet(dir + "/enemy_standard.png", 40, 40, 4, [](cairo_t* cr, int i) { drawBug(cr, i); });
    // The hit image uses phase 1, where the legs are at full swing.
    sheet(dir + "/enemy_standard_hit.png", 40, 40, 1, [](cairo_t* cr, int) {
        drawBug(cr, 1);
        flash(cr, 40, 40, 0.75);
    });
    sheet(dir + "/enemy_deluxe.png", 40, 40, 4, [](cairo_t* cr, int i) { drawDeluxe(cr, i); });
    sheet(dir + "/enemy_deluxe_hit.png", 40, 40, 1, [](cairo_t* cr, int) {
        drawDeluxe(cr, 1);
        flash(cr, 40, 40, 0.75);
    });
    // Grow runs from 0.3 to 1.0 in steps of 0.175, so the last frame matches the static image
    // below.
    sheet(dir + "/soundwave.png", 30, 30, 5, [](cairo_t* cr, int i) { drawWave(cr, 0.3 + i * 0.175, 1.0); });
    sheet(dir + "/soundwave_static.png", 30, 30, 1, [](cairo_t* cr, int) { drawWave(cr, 1.0, 1.0); });
}

void writeMegaphoon(const std::string& dir)
{
    sheet(dir + "/megaphoon_lying.png", 60, 45, 4,
          [](cairo_t* cr, int i) { drawMegaphoon(cr, 0, std::sin(i * M_PI / 2) * 1.2, -1); });
    // Dividing by 5.0 makes six frames cover 0 to 1 exactly. The first equals the lying pose
    // without breath, and the last is the standing pose, so the strips join up.
    sheet(dir + "/megaphoon_rise.png", 60, 45, 6, [](cairo_t* cr, int i) { drawMegaphoon(cr, i / 5.0, 0, -1); });
    sheet(dir + "/megaphoon_alarm.png", 60, 45, 4, [](cairo_t* cr, int i) { drawMegaphoon(cr, 1, (i % 2) * 0.8, i); });
    sheet(dir + "/megaphoon_hit_small.png", 60, 45, 1, [](cairo_t* cr, int) {
        drawMegaphoon(cr, 0, 0, -1);
        flash(cr, 60, 45, 0.7);
    });
    sheet(dir + "/megaphoon_hit_big.png", 60, 45, 1, [](cairo_t* cr, int) {
        // An odd alarm value gives the wide open mouth without the reddish body.
        drawMegaphoon(cr, 1, 0, 1);
        flash(cr, 60, 45, 0.7);
    });
}

void writeTurbogo(const std::string& dir)
{
    sheet(dir + "/turbogo_walk.png", 40, 40, 4,
          [](cairo_t* cr, int i) { drawTurbogo(cr, std::sin(i * M_PI / 2), 0, 0, false); });
    // Horns and crouch grow together: the first frame equals the first walking frame, and the last
    // has the full horns and low body that the run uses.
    sheet(dir + "/turbogo_transform.png", 40, 40, 6, [](cairo_t* cr, int i) {
        double t = i / 5.0;
        drawTurbogo(cr, 0, t, t, false);
    });
    // The step flips between 1 and -1, so four frames hold two poses shown twice.
    sheet(dir + "/turbogo_run.png", 40, 40, 4,
          [](cairo_t* cr, int i) { drawTurbogo(cr, i % 2 == 0 ? 1 : -1, 1, 1, true); });
    // Two frames of the same pose let the white fade out, from 0.8 to 0.35.
    sheet(dir + "/turbogo_hit.png", 40, 40, 2, [](cairo_t* cr, int i) {
        drawTurbogo(cr, 0, 0, 0, false);
        flash(cr, 40, 40, i == 0 ? 0.8 : 0.35);
    });
    sheet(dir + "/turbogo_hit_horns.png", 40, 40, 2, [](cairo_t* cr, int i) {
        drawTurbogo(cr, 0, 1, 1, false);
        flash(cr, 40, 40, i == 0 ? 0.8 : 0.35);
    });
}

void writeCabriolet(const std::string& dir)
{
    sheet(dir + "/cabriolet_tree.png", 80, 80, 1, [](cairo_t* cr, int) { drawTree(cr); });
    sheet(dir + "/cabriolet_appear.png", 80, 80, 6, [](cairo_t* cr, int i) {
        double t = i / 5.0;
        // Squaring gives hidden values of 1, 0.64, 0.36, 0.16, 0.04 and 0, so the car comes out
        // fast and then settles.
        drawCabriolet(cr, (1 - t) * (1 - t), 0, true, 0);
    });
    // wind up over frames 1-3, the nut leaves on frame 4, then the arm settles
    const double arm[8] = {0, -0.5, -1, 1, 0.8, 0.5, 0.25, 0};
    // Frame indices here start at 0: the arm is furthest back at index 2 with the nut still held,
    // and at index 3 it is thrown and the hand is empty.
    sheet(dir + "/cabriolet_attack.png", 80, 80, 8,
          [&](cairo_t* cr, int i) { drawCabriolet(cr, 0, arm[i], i < 3, 0); });
    sheet(dir + "/cabriolet_vanish.png", 80, 80, 7, [](cairo_t* cr, int i) {
        double t = i / 6.0;
        // The values are 0, 0.2, 0.4, 0.6, 0.8 and 1, and the cap holds the seventh frame at 1, so
        // the car is fully hidden for two frames.
        drawCabriolet(cr, std::min(1.0, t * 1.2), 0, false, 0);
    });
    sheet(dir + "/cabriolet_hit.png", 80, 80, 1, [](cairo_t* cr, int) { drawCabriolet(cr, 0, 0, false, 0.75); });
    // Eight steps of an eighth turn close the circle, so the frame after the last would equal the
    // first.
    sheet(dir + "/nut.png", 20, 20, 8, [](cairo_t* cr, int i) { drawNut(cr, i * M_PI / 4); });
}

void writeTower(const std::string& dir)
{
    sheet(dir + "/tower_idle.png", 120, 80, 4, [](cairo_t* cr, int i) { drawTower(cr, 0, 0, 0, i); });
    // The three tables are read with the same frame index and must keep five entries each. Charge
    // builds up over frames 0 and 1, and frame 2 is the shot with full recoil and flash; the
    // barrel end then returns from 55 through 57.8 to 60.6.
    const double charge[5] = {0.35, 0.7, 1.0, 0.3, 0};
    const double recoil[5] = {0, 0, 1, 0.6, 0.2};
    const double muzzle[5] = {0, 0, 1, 0.45, 0};
    sheet(dir + "/tower_fire.png", 120, 80, 5,
          [&](cairo_t* cr, int i) { drawTower(cr, recoil[i], charge[i], muzzle[i], 0); });
    sheet(dir + "/tower_hit.png", 120, 80, 1, [](cairo_t* cr, int) {
        drawTower(cr, 0, 0, 0, 0);
        flash(cr, 120, 80, 0.7);
    });
    sheet(dir + "/tower_standard_stump.png", 120, 80, 1, [](cairo_t* cr, int) { drawStump(cr); });
    sheet(dir + "/tower_shot.png", 40, 20, 1, [](cairo_t* cr, int) { drawTowerShot(cr); });
}

}

// The groups write different files and share no drawing state, so their order does not matter.
void writeEnemyArt(const std::string& dataDir)
{
    writeStandardEnemies(dataDir);
    writeMegaphoon(dataDir);
    writeTurbogo(dataDir);
    writeCabriolet(dataDir);
    writeTower(dataDir);
}

}
