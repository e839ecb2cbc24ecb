#pragma once

#include "engine/world/Controller.h"

namespace orv {
class Animation;
class LoopPlayer;
}

// The cabriolet's nut: flies in a straight line towards where the ship's top-left corner was
// when it was thrown, and ends at its first contact of any kind.
class CabrioletNutController : public Controller {
public:
    CabrioletNutController();
    // Frees the animation's player; the shot frees the animation.
    ~CabrioletNutController() override;

    void update(float dt) override;
    // Aims from the nut's current position, so the thrower places it first. A nut thrown
    // exactly at the ship's corner falls straight down.
    void init() override;
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

private:
    orv::Animation* m_animation;
    orv::LoopPlayer* m_player;
};
