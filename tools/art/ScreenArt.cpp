/*
 * Draws the game's full-screen pictures, the menu labels and the ready banner, and saves each as a
 * PNG. The full screens are built from back to front: drawScene lays down sky, nebula, stars and
 * planet, then come ships or panels, and text goes on top. A colour set, a seed and a horizon
 * height are what make one backdrop differ from another. Positions are fixed pixels of a 1024 x
 * 768 screen, so text, panels and menu items have to be moved together.
 */
#include "tools/art/ScreenArt.h"

#include "tools/art/Canvas.h"
#include "tools/art/Draw.h"
#include "tools/art/Palette.h"
#include "tools/art/Random.h"
#include "tools/art/ShipArt.h"

#include <cmath>
#include <vector>

namespace art
{

namespace
{

const int kScreenW = 1024;
const int kScreenH = 768;

// The colours by which one backdrop differs from another. The nebula colours carry their own
// alpha, which sets how strongly the clouds cover the sky.
struct SceneColours
{
    Rgba skyTop;
    Rgba skyBottom;
    Rgba nebulaA;
    Rgba nebulaB;
    Rgba rim;
};

// The calm set serves the splash, menu and credits, the other one the game over screen.
const SceneColours kCalm{palette::skyTop, palette::skyBottom, hex(0x6a2fb0, 0.35), hex(0x1f8fb0, 0.28),
                         palette::accent};
const SceneColours kLost{hex(0x100508), hex(0x3a0c14), hex(0xb0302f, 0.35), hex(0x7a2fa0, 0.22),
                         hex(0xff6a3a)};

// Takes its numbers from the generator that drawNebula has already used, so changing the number of
// clouds also moves the stars.
void drawStars(cairo_t* cr, Random& random, int count)
{
    for (int i = 0; i < count; ++i) {
        double x = random.range(0, kScreenW);
        double y = random.range(0, kScreenH * 0.8);
        // Cubing makes most stars faint: 0.5 becomes 0.125. A star needs a draw above about 0.84
        // to pass 0.6 and get its glow and cross, which is roughly 66 of 420.
        double brightness = std::pow(random.next(), 3.0);
        double radius = 0.5 + brightness * 1.3;
        cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
        setSource(cr, mix(hex(0x8fa6d8, 0.5), hex(0xffffff), brightness));
        cairo_fill(cr);
        if (brightness > 0.6) {
            glowSpot(cr, x, y, 6 + brightness * 6, hex(0xbfd8ff, 0.35));
            cairo_move_to(cr, x - 7, y);
            cairo_line_to(cr, x + 7, y);
            cairo_move_to(cr, x, y - 7);
            cairo_line_to(cr, x, y + 7);
            setSource(cr, hex(0xdfeaff, 0.35));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }
}

void drawNebula(Canvas& canvas, Random& random, const SceneColours& colours)
{
    drawGlow(canvas.cr(), kScreenW, kScreenH, 40, [&](cairo_t* cr) {
        for (int i = 0; i < 9; ++i) {
            ellipse(cr, random.range(0, kScreenW), random.range(40, 520), random.range(80, 260),
                    random.range(40, 120));
            // The two colours alternate, giving five clouds of the first and four of the second.
            setSource(cr, i % 2 == 0 ? colours.nebulaA : colours.nebulaB);
            cairo_fill(cr);
        }
    });
}

// A planet's curved horizon across the bottom of the screen.
void drawHorizon(Canvas& canvas, const SceneColours& colours, double top)
{
    cairo_t* cr = canvas.cr();
    // The planet is a huge circle whose highest point touches top at the middle of the screen. At
    // the side edges the curve lies about 97 px lower, so a top of 560 meets them near y 657.
    const double radius = 1400;
    const double cx = kScreenW / 2.0;
    const double cy = top + radius;
    drawGlow(cr, kScreenW, kScreenH, 18, [&](cairo_t* glow) {
        // The glow is drawn before the surface, which hides the part that falls inside the planet
        // and leaves a halo on the sky side.
        cairo_arc(glow, cx, cy, radius + 6, 0, 2 * M_PI);
        setSource(glow, withAlpha(colours.rim, 0.7));
        cairo_set_line_width(glow, 14);
        cairo_stroke(glow);
    });
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_pattern_t* surface = cairo_pattern_create_linear(0, top, 0, kScreenH);
    addStop(surface, 0, palette::groundLight);
    addStop(surface, 0.25, palette::groundMid);
    addStop(surface, 1, palette::groundDark);
    cairo_set_source(cr, surface);
    cairo_fill(cr);
    cairo_pattern_destroy(surface);
    // The fixed seed gives the same craters on each screen, with their heights squeezed or
    // stretched to fit the given horizon.
    Random random(77);
    for (int i = 0; i < 40; ++i) {
        double x = random.range(0, kScreenW);
        double y = random.range(top + 20, kScreenH);
        // Runs from near 0 at the horizon to 1 at the screen's bottom, so top must be less than
        // the screen height. Nearer craters are larger and rounder: at depth 0.5 the width factor
        // is 1 and the height about 0.3 of the width.
        double depth = (y - top) / (kScreenH - top);
        double rx = random.range(8, 34) * (0.5 + depth);
        ellipse(cr, x, y, rx, rx * (0.18 + 0.25 * depth));
        setSource(cr, withAlpha(palette::groundDark, 0.7));
        cairo_fill_preserve(cr);
        setSource(cr, withAlpha(palette::groundLight, 0.5));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    // The bright edge is stroked after the craters so that they can't cover it.
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    setSource(cr, withAlpha(colours.rim, 0.9));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

void drawScene(Canvas& canvas, const SceneColours& colours, std::uint32_t seed, double horizon)
{
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kScreenH);
    addStop(sky, 0, colours.skyTop);
    addStop(sky, 1, colours.skyBottom);
    cairo_set_source(cr, sky);
    // The sky paints the whole canvas, so anything drawn before this call would be lost.
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    Random random(seed);
    drawNebula(canvas, random, colours);
    drawStars(cr, random, 420);
    drawHorizon(canvas, colours, horizon);
}

// The ship with its chain and trailer, as in play, scaled about the ship's top-left.
void drawConvoy(Canvas& canvas, double x, double y, double scale, double bank)
{
    cairo_t* cr = canvas.cr();
    // The engine glow comes first so that the ship and trailer lie over it.
    drawGlow(cr, kScreenW, kScreenH, 14, [&](cairo_t* glow) {
        cairo_translate(glow, x, y);
        cairo_scale(glow, scale, scale);
        ellipse(glow, 27.5, 52, 10, 6);
        setSource(glow, withAlpha(palette::accent, 0.8));
        cairo_fill(glow);
    });
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_save(cr);
    // 27.5 is the ship's centre in its own units. Links follow every 36 units below it, and the
    // trailer takes the third step, at 27.5 + 108.
    cairo_translate(cr, 27.5 - 70, 27.5 + 36 * 3 - 25);
    drawTrailer(cr);
    cairo_restore(cr);
    // Counting down draws the farther link first, so the nearer one overlaps it and the ship in
    // turn overlaps both.
    for (int i = 2; i >= 1; --i) {
        cairo_save(cr);
        cairo_translate(cr, 27.5 - 9, 27.5 + 36 * i - 9);
        drawChainLink(cr, 18, i - 1);
        cairo_restore(cr);
    }
    drawShip(cr, bank, 1);
    // The offset is in the ship's units, because the outer translation and scale are still in
    // force.
    cairo_translate(cr, -9, 20);
    drawCannon(cr, false, bank);
    cairo_restore(cr);
}

// The two bouncing line trails closing into a triangle: the game's idea in one picture.
void drawLineTriangle(Canvas& canvas, double cx, double cy, double leg, const Rgba& colour)
{
    // The right angle is at the top left, and (cx, cy) is the middle of the long side. For 760,
    // 470 and a leg of 150 the corners are (685, 395), (835, 395) and (685, 545).
    std::vector<std::pair<double, double>> points{{cx - leg / 2, cy - leg / 2}, {cx + leg / 2, cy - leg / 2},
                                                  {cx - leg / 2, cy + leg / 2}};
    // Shared by the glow and the sharp drawing, since a cairo path belongs to one context and has
    // to be built again in the other.
    auto path = [&](cairo_t* cr) {
        cairo_move_to(cr, points[0].first, points[0].second);
        for (const auto& point : points) {
            cairo_line_to(cr, point.first, point.second);
        }
        cairo_close_path(cr);
    };
    drawGlow(canvas.cr(), kScreenW, kScreenH, 10, [&](cairo_t* cr) {
        path(cr);
        setSource(cr, colour);
        cairo_set_line_width(cr, 10);
        cairo_stroke_preserve(cr);
        setSource(cr, withAlpha(colour, 0.3));
        cairo_fill(cr);
    });
    cairo_t* cr = canvas.cr();
    path(cr);
    setSource(cr, withAlpha(colour, 0.12));
    cairo_fill_preserve(cr);
    // A thin white core over the wide coloured glow makes the line look hot.
    setSource(cr, hex(0xffffff, 0.95));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The last value grows with the size, 12 for size 150, so large and small titles keep the same
// proportions.
TextStyle titleStyle(double size)
{
    return {size, true, hex(0xffffff), palette::accent, palette::outline, size * 0.08};
}

TextStyle bodyStyle(double size, const Rgba& colour)
{
    return {size, false, colour, mix(colour, palette::textDim, 0.4), hex(0x000000, 0.6), size * 0.1};
}

void writeSplash(const std::string& dataDir)
{
    Canvas canvas(kScreenW, kScreenH);
    // The scene comes first because its sky paints over the whole canvas; the title and hints come
    // after the ship so that nothing covers them.
    drawScene(canvas, kCalm, 11, 560);
    drawLineTriangle(canvas, 760, 470, 150, palette::accent);
    drawConvoy(canvas, 270, 340, 1.8, 1);
    drawGlowingText(canvas, "QUENBRAK", kScreenW / 2.0, 250, titleStyle(150), Align::Centre,
                    withAlpha(palette::accent, 0.9), 16);
    drawText(canvas.cr(), "lines that bounce, shapes that strike", kScreenW / 2.0, 310,
             bodyStyle(26, palette::textDim), Align::Centre);
    drawGlowingText(canvas, "press any key", kScreenW / 2.0, 712, bodyStyle(32, palette::text), Align::Centre,
                    withAlpha(palette::accent, 0.7), 8);
    canvas.makeOpaque();
    canvas.save(dataDir + "/splash.png");
}

void writeMenuBackground(const std::string& dataDir)
{
    Canvas canvas(kScreenW, kScreenH);
    drawScene(canvas, kCalm, 23, 470);
    drawConvoy(canvas, 170, 250, 2.6, -1);
    drawGlowingText(canvas, "QUENBRAK", 650, 200, titleStyle(88), Align::Centre, withAlpha(palette::accent, 0.9),
                    12);
    drawText(canvas.cr(), "start menu", 650, 245, bodyStyle(24, palette::textDim), Align::Centre);
    // a calm panel behind the two items at (500, 580) and (500, 650)
    cairo_t* cr = canvas.cr();
    // The panel spans x 470 to 990 and y 560 to 740. Items of 420 x 64 px placed at those two
    // points end at x 920 and y 714, so they stay inside it.
    roundedRect(cr, 470, 560, 520, 180, 18);
    setSource(cr, hex(0x05070f, 0.72));
    cairo_fill_preserve(cr);
    setSource(cr, withAlpha(palette::accent, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawText(cr, "Up / Down to choose, Enter to confirm", 730, 758, bodyStyle(15, palette::textDim), Align::Centre);
    canvas.makeOpaque();
    canvas.save(dataDir + "/startimage.png");
}

void writeMenuItem(const std::string& path, const std::string& label, bool glowing)
{
    // Both variants use the same canvas size and text position, so swapping one for the other
    // doesn't make the label jump.
    Canvas canvas(420, 64);
    if (glowing) {
        drawGlow(canvas.cr(), canvas.width(), canvas.height(), 8, [&](cairo_t* cr) {
            // The 8 px left free round the box give the glow room to fade before the picture's
            // edge.
            roundedRect(cr, 8, 8, 404, 48, 14);
            setSource(cr, withAlpha(palette::accentDeep, 0.8));
            cairo_fill(cr);
        });
        cairo_t* cr = canvas.cr();
        cairo_move_to(cr, 18, 18);
        cairo_line_to(cr, 34, 32);
        cairo_line_to(cr, 18, 46);
        cairo_close_path(cr);
        setSource(cr, palette::accent);
        cairo_fill(cr);
        drawGlowingText(canvas, label, 48, 46, titleStyle(40), Align::Left, withAlpha(palette::accent, 0.9), 6);
    } else {
        drawText(canvas.cr(), label, 48, 46, {40, true, palette::textDim, mix(palette::textDim, palette::hullDark, 0.5),
                                              palette::outline, 3}, Align::Left);
    }
    canvas.save(path);
}

void writeGetReady(const std::string& dataDir)
{
    Canvas canvas(400, 100);
    cairo_t* cr = canvas.cr();
    drawGlow(cr, 400, 100, 6, [](cairo_t* glow) {
        // The frame is inset by 10 px to leave room for its glow. The sharp frame drawn later uses
        // the same numbers and must be changed with it.
        roundedRect(glow, 10, 10, 380, 80, 20);
        setSource(glow, withAlpha(palette::accent, 0.6));
        cairo_set_line_width(glow, 5);
        cairo_stroke(glow);
    });
    roundedRect(cr, 10, 10, 380, 80, 20);
    setSource(cr, hex(0x05070f, 0.65));
    cairo_fill_preserve(cr);
    setSource(cr, withAlpha(palette::accent, 0.85));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawGlowingText(canvas, "GET READY", 200, 69, titleStyle(50), Align::Centre, withAlpha(palette::accent, 0.9), 7);
    canvas.save(dataDir + "/getready.png");
}

void writeGameOver(const std::string& dataDir)
{
    Canvas canvas(kScreenW, kScreenH);
    drawScene(canvas, kLost, 37, 600);
    cairo_t* cr = canvas.cr();
    glowSpot(cr, 512, 470, 220, hex(0xff6a2a, 0.35));
    // the wreck, tumbling
    cairo_save(cr);
    // Cairo applies the last transform first: the ship's centre moves to the origin, then it is
    // scaled, turned by 0.6 radians and set at (512, 470). Without the final shift it would turn
    // about its corner.
    cairo_translate(cr, 512, 470);
    cairo_rotate(cr, 0.6);
    cairo_scale(cr, 2.6, 2.6);
    cairo_translate(cr, -27.5, -27.5);
    drawShip(cr, 0.6, 0);
    cairo_restore(cr);
    Random smoke(5);
    for (int i = 0; i < 14; ++i) {
        // t goes from 0 to 1 over the 14 puffs. They rise from y 440 to 290, grow from 20 to 70
        // and thin from 0.5 to 0.2 alpha.
        double t = i / 13.0;
        glowSpot(cr, 540 + smoke.range(-20, 20) + t * 60, 440 - t * 150, 20 + t * 50, hex(0x2a1a22, 0.5 - t * 0.3));
    }
    // The fire goes over the foot of the smoke, with a small white core inside the orange.
    glowSpot(cr, 525, 455, 40, hex(0xffb040, 0.8));
    glowSpot(cr, 525, 455, 14, hex(0xffffff, 0.9));
    TextStyle style{140, true, hex(0xffe0c0), hex(0xff4a2a), palette::outline, 11};
    // The title comes after the smoke, whose upper puffs reach its height.
    drawGlowingText(canvas, "GAME OVER", kScreenW / 2.0, 300, style, Align::Centre, hex(0xff4a2a, 0.9), 18);
    drawText(cr, "the ship is lost", kScreenW / 2.0, 700, bodyStyle(30, hex(0xffc8b0)), Align::Centre);
    canvas.makeOpaque();
    canvas.save(dataDir + "/gameover.png");
}

void writeCredits(const std::string& dataDir)
{
    Canvas canvas(kScreenW, kScreenH);
    drawScene(canvas, kCalm, 51, 640);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 152, 190, 720, 400, 24);
    setSource(cr, hex(0x05070f, 0.6));
    cairo_fill_preserve(cr);
    setSource(cr, withAlpha(palette::accent, 0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawGlowingText(canvas, "QUENBRAK", kScreenW / 2.0, 150, titleStyle(96), Align::Centre,
                    withAlpha(palette::accent, 0.9), 12);
    drawText(cr, "The level is cleared. Well flown!", kScreenW / 2.0, 250, bodyStyle(32, palette::text),
             Align::Centre);
    struct Line
    {
        const char* heading;
        const char* body;
    };
    const Line lines[] = {{"Game and engine", "the Quenbrak team"},
                          {"Pictures", "drawn by code at build time"},
                          {"Sounds and music", "synthesised by the game's own tools"},
                          {"Letters", "DejaVu Sans"}};
    // Headings fall at 320, 386, 452 and 518, with the last body at 550, inside the panel that
    // ends at 590. A fifth entry would put its body at 616, so the panel would have to grow with
    // the list.
    double y = 320;
    for (const Line& line : lines) {
        drawText(cr, line.heading, 440, y, {24, true, palette::accent, palette::accentDeep, hex(0x000000, 0.5), 2},
                 Align::Left);
        drawText(cr, line.body, 460, y + 32, bodyStyle(22, palette::text), Align::Left);
        y += 66;
    }
    cairo_save(cr);
    cairo_translate(cr, 200, 300);
    // At this scale the ship, 27.5 units to its centre, ends near x 376 and so clears the text
    // that starts at 440.
    cairo_scale(cr, 3.2, 3.2);
    drawShip(cr, 0, 2);
    // The same cannon offset as in drawConvoy; the two have to agree for the ship to look alike on
    // both.
    cairo_translate(cr, -9, 20);
    drawCannon(cr, true, 0);
    cairo_restore(cr);
    drawGlowingText(canvas, "Escape to return", kScreenW / 2.0, 700, bodyStyle(30, palette::text), Align::Centre,
                    withAlpha(palette::accent, 0.7), 8);
    canvas.makeOpaque();
    canvas.save(dataDir + "/credits.png");
}

}

void writeScreenArt(const std::string& dataDir)
{
    writeSplash(dataDir);
    writeMenuBackground(dataDir);
    // Each menu entry is written twice, plain and glowing, under this folder.
    const std::string menu = dataDir + "/graphics/menugraphics/";
    writeMenuItem(menu + "newgame.png", "New game", false);
    writeMenuItem(menu + "newgameglow.png", "New game", true);
    writeMenuItem(menu + "exit.png", "Exit", false);
    writeMenuItem(menu + "exitglow.png", "Exit", true);
    writeGetReady(dataDir);
    writeGameOver(dataDir);
    writeCredits(dataDir);
}

}
