#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Geometry.h"

namespace platform {

class GraphicsDevice;

// Draws connected line strips of a given width, antialiased on request, alpha blended.
class Line {
public:
    static Line* create(GraphicsDevice* device);

    void setWidth(float width);
    float getWidth() const;
    void setAntialias(bool antialias);
    bool getAntialias() const;

    bool begin();
    // A strip through the points, count - 1 segments in the colour (0xAARRGGBB); fewer than
    // two points are refused.
    bool draw(const Point2* points, std::size_t count, std::uint32_t colour);
    bool end();
    void onLostDevice();
    void onResetDevice();

private:
    explicit Line(GraphicsDevice* device);

    GraphicsDevice* m_device;
    float m_width;
    bool m_antialias;
};

}
