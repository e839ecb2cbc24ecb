#pragma once

#include "game/controllers/EnemyController.h"

namespace orv {
class Animation;
class OneTimePlayer;
}

// The turbogo standing still while its transformation plays once; then it runs.
class TurbogoTransformingController : public EnemyController {
public:
    TurbogoTransformingController();
    // Frees the player of the last transformation; the enemy frees the animation.
    ~TurbogoTransformingController() override;

    void update(float dt) override;
    void init() override;
    // Starts the transformation again from its first frame.
    void resume() override;
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

    orv::Animation* getAnimation() const;

private:
    orv::Animation* m_animation;
    orv::OneTimePlayer* m_player;
};
