#pragma once

#include "engine/math/Vector2.h"
#include "engine/world/Entity.h"

// The entity of every projectile. It owns its health record from construction, leaves the world
// once it is wholly off the screen, and hands every contact to its controller.
class Shot : public Entity {
public:
    Shot();
    // Frees the current health record; the entity part then frees controller and renderable.
    ~Shot() override;

    // Only the controller's init, which reads the kind's settings.
    void init() override;
    // Group "EnemyShot", then entity layer 0.
    void addToWorld() override;
    // Dies once wholly beyond any screen edge (strict tests).
    void logic(float dt) override;
    // Passes every contact, walls included, unchanged to the controller.
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;
};
