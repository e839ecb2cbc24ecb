#pragma once

#include "game/controllers/EnemyHitController.h"

namespace orv {
class Animation;
class LoopPlayer;
}

// The turbogo's hit pause: a looped hit animation, plain when the walk was interrupted and
// horned when the transformation or the run was.
class TurbogoHitController : public EnemyHitController {
public:
    // Chooses and makes the animation by the exact class of the interrupted state.
    explicit TurbogoHitController(Controller* previous);
    // Frees the animation's player; the enemy frees the animation.
    ~TurbogoHitController() override;

    // Shows the hit animation.
    void init() override;

    orv::Animation* getAnimation() const;

private:
    orv::LoopPlayer* m_player;
    orv::Animation* m_animation;
};
