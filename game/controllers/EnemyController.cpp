#include "game/controllers/EnemyController.h"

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
