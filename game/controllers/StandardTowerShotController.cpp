/*
 * Sets up and flies one shot. init() fills the entity from the property set, writing damage and
 * health into a record that must already exist, and update() then moves it in a straight line
 * until onCollision() clears its alive flag.
 */
#include "game/controllers/StandardTowerShotController.h"

#include <string>

#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Sprite.h"
#include "engine/world/Entity.h"
#include "game/entities/Health.h"

void StandardTowerShotController::update(float dt)
{
    m_entity->setPosition(m_entity->getPosition() + m_velocity * dt);
}

void StandardTowerShotController::init()
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("standardtowershot");
    m_entity->setRenderable(new orv::Sprite(set.getValue("Image")));
    Health* health = m_entity->getHealth();
    health->setDamage(NumberReader::real(set, "Damage"));
    health->setHealth(NumberReader::real(set, "Health"));
    m_entity->setCollisionRadius(NumberReader::real(set, "CollisionRadius"));
}

void StandardTowerShotController::onCollision(Entity* other, const Vector2&, const Vector2&, bool)
{
    // A null other stands for a wall tile, so only a real entity ends the shot.
    if (other) {
        m_entity->setAlive(false);
    }
}
