/*
 * Runs the attack as one pass of a sheet that update polls. A hit moves control to a pause that
 * holds this object, so m_nutThrown survives it, while resume builds the sheet and its player
 * anew. The finished sheet ends the state through handOver.
 */
#include "game/controllers/CabrioletAttackController.h"

#include <memory>

#include "engine/render/OneTimePlayer.h"
#include "engine/world/Entity.h"
#include "game/controllers/CabrioletHitController.h"
#include "game/controllers/CabrioletVanishController.h"
#include "game/entities/EntityFactory.h"

namespace {

const float NutOffsetX = 10.0f;
const float NutOffsetY = 40.0f;

}

CabrioletAttackController::CabrioletAttackController()
    : m_animation(nullptr), m_player(nullptr), m_nutThrown(false)
{
}

CabrioletAttackController::~CabrioletAttackController()
{
    delete m_player;
}

void CabrioletAttackController::init()
{
    resume();
}

void CabrioletAttackController::resume()
{
    m_animation = showOnce("AttackAnimation", m_player);
}

void CabrioletAttackController::update(float)
{
    // The frame last drawn: the nut leaves in the update after frame 4 is first shown.
    if (m_player->getFrame() == ThrowFrame) {
        // Several updates can see frame 4, and a resumed sheet comes to it again; m_nutThrown
        // turns the repeats into no-ops.
        throwNut();
    }
    if (m_player->isFinished()) {
        // Deletes this controller, so it stays the last statement.
        handOver(new CabrioletVanishController);
    }
}

void CabrioletAttackController::onCollision(Entity* other, const Vector2&, const Vector2&, bool)
{
    if (other != nullptr) {
        startHitPause(new CabrioletHitController(this));
    }
}

void CabrioletAttackController::throwNut()
{
    if (m_nutThrown) {
        return;
    }
    std::unique_ptr<Entity> nut(EntityFactory::getInstance()->create("cabrioletNut"));
    nut->setX(m_entity->getX() + NutOffsetX);
    nut->setY(m_entity->getY() + NutOffsetY);
    nut->init();
    nut.release()->addToWorld();
    // Set last, so a throw cut short by an exception does not count.
    m_nutThrown = true;
}

bool CabrioletAttackController::isNutThrown() const
{
    return m_nutThrown;
}
