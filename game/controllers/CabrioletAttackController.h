#pragma once

#include "game/controllers/CabrioletState.h"

namespace orv {
class Animation;
class OneTimePlayer;
}

// The cabriolet attacking: its attack sheet plays once and a nut leaves at frame 4, then it
// vanishes. A hit by an entity pauses it; the pause gives it back through resume(), which
// plays the sheet again from its first frame. One nut per attacking state, hits or not.
class CabrioletAttackController : public CabrioletState {
public:
    static constexpr unsigned ThrowFrame = 4;

    CabrioletAttackController();
    // Frees the latest animation's player; the enemy frees the animation.
    ~CabrioletAttackController() override;

    void update(float dt) override;
    void init() override;
    void resume() override;
    // An entity starts the hit pause; wall tiles do nothing.
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

    // A nut at (x + 10, y + 40) of the cabriolet, aimed from there; only the first call throws.
    void throwNut();
    bool isNutThrown() const;

private:
    orv::Animation* m_animation;
    orv::OneTimePlayer* m_player;
    bool m_nutThrown;
};
