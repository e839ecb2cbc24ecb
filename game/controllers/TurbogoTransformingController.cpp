/*
 * Plays the change from walking to running. resume() builds a one-time player with its animation,
 * and update() polls that player and hands over to the running controller when it is done. init()
 * must therefore run before the first update(), as m_player is null until then.
 */
#include "game/controllers/TurbogoTransformingController.h"

#include <string>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Animation.h"
#include "engine/render/OneTimePlayer.h"
#include "engine/world/Entity.h"
#include "game/controllers/TurbogoHitController.h"
#include "game/controllers/TurbogoRunningController.h"

namespace {

const unsigned kFrameSide = 40;

}

TurbogoTransformingController::TurbogoTransformingController() : m_animation(nullptr), m_player(nullptr)
{
}

TurbogoTransformingController::~TurbogoTransformingController()
{
    delete m_player;
}

void TurbogoTransformingController::init()
{
    resume();
}

void TurbogoTransformingController::resume()
{
    const std::string sheet =
        PropertySetManager::getInstance()->getPropertySet("turbogo")->getValue("TransformAnimation");
    orv::OneTimePlayer* player = new orv::OneTimePlayer;
    orv::Animation* animation = new orv::Animation(sheet, kFrameSide, kFrameSide, player);
    // The new animation is shown before the old player is deleted, so the picture on the entity
    // never refers to a freed player. On the first start m_player is null and the delete does
    // nothing.
    show(animation);
    // The previous transformation went with the hit image that replaced it.
    delete m_player;
    m_player = player;
    m_animation = animation;
}

void TurbogoTransformingController::update(float)
{
    if (m_player->isFinished()) {
        handOver(new TurbogoRunningController);
    }
}

void TurbogoTransformingController::onCollision(Entity* other, const Vector2&, const Vector2&, bool)
{
    if (other == nullptr) {
        m_entity->setAlive(false);
    }
    startHitPause(new TurbogoHitController(this));
}

orv::Animation* TurbogoTransformingController::getAnimation() const
{
    return m_animation;
}
