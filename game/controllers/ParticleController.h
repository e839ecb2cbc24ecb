#pragma once

#include "engine/world/Controller.h"

// Moves a particle in a straight line and gives it the picture "particle.png".
class ParticleController : public Controller {
public:
    void update(float dt) override;
    void init() override;
};
