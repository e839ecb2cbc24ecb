/*
 * Runs the particle's own controller and its age in logic, which needs init first: until then the
 * lifetime is 0 and the first frame of any length ends the particle. The controller is deleted
 * with it.
 */
#include "game/entities/Particle.h"

#include <cstdlib>

#include "engine/world/Controller.h"

Particle::Particle() : m_age(0.0f), m_lifetimeRange(2), m_lifetime(0.0f)
{
}

Particle::~Particle()
{
    Controller* controller = getController();
    setController(nullptr);
    delete controller;
}

void Particle::init()
{
    // Range 2 draws 1 or 2 seconds; a range of 0 would divide by zero.
    m_lifetime = static_cast<float>(std::rand() % m_lifetimeRange + 1);
    if (getController()) {
        getController()->init();
    }
}

void Particle::logic(float dt)
{
    // The controller has already moved the particle in this frame's update: particles travel
    // twice their velocity.
    if (getController()) {
        getController()->update(dt);
    }
    m_age += dt;
    if (m_age > m_lifetime) {
        setAlive(false);
    }
}

void Particle::setLifetimeRange(int range)
{
    m_lifetimeRange = range;
}

float Particle::getLifetime() const
{
    return m_lifetime;
}

float Particle::getAge() const
{
    return m_age;
}
