#pragma once

#include "engine/world/Controller.h"

// Moves a tower's shot at its velocity, on top of the scroll; the shot ends on the first
// entity it touches and flies through wall tiles. The firing tower sets the velocity.
class StandardTowerShotController : public Controller {
public:
    void update(float dt) override;
    // Sprite, health record and collision radius from the set "standardtowershot".
    void init() override;
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;
};
