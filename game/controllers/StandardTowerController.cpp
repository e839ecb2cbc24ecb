/*
 * Runs a cycle of two states. While waiting, update compares the timer with the fire delay; while
 * firing, it waits for the one-time player to finish, then returns to the idle animation and
 * creates the shot. The animation's length adds to the delay: 3 seconds of delay and 1 of
 * animation give a shot about every 4 seconds. The constructor loads both animations, and init
 * shows the idle one and starts the wait.
 */
#include "game/controllers/StandardTowerController.h"

#include <string>

#include "engine/app/Timer.h"
#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Animation.h"
#include "engine/render/LoopPlayer.h"
#include "engine/render/OneTimePlayer.h"
#include "engine/world/Entity.h"
#include "game/entities/EntityFactory.h"

namespace {

constexpr unsigned kFrameWidth = 120;
constexpr unsigned kFrameHeight = 80;
constexpr float kShotOffsetX = 40.0f;
constexpr float kShotOffsetY = 55.0f;

}

StandardTowerController::StandardTowerController()
    : m_fireDelay(3.0f), m_fireTimer(new Timer()), m_state(kWaiting)
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("standardtower");
    // The animation gets a raw pointer to its player. The class declares the players before the
    // animations, so the animations are destroyed first.
    m_idlePlayer.reset(new orv::LoopPlayer());
    m_idleAnimation.reset(new orv::Animation(set.getValue("Image"), kFrameWidth, kFrameHeight, m_idlePlayer.get()));
    m_fireDelay = NumberReader::real(set, "FireDelay");
    m_firePlayer.reset(new orv::OneTimePlayer());
    m_fireAnimation.reset(
        new orv::Animation(set.getValue("FireAnimation"), kFrameWidth, kFrameHeight, m_firePlayer.get()));
}

// Defined here because the unique_ptr members need the full types, which the header only declares.
StandardTowerController::~StandardTowerController() = default;

void StandardTowerController::update(float)
{
    if (m_state == kWaiting) {
        if (m_fireTimer->getElapsedSeconds() > m_fireDelay) {
            // The entity gets a plain pointer while the unique_ptr keeps ownership, so the
            // animation can be shown again in the next cycle.
            m_entity->setRenderable(m_fireAnimation.get());
            m_state = kFiring;
        }
    } else if (m_state == kFiring) {
        if (m_firePlayer->isFinished()) {
            // Without the rewind the player would still report the end in the next cycle, and the
            // shot would come without the animation.
            m_firePlayer->setFinished(false);
            m_firePlayer->setFrame(0);
            m_entity->setRenderable(m_idleAnimation.get());
            m_state = kWaiting;
            // The delay counts from the end of the fire animation, not from its start.
            m_fireTimer->reset();
            fireShot();
        }
    }
}

void StandardTowerController::init()
{
    m_entity->setRenderable(m_idleAnimation.get());
    m_state = kWaiting;
    m_fireTimer->reset();
}

void StandardTowerController::fireShot()
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("standardtowershot");
    const float velocity = NumberReader::real(set, "Velocity");
    // The unique_ptr frees the shot if init throws; after release it is no longer owned here.
    std::unique_ptr<Entity> made(EntityFactory::getInstance()->create("standardTowerShot"));
    made->init();
    Entity* shot = made.release();
    shot->addToWorld();
    shot->setX(m_entity->getX() + kShotOffsetX);
    shot->setY(m_entity->getY() + kShotOffsetY);
    // Set after init, so this velocity replaces one that init may have given.
    shot->getController()->setVelocity(Vector2(0.0f, velocity));
}

int StandardTowerController::getState() const
{
    return m_state;
}

float StandardTowerController::getFireDelay() const
{
    return m_fireDelay;
}

orv::Animation* StandardTowerController::getIdleAnimation() const
{
    return m_idleAnimation.get();
}

orv::Animation* StandardTowerController::getFireAnimation() const
{
    return m_fireAnimation.get();
}
