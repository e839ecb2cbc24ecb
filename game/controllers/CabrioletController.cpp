/*
 * Loads the enemy's values once in init, then polls the timer in update until the delay is over
 * and hands the enemy on.
 */
#include "game/controllers/CabrioletController.h"

#include "engine/world/Entity.h"
#include "game/controllers/CabrioletAppearingController.h"
#include "game/entities/Health.h"

CabrioletController::CabrioletController() : m_timer(), m_appearDelay(0.0f)
{
}

void CabrioletController::init()
{
    m_appearDelay = number("AppearDelay");
    Health* health = m_entity->getHealth();
    health->setDamage(number("Damage"));
    health->setHealth(number("Health"));
    m_entity->setCollisionRadius(number("CollisionRadius"));
}

void CabrioletController::update(float)
{
    if (m_timer.getElapsedSeconds() > m_appearDelay) {
        // This controller and its timer are gone after the call, so nothing may follow it.
        handOver(new CabrioletAppearingController);
    }
}

float CabrioletController::getAppearDelay() const
{
    return m_appearDelay;
}
