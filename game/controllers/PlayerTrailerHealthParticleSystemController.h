#pragma once

#include "engine/world/Controller.h"

// Moves a particle in a straight line and gives it the picture "blueparticle.png".
class PlayerTrailerHealthParticleSystemController : public Controller {
public:
    void update(float dt) override;
    void init() override;
};
