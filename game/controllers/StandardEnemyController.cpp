/*
 * Loads an enemy from the property set named at construction and moves it down. init calls resume
 * for speed and animation and then fills the health record; resume can run again on its own. A
 * collision starts the hit pause with a controller from a virtual method, so a subclass can swap
 * the pause alone.
 */
#include "game/controllers/StandardEnemyController.h"

#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Animation.h"
#include "engine/world/Entity.h"
#include "game/controllers/StandardEnemyHitController.h"
#include "game/entities/Health.h"

StandardEnemyController::StandardEnemyController() : StandardEnemyController("standard")
{
}

StandardEnemyController::StandardEnemyController(const std::string& setName) : m_setName(setName)
{
}

void StandardEnemyController::update(float dt)
{
    // Only the vertical part of the velocity counts; x stays as it is.
    m_entity->setY(m_entity->getY() + m_velocity.y * dt);
}

void StandardEnemyController::init()
{
    resume();
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet(m_setName);
    const float damage = NumberReader::real(set, "Damage");
    const float health = NumberReader::real(set, "Health");
    m_entity->getHealth()->setDamage(damage);
    m_entity->getHealth()->setHealth(health);
}

// Leaves damage and health alone, so resuming does not heal the enemy.
void StandardEnemyController::resume()
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet(m_setName);
    m_velocity.y = NumberReader::real(set, "Velocity");
    show(new orv::Animation(set.getValue("Animation")));
}

void StandardEnemyController::onCollision(Entity* other, const Vector2&, const Vector2&, bool)
{
    if (other != nullptr) {
        startHitPause(makeHitController());
    }
}

EnemyHitController* StandardEnemyController::makeHitController()
{
    return new StandardEnemyHitController(this);
}
