/*
 * Plays the vanish sheet up to a given frame, then takes the enemy out of collisions and off the
 * screen before the waiting state starts the cycle again.
 */
#include "game/controllers/CabrioletVanishController.h"

#include "engine/render/OneTimePlayer.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/Entity.h"
#include "game/controllers/CabrioletController.h"

CabrioletVanishController::CabrioletVanishController() : m_animation(nullptr), m_player(nullptr)
{
}

CabrioletVanishController::~CabrioletVanishController()
{
    delete m_player;
}

void CabrioletVanishController::init()
{
    m_animation = showOnce("VanishAnimation", m_player);
}

void CabrioletVanishController::update(float)
{
    // Compares with less-than, so a frame number that jumps past 7 still ends the state.
    if (m_player->getFrame() < GoneFrame) {
        return;
    }
    CollisionManager::getInstance()->removeFromAllGroups(m_entity);
    show(nullptr);
    handOver(new CabrioletController);
}
