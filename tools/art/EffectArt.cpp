/*
 * Draws the effect sprites with cairo and saves them as PNG files in the given directory. The
 * explosions come from a table of looks: for each entry, eight frames are drawn as a function of a
 * time from 0 to 1 and pasted side by side into one strip. The hit flash is a strip of four
 * shrinking crosses, and the triangle is a single image built up in clipped layers.
 */
#include "tools/art/EffectArt.h"

#include "tools/art/Canvas.h"
#include "tools/art/Draw.h"
#include "tools/art/Palette.h"
#include "tools/art/Random.h"

#include <cmath>
#include <string>

namespace art
{

namespace
{

struct Blast
{
    Rgba core;
    Rgba flame;
    Rgba smoke;
    int sparks;
    bool ring;
};

// One frame of an explosion at time t (0 first frame, 1 last): it blooms fast, then fades into smoke.
void drawBlast(Canvas& frame, const Blast& blast, double t, std::uint32_t seed)
{
    cairo_t* cr = frame.cr();
    const double c = 25;
    // Reaches 1 at about t = 0.45 and stays there: over eight frames it is 0 at frame 0, about
    // 0.996 at frame 3 (t = 3/7) and 1 from frame 4 on.
    double bloom = std::sin(std::fmin(t * 2.2, 1.0) * M_PI / 2);
    double fade = 1 - std::pow(t, 1.6);
    // Every frame of one explosion passes the same seed, so each puff, lobe and spark keeps its
    // direction while t moves it. The number and order of draws must not depend on t, or the parts
    // would jump between frames.
    Random random(seed);
    // smoke puffs drifting out
    for (int i = 0; i < 6; ++i) {
        double a = random.range(0, 2 * M_PI);
        double d = 6 + 12 * t;
        // The factor is 0 at t = 0, peaks near 0.2 at t = 0.6 and is still 0.11 at t = 1, where
        // fade is 0 and only smoke remains.
        glowSpot(cr, c + std::cos(a) * d, c + std::sin(a) * d, 6 + 10 * t,
                 withAlpha(blast.smoke, 0.55 * t * (1.2 - t)));
    }
    glowSpot(cr, c, c, 8 + 16 * bloom, withAlpha(blast.flame, 0.95 * fade));
    // flame lobes
    for (int i = 0; i < 5; ++i) {
        double a = random.range(0, 2 * M_PI);
        double d = 4 + 9 * bloom;
        glowSpot(cr, c + std::cos(a) * d, c + std::sin(a) * d, 5 + 7 * bloom, withAlpha(blast.flame, 0.8 * fade));
    }
    glowSpot(cr, c, c, 3 + 9 * bloom * (1 - t), withAlpha(blast.core, fade));
    if (blast.ring) {
        cairo_arc(cr, c, c, 4 + 19 * t, 0, 2 * M_PI);
        setSource(cr, withAlpha(blast.core, 0.8 * fade));
        cairo_set_line_width(cr, 2.5 * fade + 0.3);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < blast.sparks; ++i) {
        double a = random.range(0, 2 * M_PI);
        double speed = random.range(0.6, 1.0);
        double d0 = 3 + 20 * t * speed;
        double d1 = d0 + 3 + 3 * (1 - t);
        cairo_move_to(cr, c + std::cos(a) * d0, c + std::sin(a) * d0);
        cairo_line_to(cr, c + std::cos(a) * d1, c + std::sin(a) * d1);
        setSource(cr, withAlpha(blast.core, fade));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

void writeExplosions(const std::string& dir)
{
    // The position in the table sets both the file number and the seed, so reordering entries
    // changes which file gets which look.
    const Blast blasts[9] = {
        {hex(0xfff6c0), hex(0xff8a2a), hex(0x3a3440), 8, true},
        {hex(0xffffff), hex(0xff5a2a), hex(0x402a2a), 10, false},
        {hex(0xf0ffd0), hex(0x9ae040), hex(0x2a3a2a), 8, true},
        {hex(0xffe0ff), hex(0xe04fd0), hex(0x3a2a40), 9, true},
        {hex(0xe0ffff), hex(0x45b0ff), hex(0x2a3040), 10, false},
        {hex(0xfffff0), hex(0xffd040), hex(0x403a2a), 12, true},
        {hex(0xffffff), hex(0xff4060), hex(0x3a2a30), 7, false},
        {hex(0xffffff), hex(0x45e0d0), hex(0x203a3a), 9, true},
        {hex(0xfff0d0), hex(0xff7a3a), hex(0x2a2a30), 14, false},
    };
    const int frames = 8;
    for (int k = 0; k < 9; ++k) {
        Canvas sheet(50 * frames, 50);
        for (int i = 0; i < frames; ++i) {
            // A canvas per frame cuts off what passes the cell: at t = 1 a puff 18 from the centre
            // with radius 16 would reach 34, well into the neighbour.
            Canvas frame(50, 50);
            drawBlast(frame, blasts[k], i / double(frames - 1), 500 + k * 31);
            cairo_set_source_surface(sheet.cr(), frame.surface(), i * 50, 0);
            cairo_paint(sheet.cr());
        }
        sheet.save(dir + "/explosion" + std::to_string(k + 1) + ".png");
    }
}

void writeHitFlash(const std::string& dir)
{
    Canvas sheet(40, 10);
    drawFrames(sheet, 10, 10, 4, 0, [](cairo_t* cr, int i) {
        double size = 5 - i * 1.0;
        double alpha = 1 - i * 0.22;
        glowSpot(cr, 5, 5, size, hex(0xfff0a0, alpha));
        cairo_move_to(cr, 5 - size, 5);
        cairo_line_to(cr, 5 + size, 5);
        cairo_move_to(cr, 5, 5 - size);
        cairo_line_to(cr, 5, 5 + size);
        setSource(cr, hex(0xffffff, alpha));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    });
    sheet.save(dir + "/hitflash.png");
}

// The triangle shot: right angle at the top-left, legs along the top and left edges, the rest clear.
void writeTriangle(const std::string& dir)
{
    const double s = 128;
    Canvas canvas(128, 128);
    cairo_t* cr = canvas.cr();
    auto triangle = [&](cairo_t* target, double inset) {
        // Shortening the legs by inset * (2 + sqrt 2) moves the slanted side in by the same
        // distance as the other two; an inset of 22 leaves legs of about 52.9.
        double far = s - inset * (2 + std::sqrt(2.0));
        cairo_move_to(target, inset, inset);
        cairo_line_to(target, inset + far, inset);
        cairo_line_to(target, inset, inset + far);
        cairo_close_path(target);
    };
    triangle(cr, 0);
    // The clip keeps the blurred glow from spilling over the slanted side, and the restore before
    // saving is what lifts it.
    cairo_save(cr);
    cairo_clip(cr);
    drawGlow(cr, 128, 128, 8, [&](cairo_t* glow) {
        triangle(glow, 6);
        setSource(glow, hex(0xffd040, 0.9));
        cairo_set_line_width(glow, 10);
        cairo_stroke(glow);
    });
    triangle(cr, 0);
    cairo_pattern_t* fill = cairo_pattern_create_radial(0, 0, 0, 0, 0, s * 0.75);
    addStop(fill, 0, hex(0xffffff, 0.95));
    addStop(fill, 0.35, hex(0xffe070, 0.75));
    addStop(fill, 1, hex(0xff9a20, 0.35));
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    triangle(cr, 3);
    setSource(cr, hex(0xffffff, 0.95));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    triangle(cr, 22);
    setSource(cr, hex(0xfff6c0, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    canvas.save(dir + "/Triangle.png");
}

}

void writeEffectArt(const std::string& dataDir)
{
    writeExplosions(dataDir);
    writeHitFlash(dataDir);
    writeTriangle(dataDir);
}

}
