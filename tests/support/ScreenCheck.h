#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ImageCodec.h"

// A rectangle of screen pixels.
struct PixelRect {
    int x;
    int y;
    int width;
    int height;
};

// Decodes a picture of the game folder ("Data/splash.png").
platform::Pixels loadPicture(const std::string& path);

// A picture pixel (0xAARRGGBB) blended over an opaque colour, as 0xFFRRGGBB.
std::uint32_t blendOver(std::uint32_t argb, std::uint32_t background);

// True when two colours differ by at most tolerance in every channel.
bool nearColour(std::uint32_t a, std::uint32_t b, int tolerance = 3);

// Whether the screen shows the picture with its top-left corner at (x, y): every sampled
// pixel, outside the skipped rectangles, matches. Where the picture is not opaque it is
// compared blended over the backdrop picture (drawn at 0, 0), or skipped without one.
testing::AssertionResult showsPicture(const platform::Pixels& screen, const platform::Pixels& picture, int x,
                                      int y, const std::vector<PixelRect>& skipped = {},
                                      const platform::Pixels* backdrop = nullptr);
