/*
 * Shows one fixed picture, loaded at construction and kept for the controller's whole life.
 */
#include "game/controllers/StandardTowerHitController.h"

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Sprite.h"
#include "engine/world/Entity.h"

StandardTowerHitController::StandardTowerHitController()
    : m_sprite(new orv::Sprite(
          PropertySetManager::getInstance()->getPropertySet("standardtower")->getValue("HitImage")))
{
}

StandardTowerHitController::~StandardTowerHitController() = default;

// Does nothing, so the tower stays put and this controller does not end itself.
void StandardTowerHitController::update(float)
{
}

void StandardTowerHitController::init()
{
    // The sprite stays owned here, so it must not be shown after this controller is gone.
    m_entity->setRenderable(m_sprite.get());
}

orv::Sprite* StandardTowerHitController::getSprite() const
{
    return m_sprite.get();
}
