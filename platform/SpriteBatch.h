#pragma once

#include <cstdint>

#include "platform/Geometry.h"

namespace platform {

class GraphicsDevice;
class Texture;

// Draws textured rectangles at once, in call order, alpha blended and smoothly filtered.
// Each draw scales the source rectangle, rotates it about the centre (given in scaled pixels
// from its top-left corner; radians, clockwise on screen) and moves its top-left corner to
// the translation. Draws are taken only between begin() and end().
class SpriteBatch {
public:
    static SpriteBatch* create(GraphicsDevice* device);

    bool begin();
    bool end();
    // Null source: the whole texture; null scaling: (1, 1); null centre or translation: (0, 0).
    // The colour (0xAARRGGBB) modulates the texture's colours and alpha.
    bool draw(Texture* texture, const Rect* source, const Point2* scaling, const Point2* rotationCentre,
              float rotation, const Point2* translation, std::uint32_t colour);
    void onLostDevice();
    void onResetDevice();

private:
    explicit SpriteBatch(GraphicsDevice* device);

    GraphicsDevice* m_device;
    bool m_begun;
};

}
