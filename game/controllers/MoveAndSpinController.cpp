/*
 * Each update speeds the entity up, moves it with the new velocity, then marks it dead once its
 * box lies wholly past a screen edge.
 */
#include "game/controllers/MoveAndSpinController.h"

#include "engine/render/Renderer.h"
#include "engine/world/Entity.h"

void MoveAndSpinController::update(float dt)
{
    // A velocity slowed to a standstill has no direction left to speed up along.
    if (m_velocity.lengthSquared() > 0.0f) {
        // Adding along the unit direction changes only the length: (3, 4) with acceleration 10 and
        // dt 0.1 gains 1 and becomes (3.6, 4.8).
        Vector2 direction = m_velocity;
        direction.normalize();
        m_velocity = m_velocity + direction * (m_acceleration * dt);
    }
    m_entity->setPosition(m_entity->getPosition() + m_velocity * dt);

    const float x = m_entity->getX();
    const float y = m_entity->getY();
    const float width = static_cast<float>(m_entity->getWidth());
    const float height = static_cast<float>(m_entity->getHeight());
    const Renderer* renderer = Renderer::getInstance();
    if (y + height < 0.0f || y > static_cast<float>(renderer->getHeight()) || x + width < 0.0f ||
        x > static_cast<float>(renderer->getWidth())) {
        m_entity->setAlive(false);
    }
}
