#pragma once

#include "game/controllers/CabrioletState.h"

namespace orv {
class Animation;
class OneTimePlayer;
}

// The cabriolet coming out: its appear sheet plays once, then it can be hit and attacks.
class CabrioletAppearingController : public CabrioletState {
public:
    CabrioletAppearingController();
    // Frees the animation's player; the enemy frees the animation.
    ~CabrioletAppearingController() override;

    void update(float dt) override;
    void init() override;

private:
    orv::Animation* m_animation;
    orv::OneTimePlayer* m_animationPlayer;
};
