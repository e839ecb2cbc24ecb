/*
 * Runs a tower that alternates between a firing controller and a hit controller. init installs the
 * first; contact with an entity installs the second and restarts the timer, and logic switches
 * back once the delay has run out. The unique_ptr members keep both controllers alive while the
 * entity base holds whichever is installed.
 */
#include "game/entities/StandardTower.h"

#include <memory>
#include <string>

#include "engine/app/Timer.h"
#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/StandardTowerController.h"
#include "game/controllers/StandardTowerHitController.h"
#include "game/entities/EntityFactory.h"
#include "game/entities/Health.h"

StandardTower::StandardTower()
    : m_hitController(new StandardTowerHitController()),
      m_towerController(new StandardTowerController()),
      m_hitTimer(new Timer()),
      m_hitDelay(0.0f)
{
}

StandardTower::~StandardTower()
{
    // The entity base frees the controller and renderable it still holds, and its destructor runs
    // after the members are gone. Without these two calls it would delete them a second time.
    setController(nullptr);
    setRenderable(nullptr);
}

void StandardTower::init()
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("standardtower");
    m_hitDelay = NumberReader::real(set, "HitDelay");
    setController(m_towerController.get());
    Enemy::init();
    setCollisionRadius(NumberReader::real(set, "CollisionRadius"));
    m_health->setHealth(NumberReader::real(set, "Health"));
    m_health->setDamage(NumberReader::real(set, "DamageInflict"));
}

void StandardTower::addToWorld()
{
    EntityManager::getInstance()->add(this, 0);
    CollisionManager::getInstance()->add(this, "Enemy");
}

// The enemy part remembers dt for the damage rate and ends a tower past the bottom of the
// screen, without explosion or stump.
void StandardTower::logic(float dt)
{
    Enemy::logic(dt);
    if (getController() == m_hitController.get() && m_hitTimer->getElapsedSeconds() > m_hitDelay) {
        setController(m_towerController.get());
        // The controller that takes over is initialised at each switch, as onCollision does for
        // the hit controller.
        m_towerController->init();
        m_hitTimer->reset();
    }
}

void StandardTower::onCollision(Entity* other, const Vector2&, const Vector2&, bool)
{
    if (other == nullptr) {
        return;
    }
    setController(m_hitController.get());
    m_hitTimer->reset();
    m_hitController->init();
    spawnHitExplosion();
    // An entity without a health record still causes the pause and the explosion, but no damage
    // and so no stump.
    if (other->getHealth()) {
        applyDamage(other);
        if (!isAlive()) {
            spawnStump();
        }
    }
}

void StandardTower::spawnStump()
{
    // Held by a unique_ptr so that the stump is freed if init throws; release then hands it to the
    // entity manager.
    std::unique_ptr<Entity> stump(EntityFactory::getInstance()->create("stump"));
    stump->init();
    stump->setPosition(getPosition());
    EntityManager::getInstance()->add(stump.release(), 0);
}

StandardTowerController* StandardTower::getTowerController() const
{
    return m_towerController.get();
}

StandardTowerHitController* StandardTower::getHitController() const
{
    return m_hitController.get();
}

float StandardTower::getHitDelay() const
{
    return m_hitDelay;
}
