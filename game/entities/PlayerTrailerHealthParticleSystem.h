#pragma once

#include "game/entities/ParticleSystem.h"

// Damage smoke of the ship and the trailer: blue particles that live one second.
class PlayerTrailerHealthParticleSystem : public ParticleSystem {
public:
    void spawnParticle() override;

    // Particles in one burst: the percentage of the maximum health that is lost, truncated,
    // at most 100 (all of it, as for a ship already dead). A maximum of 0 or less gives none.
    static int smokeCount(float maximumHealth, float health);
};
