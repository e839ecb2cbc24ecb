#include "game/controllers/EnemyController.h"

#include <memory>

#include "game/controllers/EnemyHitController.h"
#include "game/entities/Enemy.h"

Enemy* EnemyController::getEnemy()
{
    return static_cast<Enemy*>(m_entity);
}

void EnemyController::show(orv::Renderable* renderable)
{
    getEnemy()->replaceRenderable(renderable);
}

void EnemyController::startHitPause(EnemyHitController* hit)
{
    m_entity->setController(hit);
    hit->init();
}

void EnemyController::handOver(Controller* next)
{
    // Nothing refers to this controller once next is attached, whether or not next's init
    // succeeds.
    std::unique_ptr<Controller> handedOver(this);
    m_entity->setController(next);
    next->init();
}
