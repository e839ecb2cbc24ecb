/*
 * Shows the hit picture of the named property set and restarts the elapsed time; the timing itself
 * is left to the base class.
 */
#include "game/controllers/StandardEnemyHitController.h"

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Sprite.h"

StandardEnemyHitController::StandardEnemyHitController(Controller* previous)
    : StandardEnemyHitController(previous, "standard")
{
}

StandardEnemyHitController::StandardEnemyHitController(Controller* previous, const std::string& setName)
    : EnemyHitController(previous), m_setName(setName)
{
}

void StandardEnemyHitController::init()
{
    const PropertySet* set = PropertySetManager::getInstance()->getPropertySet(m_setName);
    show(new orv::Sprite(set->getValue("HitImage")));
    // Starting from zero keeps time from an earlier pause out of this one.
    m_elapsed = 0.0f;
}
