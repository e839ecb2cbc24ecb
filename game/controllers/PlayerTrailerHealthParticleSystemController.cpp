/*
 * Moves the particle by velocity times dt without drag or bounds; init creates its picture and
 * needs the entity to be set.
 */
#include "game/controllers/PlayerTrailerHealthParticleSystemController.h"

#include "engine/render/Sprite.h"
#include "engine/world/Entity.h"

void PlayerTrailerHealthParticleSystemController::update(float dt)
{
    Entity* particle = getEntity();
    particle->setPosition(particle->getPosition() + getVelocity() * dt);
}

void PlayerTrailerHealthParticleSystemController::init()
{
    getEntity()->setRenderable(new orv::Sprite("blueparticle.png"));
}
