/*
 * Supplies just the picture for the pause; the timing, the hold on the interrupted attack and its
 * return come from EnemyHitController.
 */
#include "game/controllers/CabrioletHitController.h"

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Sprite.h"

CabrioletHitController::CabrioletHitController(Controller* previous) : EnemyHitController(previous)
{
}

void CabrioletHitController::init()
{
    const PropertySet* set = PropertySetManager::getInstance()->getPropertySet("cabriolet");
    show(new orv::Sprite(set->getValue("HitImage")));
}
