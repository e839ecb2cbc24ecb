/*
 * Works out how many smoke particles a loss of health is worth, and launches one per call, each
 * with a new controller.
 */
#include "game/entities/PlayerTrailerHealthParticleSystem.h"

#include <algorithm>

#include "engine/files/NumberReader.h"
#include "game/controllers/PlayerTrailerHealthParticleSystemController.h"

void PlayerTrailerHealthParticleSystem::spawnParticle()
{
    const int dx = centredOffset(m_spreadX);
    const int dy = centredOffset(m_spreadY);
    launch(new PlayerTrailerHealthParticleSystemController(), dx, dy, 1);
}

int PlayerTrailerHealthParticleSystem::smokeCount(float maximumHealth, float health)
{
    // Written as a negation so that a NaN maximum also gives 0.
    if (!(maximumHealth > 0.0f)) {
        return 0;
    }
    // With 30 of 40 left this is 10 / 40 * 100, so 25 particles.
    const float lost = (maximumHealth - health) / maximumHealth * 100.0f;
    return std::min(NumberReader::truncate(lost), 100);
}
