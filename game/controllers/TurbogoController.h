#pragma once

#include "game/controllers/EnemyController.h"

// The turbogo's first state: walks down the map at a fixed pace, then starts to transform once
// its walking time passes the delay.
class TurbogoController : public EnemyController {
public:
    TurbogoController();

    void update(float dt) override;
    // Starts the walk, then fills in the entity's health record.
    void init() override;
    // Makes the walk animation anew and restores the pace; walking time counts on.
    void resume() override;
    // Any contact starts a hit pause; a wall tile also ends the turbogo.
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

    float getElapsed() const;
    float getTransformDelay() const;

private:
    float m_elapsed;
    float m_transformDelay;
};
