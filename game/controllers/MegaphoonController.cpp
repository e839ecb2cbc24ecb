/*
 * Adds up frame time while the lying sheet loops, then hands over to the rise. A fresh start and a
 * return from a hit pause share resume, which rebuilds the sheet and its player but leaves the
 * elapsed time alone.
 */
#include "game/controllers/MegaphoonController.h"

#include "engine/render/Animation.h"
#include "engine/render/LoopPlayer.h"
#include "game/controllers/MegaphoonHitController.h"
#include "game/controllers/MegaphoonRisingController.h"
#include "game/controllers/MegaphoonSettings.h"
#include "game/entities/Enemy.h"
#include "game/entities/Health.h"

MegaphoonController::MegaphoonController() : m_elapsed(0.0f), m_riseDelay(0.0f)
{
}

MegaphoonController::~MegaphoonController() = default;

void MegaphoonController::init()
{
    resume();
    // Set here and not in resume, so the end of a hit pause does not restore lost health.
    Health* health = m_entity->getHealth();
    health->setDamage(MegaphoonSettings::number("Damage"));
    health->setHealth(MegaphoonSettings::number("Health"));
}

void MegaphoonController::resume()
{
    m_velocity.y = MegaphoonSettings::number("Velocity");
    auto player = std::make_unique<orv::LoopPlayer>();
    show(new orv::Animation(MegaphoonSettings::text("Image"), MegaphoonSettings::FrameWidth,
                            MegaphoonSettings::FrameHeight, player.get()));
    // The sheet this player drove was replaced, and freed, when the pause began.
    m_player = std::move(player);
    m_riseDelay = MegaphoonSettings::number("RiseDelay");
}

void MegaphoonController::update(float dt)
{
    // A pause gets the updates in this state's place: with a delay of 2 seconds and a hit after
    // 1.5, slightly more than 0.5 seconds remain once it resumes.
    m_elapsed += dt;
    if (m_elapsed > m_riseDelay) {
        handOver(new MegaphoonRisingController);
    }
}

void MegaphoonController::onCollision(Entity*, const Vector2&, const Vector2&, bool)
{
    startHitPause(new MegaphoonHitController(this));
}

float MegaphoonController::getElapsed() const
{
    return m_elapsed;
}

float MegaphoonController::getRiseDelay() const
{
    return m_riseDelay;
}
