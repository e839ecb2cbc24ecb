#pragma once

#include "game/controllers/EnemyController.h"

namespace orv {
class Animation;
}

// The turbogo's last state: runs down the map until it ends.
class TurbogoRunningController : public EnemyController {
public:
    TurbogoRunningController();

    void update(float dt) override;
    void init() override;
    // Reads the run's speed and animation again.
    void resume() override;
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

    float getRunVelocity() const;
    orv::Animation* getAnimation() const;

private:
    float m_runVelocity;
    orv::Animation* m_animation;
};
