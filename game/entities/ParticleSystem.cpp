/*
 * Turns a few stored settings into particles. emit calls spawnParticle once per particle; that
 * method, which a derived emitter can override, draws the offsets and passes a new controller to
 * launch, which picks the speed, builds the particle and hands it to the entity manager. The
 * emitter keeps no pointer to its particles, so it may be gone before they are.
 */
#include "game/entities/ParticleSystem.h"

#include <cstdlib>

#include "engine/math/Vector2.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/ParticleController.h"
#include "game/entities/Particle.h"

ParticleSystem::ParticleSystem()
    : m_count(0), m_x(0.0f), m_y(0.0f), m_spreadX(0), m_spreadY(0), m_speedRange(0), m_minSpeed(0)
{
}

void ParticleSystem::setCount(int count)
{
    m_count = count;
}

void ParticleSystem::setX(float x)
{
    m_x = x;
}

void ParticleSystem::setY(float y)
{
    m_y = y;
}

void ParticleSystem::setSpreadX(int spread)
{
    m_spreadX = spread;
}

void ParticleSystem::setSpreadY(int spread)
{
    m_spreadY = spread;
}

void ParticleSystem::setSpeedRange(int range)
{
    m_speedRange = range;
}

void ParticleSystem::setMinSpeed(int speed)
{
    m_minSpeed = speed;
}

void ParticleSystem::emit()
{
    for (int i = 0; i < m_count; ++i) {
        spawnParticle();
    }
}

void ParticleSystem::spawnParticle()
{
    const int dx = centredOffset(m_spreadX);
    const int dy = centredOffset(m_spreadY);
    launch(new ParticleController(), dx, dy, 1);
}

// Spread 5 gives -2 to 2, an even spread of 10 gives -5 to 4, and 1 gives just 0.
int ParticleSystem::centredOffset(int spread)
{
    return std::rand() % spread - spread / 2;
}

void ParticleSystem::launch(Controller* controller, int dx, int dy, int lifetimeRange)
{
    const int speed = std::rand() % m_speedRange + m_minSpeed;
    Vector2 direction(static_cast<float>(dx), static_cast<float>(dy));
    // Both offsets 0 give no direction: such a particle stays where it was made.
    if (direction.length() > 0.0f) {
        direction.setLength(static_cast<float>(speed));
    }

    Particle* particle = new Particle();
    particle->setController(controller);
    particle->setPosition(Vector2(m_x, m_y));
    controller->setVelocity(direction);
    particle->setLifetimeRange(lifetimeRange);
    // init comes after the setters because it draws the lifetime from the range and starts the
    // controller.
    particle->init();
    EntityManager::getInstance()->add(particle, 0);
}
