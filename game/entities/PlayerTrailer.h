#pragma once

#include "game/entities/PlayerChain.h"

class PlayerTrailerHealthParticleSystem;
class Timer;
class TrailerParticleSystem;

// The last part of the chain: it belongs to the ship's collision group, takes hits at most once
// a second, smokes as it loses health, puffs exhaust, and takes the ship along when it dies.
class PlayerTrailer : public PlayerChain {
public:
    PlayerTrailer();
    explicit PlayerTrailer(Entity* previous);
    ~PlayerTrailer() override;

    void setAlive(bool alive) override;
    // Enters the top layer and the group "Player" as its last steps, like a link.
    void init() override;
    void logic(float dt) override;
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

    // The ship that dies with the trailer.
    void setPlayer(Entity* player);
    void forgetPlayer(Player* player) override;

private:
    Entity* m_player;
    Timer* m_exhaustTimer;
    TrailerParticleSystem* m_exhaustEmitter;
    float m_maxHealth;
    Timer* m_smokeTimer;
    Timer* m_hitTimer;
    PlayerTrailerHealthParticleSystem* m_smokeEmitter;
    Player* m_playerShip;
};
