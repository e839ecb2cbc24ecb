/*
 * Gives projectiles their shared behaviour: a health record made at construction, a test against
 * the screen edges on each logic step, and a controller that takes over start-up and contacts.
 * Here init does not enter the shot into the world; addToWorld does.
 */
#include "game/entities/Shot.h"

#include "engine/render/Renderer.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/Controller.h"
#include "engine/world/EntityManager.h"
#include "game/entities/Health.h"

Shot::Shot()
{
    m_health = new Health();
    m_health->setOwner(this);
}

Shot::~Shot()
{
    delete m_health;
    // The base destructor still runs after this, so the inherited pointer is not left dangling.
    m_health = nullptr;
}

void Shot::init()
{
    if (m_controller) {
        m_controller->init();
    }
}

void Shot::addToWorld()
{
    CollisionManager::getInstance()->add(this, "EnemyShot");
    EntityManager::getInstance()->add(this, 0);
}

void Shot::logic(float)
{
    // The sizes are unsigned: negate them as floats.
    const float width = static_cast<float>(getWidth());
    const float height = static_cast<float>(getHeight());
    const Renderer* renderer = Renderer::getInstance();
    // The position is the top-left corner, so a shot 10 wide dies left of x = -10, not at it.
    if (m_position.x < -width || m_position.y < -height ||
        m_position.x > static_cast<float>(renderer->getWidth()) ||
        m_position.y > static_cast<float>(renderer->getHeight())) {
        setAlive(false);
    }
}

void Shot::onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce)
{
    if (m_controller) {
        m_controller->onCollision(other, point, axis, bounce);
    }
}
