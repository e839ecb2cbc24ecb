/*
 * Raises the upward speed, moves with the new velocity, and marks the entity dead once its bottom
 * edge is above y = 0.
 */
#include "game/controllers/MoveUpController.h"

#include "engine/world/Entity.h"

void MoveUpController::update(float dt)
{
    m_velocity = Vector2(m_velocity.x, m_velocity.y - m_acceleration * dt);
    m_entity->setPosition(m_entity->getPosition() + m_velocity * dt);
    if (m_entity->getY() + static_cast<float>(m_entity->getHeight()) < 0.0f) {
        m_entity->setAlive(false);
    }
}
