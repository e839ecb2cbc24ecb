#pragma once

#include <string>

#include "engine/world/Entity.h"

namespace orv {
class Animation;
class OneTimePlayer;
}

// A picture that plays once over every other entity and then ends itself: one of nine explosion
// sheets, chosen at random, where an enemy dies. It adds itself to the top layer in init(),
// parked just off the screen until its caller places it, and joins no collision group.
class Explosion : public Entity {
public:
    Explosion();
    // Frees the player; the animation goes with the entity as its renderable.
    ~Explosion() override;
    Explosion(const Explosion&) = delete;
    Explosion& operator=(const Explosion&) = delete;

    void init() override;
    // Ends the entity once the animation has reached its last frame.
    void logic(float dt) override;

protected:
    // Plays the sheet once with frames of the given size, parks the entity and adds it to the
    // top layer.
    void start(const std::string& imageName, unsigned frameWidth, unsigned frameHeight);

    orv::Animation* m_animation;
    orv::OneTimePlayer* m_player;
};
