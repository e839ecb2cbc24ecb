#pragma once

#include <vector>

#include "engine/world/Entity.h"

class PlayerChain;
class PlayerController;
class PlayerTrailerHealthParticleSystem;
class Timer;

namespace orv {
class Animation;
class PlayerCannonPlayer;
class PlayerShipPlayer;
}

// The ship the user steers: an animated hull with a cannon over it, pushed out of walls, killed
// when a wall crushes it against the bottom bound, and hurt at most once a second.
class Player : public Entity {
public:
    Player();
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool isPlayer() override;
    void init() override;
    void addToWorld() override;
    void logic(float dt) override;
    void renderOverlay() override;
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

    // The reaction to an accepted hit: a particle spray, then the other's damage.
    void hitBy(Entity* other);

    // A chain part that holds a pointer to this ship; it is told when the ship goes.
    void link(PlayerChain* chain);
    void unlink(PlayerChain* chain);

private:
    void pushOutOfWall(const Vector2& point, const Vector2& axis);

    PlayerController* m_playerController;
    orv::Animation* m_cannonAnimation;
    float m_maxHealth;
    Timer* m_hitTimer;
    Timer* m_smokeTimer;
    PlayerTrailerHealthParticleSystem* m_smokeEmitter;
    orv::PlayerShipPlayer* m_shipPlayer;
    orv::PlayerCannonPlayer* m_cannonPlayer;
    std::vector<PlayerChain*> m_linked;
};
