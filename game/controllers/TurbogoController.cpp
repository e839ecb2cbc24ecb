/*
 * Runs the walking stage of the turbogo and decides when it ends. update() adds up walking time in
 * m_elapsed and hands over to the transforming controller, while a contact passes control to a hit
 * pause built around this object. resume() is the shared entry point for the first start and for a
 * later return to the walk.
 */
#include "game/controllers/TurbogoController.h"

#include <string>

#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Animation.h"
#include "engine/world/Entity.h"
#include "game/controllers/TurbogoHitController.h"
#include "game/controllers/TurbogoTransformingController.h"
#include "game/entities/Health.h"

namespace {

const float kWalkVelocity = 10.0f;

std::string setting(const std::string& key)
{
    return PropertySetManager::getInstance()->getPropertySet("turbogo")->getValue(key);
}

float number(const std::string& key)
{
    return NumberReader::real(*PropertySetManager::getInstance()->getPropertySet("turbogo"), key);
}

}

TurbogoController::TurbogoController() : m_elapsed(0.0f), m_transformDelay(0.0f)
{
}

void TurbogoController::init()
{
    // Health is filled in here and not in resume(), so a walk that is taken up again keeps the
    // damage already suffered.
    resume();
    Health* health = m_entity->getHealth();
    health->setDamage(number("Damage"));
    health->setHealth(number("Health"));
}

void TurbogoController::resume()
{
    // "Velocity" must be present, but the walk always goes at the fixed pace.
    m_velocity.y = number("Velocity");
    show(new orv::Animation(setting("Animation")));
    m_transformDelay = number("TransformDelay");
    m_velocity = Vector2(0.0f, kWalkVelocity);
}

void TurbogoController::update(float dt)
{
    m_elapsed += dt;
    m_entity->setPosition(m_entity->getPosition() + m_velocity * dt);
    // The comparison is strict: with a delay of 2 and steps of 0.5 the walk goes on at 2.0 and
    // ends at 2.5. The hand-over comes last, so no member is used after it.
    if (m_elapsed > m_transformDelay) {
        handOver(new TurbogoTransformingController);
    }
}

void TurbogoController::onCollision(Entity* other, const Vector2&, const Vector2&, bool)
{
    if (other == nullptr) {
        m_entity->setAlive(false);
    }
    startHitPause(new TurbogoHitController(this));
}

float TurbogoController::getElapsed() const
{
    return m_elapsed;
}

float TurbogoController::getTransformDelay() const
{
    return m_transformDelay;
}
