/*
 * Counts out the pause and returns the enemy to the controller it interrupted.
 */
#include "game/controllers/EnemyHitController.h"

#include "engine/world/Entity.h"

EnemyHitController::EnemyHitController(Controller* previous) : m_previous(previous), m_elapsed(0.0f)
{
}

EnemyHitController::~EnemyHitController()
{
    delete m_previous;
}

void EnemyHitController::update(float dt)
{
    // With a dt of 0.2 the sum goes 0.2, 0.4, 0.6, so the third update ends the pause.
    m_elapsed += dt;
    if (m_elapsed < PauseSeconds) {
        return;
    }
    Controller* previous = m_previous;
    // Cleared because the destructor would otherwise free the controller just given back.
    m_previous = nullptr;
    m_entity->setController(previous);
    previous->resume();
    delete this;
}

void EnemyHitController::resume()
{
}

void EnemyHitController::onCollision(Entity*, const Vector2&, const Vector2&, bool)
{
}

Controller* EnemyHitController::getPrevious()
{
    return m_previous;
}

float EnemyHitController::getElapsed() const
{
    return m_elapsed;
}
