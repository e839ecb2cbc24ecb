/*
 * Adds velocity times dt to the position; the velocity is never changed here, and no bound ends
 * the particle.
 */
#include "game/controllers/ParticleController.h"

#include "engine/render/Sprite.h"
#include "engine/world/Entity.h"

void ParticleController::update(float dt)
{
    Entity* particle = getEntity();
    particle->setPosition(particle->getPosition() + getVelocity() * dt);
}

void ParticleController::init()
{
    getEntity()->setRenderable(new orv::Sprite("particle.png"));
}
