#pragma once

#include "game/controllers/CabrioletState.h"

namespace orv {
class Animation;
class OneTimePlayer;
}

// The cabriolet vanishing: once frame 7 of its sheet has been shown it leaves every group,
// shows nothing and waits again.
class CabrioletVanishController : public CabrioletState {
public:
    static constexpr unsigned GoneFrame = 7;

    CabrioletVanishController();
    // Frees the animation's player; the enemy frees the animation.
    ~CabrioletVanishController() override;

    void update(float dt) override;
    void init() override;

private:
    orv::Animation* m_animation;
    orv::OneTimePlayer* m_player;
};
