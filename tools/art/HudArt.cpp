/*
 * Draws the charge gauge as separate layers, plus the screen's border strips, and saves each
 * picture to its own file. The hood's back, its front with a window cut out, the bar and the lamps
 * are sized from one set of constants, so they fit when laid over one another. Changing a constant
 * therefore means writing the whole set again, and anything that places the bar or lamps by those
 * numbers must follow.
 */
#include "tools/art/HudArt.h"

#include "tools/art/Canvas.h"
#include "tools/art/Draw.h"
#include "tools/art/Palette.h"

#include <cmath>

namespace art
{

namespace
{

// Hood-relative places fixed by the gauge's drawing: the bar window and the lamp.
const double kHoodW = 64;
const double kHoodH = 300;
const double kBarX = 7;
const double kBarW = 12;
// The window is 276 px high, which gives steps of 23 px for the twelfths on the back and 69 px for
// the quarters on the front.
const double kBarTop = 14;
const double kBarBottom = 290;
const double kLampX = 25;
const double kLampY = 24;
const double kLampSize = 24;

const Rgba kMetalLight = hex(0x8a96ac);
const Rgba kMetalDark = hex(0x333b4c);

// Fills and outlines the path the caller has already built, under the caller's fill rule, and
// leaves the path empty. The four numbers place the gradient and not the shape.
void metal(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    cairo_pattern_t* steel = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStop(steel, 0, kMetalLight);
    addStop(steel, 0.5, mix(kMetalLight, kMetalDark, 0.5));
    addStop(steel, 1, kMetalDark);
    cairo_set_source(cr, steel);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(steel);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void rivet(cairo_t* cr, double x, double y)
{
    cairo_arc(cr, x, y, 2, 0, 2 * M_PI);
    cairo_pattern_t* head = cairo_pattern_create_radial(x - 0.7, y - 0.7, 0, x, y, 2);
    addStop(head, 0, palette::hullLight);
    addStop(head, 1, kMetalDark);
    cairo_set_source(cr, head);
    cairo_fill(cr);
    cairo_pattern_destroy(head);
}

void writeHoodBack(const std::string& dir)
{
    Canvas canvas(kHoodW, kHoodH);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 1, 1, kHoodW - 2, kHoodH - 2, 10);
    setSource(cr, hex(0x080b14, 0.92));
    cairo_fill(cr);
    // the dark well behind the bar, with its scale
    cairo_rectangle(cr, kBarX, kBarTop, kBarW, kBarBottom - kBarTop);
    cairo_pattern_t* well = cairo_pattern_create_linear(kBarX, 0, kBarX + kBarW, 0);
    addStop(well, 0, hex(0x02040a));
    addStop(well, 0.5, hex(0x101a2a));
    addStop(well, 1, hex(0x02040a));
    cairo_set_source(cr, well);
    cairo_fill(cr);
    cairo_pattern_destroy(well);
    // The loop runs from 1 to 11, leaving out the lines that would fall on the well's own top and
    // bottom edges.
    for (int i = 1; i < 12; ++i) {
        double y = kBarBottom - i * (kBarBottom - kBarTop) / 12.0;
        cairo_move_to(cr, kBarX, y);
        cairo_line_to(cr, kBarX + kBarW, y);
    }
    setSource(cr, withAlpha(palette::accent, 0.12));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    canvas.save(dir + "/hood_01_bottom.png");
}

void writeHoodTop(const std::string& dir)
{
    Canvas canvas(kHoodW, kHoodH);
    cairo_t* cr = canvas.cr();
    // frame with the bar window cut out
    roundedRect(cr, 1, 1, kHoodW - 2, kHoodH - 2, 10);
    // Under the even-odd rule the area inside both outlines counts as outside, so the steel leaves
    // the window open for the bar to show through.
    cairo_rectangle(cr, kBarX + kBarW, kBarTop, -kBarW, kBarBottom - kBarTop);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // The gradient ends at 30% of the height and holds its last colour beyond that, so the lower
    // hood is evenly dark.
    metal(cr, 0, 0, kHoodW, kHoodH * 0.3);
    // Puts cairo's default rule back for the shapes that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // window rim, outside the window
    cairo_rectangle(cr, kBarX - 1.5, kBarTop - 1.5, kBarW + 3, kBarBottom - kBarTop + 3);
    // The outline is grown by 1.5 px and the line is 1.5 px wide, so its inner edge stays 0.75 px
    // clear of the window.
    setSource(cr, withAlpha(palette::accent, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // scale marks beside the window
    for (int i = 0; i <= 4; ++i) {
        // Marks stand at y 290, 221, 152, 83 and 14. Those for empty, half and full are 6 px long,
        // the two between them 3 px.
        double y = kBarBottom - i * (kBarBottom - kBarTop) / 4.0;
        cairo_move_to(cr, kBarX + kBarW + 2, y);
        cairo_line_to(cr, kBarX + kBarW + (i % 2 == 0 ? 8 : 5), y);
    }
    setSource(cr, palette::text);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // lamp socket
    double lc = kLampX + kLampSize / 2;
    double ly = kLampY + kLampSize / 2;
    // The socket is 3 px wider all round than half the lamp's size, so a rim shows outside the
    // lamp picture.
    cairo_arc(cr, lc, ly, kLampSize / 2 + 3, 0, 2 * M_PI);
    setSource(cr, palette::outline);
    cairo_fill(cr);
    cairo_arc(cr, lc, ly, kLampSize / 2 + 3, 0, 2 * M_PI);
    setSource(cr, kMetalLight);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // the word, set vertically
    cairo_save(cr);
    // After the turn by -90 degrees, text that starts at this point runs up the hood.
    cairo_translate(cr, 45, 270);
    cairo_rotate(cr, -M_PI / 2);
    drawText(cr, "CHARGE", 0, 0, {15, true, palette::text, palette::textDim, palette::outline, 2.5}, Align::Left);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 45, 100);
    cairo_rotate(cr, -M_PI / 2);
    drawText(cr, "TWIST", 0, 0, {11, true, palette::textDim, palette::textDim, palette::outline, 2}, Align::Left);
    cairo_restore(cr);
    rivet(cr, 32, 290);
    rivet(cr, 56, 290);
    rivet(cr, 56, 10);
    canvas.save(dir + "/hood_02_top.png");
}

void writeFill(const std::string& dir)
{
    Canvas canvas(static_cast<int>(kBarW), static_cast<int>(kBarBottom - kBarTop));
    cairo_t* cr = canvas.cr();
    // The gradient has no vertical part, so the rows are alike and the bar can be cut at any
    // height without showing it.
    cairo_pattern_t* bar = cairo_pattern_create_linear(0, 0, kBarW, 0);
    addStop(bar, 0, palette::accentDeep);
    addStop(bar, 0.35, hex(0xd8fbff));
    addStop(bar, 0.6, palette::accent);
    addStop(bar, 1, palette::accentDeep);
    cairo_set_source(cr, bar);
    cairo_paint(cr);
    cairo_pattern_destroy(bar);
    canvas.save(dir + "/fill.png");
}

// A glow of 0 to 1 lifts the centre towards white: 0 mixes in 0.3, 0.6 gives 0.54 and 1 gives 0.7.
// The radius of c - 1 leaves room for the outline inside the canvas.
void writeLamp(const std::string& path, const Rgba& colour, double glow)
{
    Canvas canvas(static_cast<int>(kLampSize), static_cast<int>(kLampSize));
    cairo_t* cr = canvas.cr();
    double c = kLampSize / 2;
    cairo_arc(cr, c, c, c - 1, 0, 2 * M_PI);
    cairo_pattern_t* glass = cairo_pattern_create_radial(c - 3, c - 3, 1, c, c, c);
    addStop(glass, 0, mix(colour, hex(0xffffff), 0.3 + 0.4 * glow));
    addStop(glass, 0.6, colour);
    addStop(glass, 1, mix(colour, hex(0x000000), 0.6));
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    setSource(cr, palette::outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (glow > 0) {
        glowSpot(cr, c, c, c - 2, withAlpha(hex(0xffffff), 0.5 * glow));
    }
    ellipse(cr, c - 3.5, c - 4, 3, 2);
    setSource(cr, hex(0xffffff, 0.5));
    cairo_fill(cr);
    canvas.save(path);
}

void writeBorder(const std::string& path, int width, int height)
{
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    bool vertical = height > width;
    cairo_rectangle(cr, 0, 0, width, height);
    if (vertical) {
        // The shading runs across the strip's thickness, so it doesn't change along the length.
        metal(cr, 0, 0, width, 0);
    } else {
        metal(cr, 0, 0, 0, height);
    }
    double inner = vertical ? (width - 2.5) : (height - 2.5);
    if (vertical) {
        // The path decides the side: with "left" in it the line lies at 13.5 of 16 px, otherwise
        // at 2.5, which puts it on the edge facing the play area. Renaming the files would move
        // the line.
        cairo_move_to(cr, path.find("left") != std::string::npos ? inner : 2.5, 0);
        cairo_rel_line_to(cr, 0, height);
    } else {
        cairo_move_to(cr, 0, path.find("top") != std::string::npos ? inner : 2.5);
        cairo_rel_line_to(cr, width, 0);
    }
    setSource(cr, withAlpha(palette::accent, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    int length = vertical ? height : width;
    // Rivets start at 48 and repeat every 96 px: a length of 768 gets eight, the last at 720, and
    // 1024 gets eleven, the last at 1008.
    for (int p = 48; p < length; p += 96) {
        rivet(cr, vertical ? width / 2.0 : p, vertical ? p : height / 2.0);
    }
    canvas.save(path);
}

}

void writeHudArt(const std::string& dataDir)
{
    writeHoodBack(dataDir);
    writeHoodTop(dataDir);
    writeFill(dataDir);
    writeLamp(dataDir + "/hood_03_emptylamp.png", hex(0x2a3040), 0);
    writeLamp(dataDir + "/hood_04_halflamp.png", hex(0xffa020), 0.6);
    writeLamp(dataDir + "/hood_05_fulllamp.png", hex(0x40ff90), 1);
    writeBorder(dataDir + "/frame_left.png", 16, 768);
    writeBorder(dataDir + "/frame_right.png", 16, 768);
    writeBorder(dataDir + "/frame_top.png", 1024, 16);
    writeBorder(dataDir + "/frame_bottom.png", 1024, 16);
}

}
