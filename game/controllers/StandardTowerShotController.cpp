#include "game/controllers/StandardTowerShotController.h"

#include <cstdlib>
#include <string>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Sprite.h"
#include "engine/world/Entity.h"
#include "game/entities/Health.h"

namespace {

float number(const PropertySet& set, const std::string& key)
{
    return static_cast<float>(std::strtod(set.getValue(key).c_str(), nullptr));
}

}

void StandardTowerShotController::update(float dt)
{
    m_entity->setPosition(m_entity->getPosition() + m_velocity * dt);
}

void StandardTowerShotController::init()
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("standardtowershot");
    m_entity->setRenderable(new orv::Sprite(set.getValue("Image")));
    Health* health = m_entity->getHealth();
    health->setDamage(number(set, "Damage"));
    health->setHealth(number(set, "Health"));
    m_entity->setCollisionRadius(number(set, "CollisionRadius"));
}

void StandardTowerShotController::onCollision(Entity* other, const Vector2&, const Vector2&, bool)
{
    if (other) {
        m_entity->setAlive(false);
    }
}
