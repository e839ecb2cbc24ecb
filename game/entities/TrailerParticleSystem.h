#pragma once

#include "game/entities/ParticleSystem.h"

// Exhaust: particles that never fly upwards and live one or two seconds.
class TrailerParticleSystem : public ParticleSystem {
public:
    void spawnParticle() override;
};
