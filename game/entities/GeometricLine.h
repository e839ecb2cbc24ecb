#pragma once

#include <cstdint>
#include <deque>

#include "engine/math/Vector2.h"
#include "game/entities/Shot.h"

// One edge of a closed square, pentagon or hexagon, flying off as a coloured line segment of
// the group "PlayerShot". It has no renderable: its position is the segment's midpoint.
class GeometricLine : public Shot {
public:
    GeometricLine();
    ~GeometricLine() override;

    // Recomputes the ends from the midpoint, after turning the segment when it spins.
    void logic(float dt) override;
    void renderOverlay() override;
    // The line passes through whatever it touches.
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;
    // Turns the two end points into a flying line and puts it into the world. Modes: 0 a square's
    // edge (flies out, perpendicular to itself), 1 a pentagon's edge (flies along itself),
    // 2 a hexagon's edge (flies out, spinning); keepAngle is the shape's clockwise winding.
    // The two end points must differ.
    virtual void launch(int mode, bool keepAngle);

    // Stores the first two points; later ones are ignored.
    void addEndPoint(const Vector2& point);
    void setWidth(float width);
    void setColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    const std::deque<Vector2>& getEnds() const;

private:
    std::uint8_t m_red;
    std::uint8_t m_green;
    std::uint8_t m_blue;
    float m_width;
    float m_spinStep;
    float m_angle;
    bool m_spinning;
    std::deque<Vector2> m_ends;
    Vector2 m_half;
};
