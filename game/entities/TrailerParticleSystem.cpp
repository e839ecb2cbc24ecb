#include "game/entities/TrailerParticleSystem.h"

#include <cstdlib>

#include "game/controllers/ParticleController.h"

void TrailerParticleSystem::spawnParticle()
{
    const int dx = centredOffset(m_spreadX);
    // rand() is never negative, so the remainder runs from 0 to spreadY - 1: downwards only.
    const int dy = std::rand() % -m_spreadY;
    launch(new ParticleController(), dx, dy, 2);
}
