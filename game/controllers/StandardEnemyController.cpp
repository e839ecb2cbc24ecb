#include "game/controllers/StandardEnemyController.h"

#include <cstdlib>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Animation.h"
#include "engine/world/Entity.h"
#include "game/controllers/StandardEnemyHitController.h"
#include "game/entities/Health.h"

namespace {

float number(const PropertySet& set, const std::string& key)
{
    return static_cast<float>(std::strtod(set.getValue(key).c_str(), nullptr));
}

}

StandardEnemyController::StandardEnemyController() : StandardEnemyController("standard")
{
}

StandardEnemyController::StandardEnemyController(const std::string& setName) : m_setName(setName)
{
}

void StandardEnemyController::update(float dt)
{
    m_entity->setY(m_entity->getY() + m_velocity.y * dt);
}

void StandardEnemyController::init()
{
    resume();
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet(m_setName);
    const float damage = number(set, "Damage");
    const float health = number(set, "Health");
    m_entity->getHealth()->setDamage(damage);
    m_entity->getHealth()->setHealth(health);
}

void StandardEnemyController::resume()
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet(m_setName);
    m_velocity.y = number(set, "Velocity");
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
