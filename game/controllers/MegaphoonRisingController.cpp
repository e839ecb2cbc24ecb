/*
 * Plays the rise sheet and watches for its end in update, which then hands over to the alarm. A
 * hit pause discards the sheet, so resume builds both sheet and player again and the rise starts
 * over.
 */
#include "game/controllers/MegaphoonRisingController.h"

#include "engine/render/Animation.h"
#include "engine/render/OneTimePlayer.h"
#include "engine/world/Entity.h"
#include "game/controllers/MegaphoonAlarmingController.h"
#include "game/controllers/MegaphoonHitController.h"
#include "game/controllers/MegaphoonSettings.h"

MegaphoonRisingController::MegaphoonRisingController() : m_animation(nullptr)
{
}

MegaphoonRisingController::~MegaphoonRisingController() = default;

void MegaphoonRisingController::init()
{
    resume();
}

void MegaphoonRisingController::resume()
{
    auto player = std::make_unique<orv::OneTimePlayer>();
    m_animation = new orv::Animation(MegaphoonSettings::text("RiseAnimation"), MegaphoonSettings::FrameWidth,
                                     MegaphoonSettings::FrameHeight, player.get());
    show(m_animation);
    // The player moves into the member after show, so an exception before this point frees the new
    // one.
    m_player = std::move(player);
}

void MegaphoonRisingController::update(float)
{
    if (m_animation->getPlayer()->isFinished()) {
        handOver(new MegaphoonAlarmingController);
    }
}

void MegaphoonRisingController::onCollision(Entity*, const Vector2&, const Vector2&, bool)
{
    // The pause's hit image replaces the sheet and deletes it, so m_animation must not be used
    // until resume has set it again.
    startHitPause(new MegaphoonHitController(this));
}

orv::Animation* MegaphoonRisingController::getAnimation() const
{
    return m_animation;
}
