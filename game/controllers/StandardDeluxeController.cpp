/*
 * Adds random firing to the standard enemy's fall: each update moves the enemy first, so a wave
 * starts from its new position.
 */
#include "game/controllers/StandardDeluxeController.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/world/Entity.h"
#include "game/controllers/StandardDeluxeHitController.h"
#include "game/entities/EntityFactory.h"

namespace {

const int FireRange = 200;
const int FireBelow = 2;
const float WaveDrop = 50.0f;

}

StandardDeluxeController::StandardDeluxeController() : StandardEnemyController("standardDeluxe")
{
}

void StandardDeluxeController::update(float dt)
{
    StandardEnemyController::update(dt);
    // The remainder runs from 0 to 199 and two of the values fire, whatever dt is.
    if (std::rand() % FireRange < FireBelow) {
        fireSoundwave();
    }
}

void StandardDeluxeController::fireSoundwave()
{
    std::unique_ptr<Entity> wave(EntityFactory::getInstance()->create("soundwave"));
    wave->init();
    const float centreX = m_entity->getCenter().x;
    // Rounding half the width down gives a whole-pixel shift: a width of 31 moves the wave 15 to
    // the left.
    wave->setX(centreX - std::floor(static_cast<float>(wave->getWidth()) / 2.0f));
    wave->setY(m_entity->getY() + WaveDrop);
    // Until this release the unique_ptr frees the wave if init throws.
    wave.release()->addToWorld();
}

EnemyHitController* StandardDeluxeController::makeHitController()
{
    return new StandardDeluxeHitController(this);
}
