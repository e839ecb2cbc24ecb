#pragma once

#include "game/entities/Explosion.h"

// The small flash where an enemy is hit: a sheet of 10 x 10 frames played once.
class ShotEnemyHitExplosion : public Explosion {
public:
    ShotEnemyHitExplosion() = default;
    ~ShotEnemyHitExplosion() override = default;

    void init() override;
};
