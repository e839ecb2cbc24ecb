#include "game/controllers/CabrioletAppearingController.h"

#include "engine/render/OneTimePlayer.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/Entity.h"
#include "game/controllers/CabrioletAttackController.h"

CabrioletAppearingController::CabrioletAppearingController()
    : m_animation(nullptr), m_animationPlayer(nullptr)
{
}

CabrioletAppearingController::~CabrioletAppearingController()
{
    delete m_animationPlayer;
}

void CabrioletAppearingController::init()
{
    m_animation = showOnce("AppearAnimation", m_animationPlayer);
}

void CabrioletAppearingController::update(float)
{
    if (!m_animationPlayer->isFinished()) {
        return;
    }
    // In the first cycle the cabriolet is still in the group from entering play; one entry
    // keeps every contact reported once.
    CollisionManager* collisions = CollisionManager::getInstance();
    collisions->removeFromAllGroups(m_entity);
    collisions->add(m_entity, "Enemy");
    handOver(new CabrioletAttackController);
}
