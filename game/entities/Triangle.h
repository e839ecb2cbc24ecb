#pragma once

#include "game/entities/Shot.h"

namespace orv {
class Sprite;
}

// The shot a right isosceles triangle closed by the lines becomes: the picture "Triangle.png",
// scaled to the legs and turned to the shape, shooting up the screen faster and faster in the
// group "PlayerShot".
class Triangle : public Shot {
public:
    Triangle();
    ~Triangle() override;

    // Builds the picture, the controller and the health record and puts the triangle into the
    // world; reads the set "Triangle".
    void init() override;
    // The triangle passes through whatever it touches.
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

    // Radians counter-clockwise on the screen, as the negated angle of the shape's leg; taken in init.
    void setRotation(float radians);
    // The length of the two equal legs; the picture is drawn size x size. Taken in init.
    void setSize(float size);

private:
    float m_rotation;
    float m_size;
    // Also the entity's renderable, freed with it.
    orv::Sprite* m_sprite;
};
