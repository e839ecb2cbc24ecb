#pragma once

#include "tools/art/Canvas.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

namespace art
{

struct Rgba
{
    double r;
    double g;
    double b;
    double a;
};

// 0xRRGGBB with an alpha from 0 to 1.
Rgba hex(std::uint32_t rgb, double alpha = 1.0);
Rgba mix(const Rgba& a, const Rgba& b, double t);
Rgba withAlpha(const Rgba& colour, double alpha);
void setSource(cairo_t* cr, const Rgba& colour);
void addStop(cairo_pattern_t* pattern, double offset, const Rgba& colour);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A soft round light: colour at the centre fading to nothing at the radius.
void glowSpot(cairo_t* cr, double cx, double cy, double radius, const Rgba& colour);

// Calls draw(cr, i) for each frame i of a row of frames, translated to its cell and clipped to it.
using FrameDrawer = std::function<void(cairo_t*, int)>;
void drawFrames(Canvas& sheet, int frameW, int frameH, int count, int row, const FrameDrawer& draw);

// Draws the current path of `shape` blurred into `target`: a halo behind a shape.
void drawGlow(cairo_t* target, int width, int height, int radius, const std::function<void(cairo_t*)>& shape);

enum class Align { Left, Centre };

struct TextStyle
{
    double size;
    bool bold;
    Rgba top;        // fill at the top of the letters
    Rgba bottom;     // fill at the bottom
    Rgba outline;
    double outlineWidth;
};

// Puts the text's outline in the current path with its baseline at y; returns its advance width.
double textPath(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold, Align align);
// Filled letters with a vertical gradient and an outline.
void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style, Align align);
// The same with a blurred halo of `glow` behind it, on a canvas of the given size.
void drawGlowingText(Canvas& canvas, const std::string& text, double x, double y, const TextStyle& style,
                     Align align, const Rgba& glow, int glowRadius);

}
