/*
 * Sets up a piece of scenery in init alone; update stays empty.
 */
#include "game/controllers/CabrioletTreeController.h"

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Sprite.h"
#include "engine/world/Entity.h"
#include "engine/world/EntityManager.h"

void CabrioletTreeController::update(float)
{
}

void CabrioletTreeController::init()
{
    const PropertySet* set = PropertySetManager::getInstance()->getPropertySet("cabriolet");
    m_entity->setRenderable(new orv::Sprite(set->getValue("TreeImage")));
    // Comes after the image lookup, so a lookup that throws keeps an unfinished tree out of the
    // world.
    EntityManager::getInstance()->add(m_entity, 0);
}
