/*
 * Drives the turbogo's final run. init() only calls resume(), which loads speed and picture, and
 * update() then moves the entity by velocity times dt with no time limit; a contact leads into a
 * hit pause.
 */
#include "game/controllers/TurbogoRunningController.h"

#include <string>

#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Animation.h"
#include "engine/world/Entity.h"
#include "game/controllers/TurbogoHitController.h"

TurbogoRunningController::TurbogoRunningController() : m_runVelocity(0.0f), m_animation(nullptr)
{
}

void TurbogoRunningController::init()
{
    resume();
}

void TurbogoRunningController::resume()
{
    PropertySet* set = PropertySetManager::getInstance()->getPropertySet("turbogo");
    m_runVelocity = NumberReader::real(*set, "RunVelocity");
    // Only the y part is set, so x keeps whatever value it had.
    m_velocity.y = m_runVelocity;
    m_animation = new orv::Animation(set->getValue("RunAnimation"));
    show(m_animation);
}

void TurbogoRunningController::update(float dt)
{
    m_entity->setPosition(m_entity->getPosition() + m_velocity * dt);
}

void TurbogoRunningController::onCollision(Entity* other, const Vector2&, const Vector2&, bool)
{
    // A wall clears the alive flag, yet the hit pause is started in both cases.
    if (other == nullptr) {
        m_entity->setAlive(false);
    }
    startHitPause(new TurbogoHitController(this));
}

float TurbogoRunningController::getRunVelocity() const
{
    return m_runVelocity;
}

orv::Animation* TurbogoRunningController::getAnimation() const
{
    return m_animation;
}
