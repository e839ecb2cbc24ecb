/*
 * Drawing helpers over cairo for colours, shapes, sprite sheet frames, glows and text. Some only
 * add to the current path, such as roundedRect(), ellipse() and textPath(), and leave filling or
 * stroking to the caller; others paint at once. Halos are drawn on a separate Canvas, blurred and
 * painted onto the target, so drawGlowingText() lays its halo first and then the sharp letters of
 * drawText() on top.
 */
#include "tools/art/Draw.h"

#include <cmath>

namespace art
{

// Each byte is scaled to 0 to 1: 0xFF8000 gives red 1, green about 0.502 and blue 0.
Rgba hex(std::uint32_t rgb, double alpha)
{
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Alpha is mixed like the colours. t is not clamped: 0 gives a, 1 gives b, and values outside go
// beyond them.
Rgba mix(const Rgba& a, const Rgba& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba withAlpha(const Rgba& colour, double alpha)
{
    return {colour.r, colour.g, colour.b, alpha};
}

void setSource(cairo_t* cr, const Rgba& colour)
{
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void addStop(cairo_pattern_t* pattern, double offset, const Rgba& colour)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, colour.a);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // The radius is held to half the shorter side, or the corners would overlap: a 100 x 20 box
    // with radius 30 gets 10 and round ends.
    double r = std::fmin(radius, std::fmin(w, h) / 2.0);
    // Without a new sub-path, cairo would draw a line from the current point to the first arc.
    // Between the arcs those joining lines are wanted: they form the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // A scale of 0 cannot be inverted and would put the context into an error state.
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path outlives the restore but the scale does not, so a later stroke has an even width
    // all round.
    cairo_restore(cr);
}

void glowSpot(cairo_t* cr, double cx, double cy, double radius, const Rgba& colour)
{
    if (radius <= 0) {
        return;
    }
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(glow, 0, colour);
    // The light falls quickly near the centre and then fades slowly: alpha 0.8 is down to 0.36 at
    // 0.4 of the radius.
    addStop(glow, 0.4, withAlpha(colour, colour.a * 0.45));
    addStop(glow, 1, withAlpha(colour, 0));
    cairo_set_source(cr, glow);
    // The arc joins any path already in the context, so the caller should start with none.
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

void drawFrames(Canvas& sheet, int frameW, int frameH, int count, int row, const FrameDrawer& draw)
{
    cairo_t* cr = sheet.cr();
    for (int i = 0; i < count; ++i) {
        // Save and restore undo the shift and the clip, so each frame starts from the sheet's own
        // origin and cannot draw into its neighbours.
        cairo_save(cr);
        cairo_translate(cr, i * frameW, row * frameH);
        cairo_rectangle(cr, 0, 0, frameW, frameH);
        cairo_clip(cr);
        draw(cr, i);
        cairo_restore(cr);
    }
}

void drawGlow(cairo_t* target, int width, int height, int radius, const std::function<void(cairo_t*)>& shape)
{
    Canvas halo(width, height);
    // The shape draws on a fresh context with cairo's default state, so it has to set its own
    // source and line width.
    shape(halo.cr());
    halo.blur(radius);
    cairo_save(target);
    cairo_set_source_surface(target, halo.surface(), 0, 0);
    cairo_paint(target);
    cairo_restore(target);
}

double textPath(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold, Align align)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // Centring uses the advance width: a text 80 wide at x 200 starts at 160.
    double left = align == Align::Centre ? x - extents.x_advance / 2.0 : x;
    cairo_move_to(cr, left, y);
    cairo_text_path(cr, text.c_str());
    return extents.x_advance;
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style, Align align)
{
    cairo_save(cr);
    cairo_new_path(cr);
    textPath(cr, text, x, y, style.size, style.bold, align);
    if (style.outlineWidth > 0) {
        setSource(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The outline is stroked first and the path kept, so the fill covers its inner half; with
        // an opaque fill about half of outlineWidth stays visible.
        cairo_stroke_preserve(cr);
    }
    // The gradient spans 0.75 of the size above the baseline: size 40 at y 100 runs from 70 to
    // 100. Parts below the baseline keep the bottom colour.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y - style.size * 0.75, 0, y);
    addStop(fill, 0, style.top);
    addStop(fill, 1, style.bottom);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    cairo_restore(cr);
}

void drawGlowingText(Canvas& canvas, const std::string& text, double x, double y, const TextStyle& style,
                     Align align, const Rgba& glow, int glowRadius)
{
    drawGlow(canvas.cr(), canvas.width(), canvas.height(), glowRadius, [&](cairo_t* cr) {
        textPath(cr, text, x, y, style.size, style.bold, align);
        setSource(cr, glow);
        // The stroke makes the halo's source wider than the letters, by 2 on each side at size 50,
        // so more of the glow shows around them.
        cairo_set_line_width(cr, style.size * 0.08);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    });
    drawText(canvas.cr(), text, x, y, style, align);
}

}
