#pragma once

#include "engine/world/Controller.h"

namespace orv {
class Animation;
class OneTimePlayer;
}

// Drives the deluxe enemy's sound wave: it falls at its own speed, plays its animation once and
// then shows a still image, passes through walls and ends on touching an entity.
class SoundwaveController : public Controller {
public:
    SoundwaveController();
    // Frees the player; the animation, while still shown, goes with the entity.
    ~SoundwaveController() override;

    // Moves by the velocity; once the animation has played, shows "StaticImage" instead.
    void update(float dt) override;
    // Animation, velocity, damage, health and radius from the set "soundwave".
    void init() override;
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

    bool isStaticShown() const;

private:
    orv::Animation* m_animation;
    orv::OneTimePlayer* m_player;
    bool m_staticShown;
};
