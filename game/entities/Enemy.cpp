/*
 * Holds what enemies have in common and leaves movement and looks to the attached controller. The
 * world calls logic() and onCollision(): the first stores the frame time, the second turns a
 * contact into a flash, a controller call and damage scaled by that time. Death is detected
 * through the alive flag, which the health record clears. A controller must be attached before
 * init().
 */
#include "game/entities/Enemy.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/Timer.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Renderable.h"
#include "engine/render/Screen.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundCache.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/Controller.h"
#include "engine/world/EntityManager.h"
#include "game/entities/EntityFactory.h"
#include "game/entities/Health.h"

namespace {

const float EnemyRadius = 20.0f;
const double HitExplosionSpacing = 0.5;
const char* const DeathSoundKeys[] = {"SoundSplatt1", "SoundSplatt2", "SoundSplatt3", "SoundSplatt4"};

}

Enemy::Enemy() : m_hitExplosionTimer(new Timer()), m_deathSounds(), m_lastDt(0.0f)
{
}

Enemy::~Enemy()
{
    delete m_renderable;
    // Detaching leaves no pointer to the freed renderable for the base destructor to find.
    setRenderable(nullptr);
    delete m_hitExplosionTimer;
    delete m_health;
    m_health = nullptr;
}

void Enemy::init()
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("Enemy");
    for (const char* key : DeathSoundKeys) {
        m_deathSounds.push_back(SoundCache::getInstance()->getSound(set.getValue(key)));
    }
    Health* record = new Health();
    record->setOwner(this);
    delete m_health;
    // The record must be in place before the controller's init(), which writes health and damage
    // into it.
    m_health = record;
    setCollisionRadius(EnemyRadius);
    m_controller->init();
}

void Enemy::addToWorld()
{
    EntityManager::getInstance()->add(this, 1);
    CollisionManager::getInstance()->add(this, "Enemy");
}

void Enemy::logic(float dt)
{
    // y grows downwards, so a larger value lies below the screen.
    if (getY() > static_cast<float>(Screen::Height)) {
        setAlive(false);
    }
    m_lastDt = dt;
}

void Enemy::onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce)
{
    if (other == nullptr) {
        m_controller->onCollision(other, point, axis, bounce);
        return;
    }
    spawnHitExplosion();
    if (other->getHealth() != nullptr) {
        // The controller is told before the damage is taken, so it still sees the health from
        // before this contact.
        m_controller->onCollision(other, point, axis, bounce);
        applyDamage(other);
    }
}

void Enemy::spawnHitExplosion()
{
    if (m_hitExplosionTimer->getElapsedSeconds() < HitExplosionSpacing) {
        return;
    }
    // Held until its init has put it into the world.
    std::unique_ptr<Entity> made(EntityFactory::getInstance()->create("shotenemyhitexplosion"));
    made->init();
    Entity* flash = made.release();
    const Vector2 centre = getCenter();
    // init() parks the flash elsewhere, so it can only be placed afterwards.
    flash->setX(centre.x);
    flash->setY(centre.y);
    m_hitExplosionTimer->reset();
}

void Enemy::applyDamage(Entity* other)
{
    // Damage is a rate: 50 with a frame of 0.02 s costs 1 health. Before the first logic() call
    // m_lastDt is 0 and a contact costs nothing.
    m_health->takeDamage(other->getHealth()->getDamage() * m_lastDt);
    if (isAlive()) {
        return;
    }
    const unsigned index = static_cast<unsigned>(std::rand()) % m_deathSounds.size();
    m_deathSounds[index]->play(false);

    std::unique_ptr<Entity> made(EntityFactory::getInstance()->create("explosion"));
    made->init();
    Entity* explosion = made.release();
    const Vector2 centre = getCenter();
    // Half the size is taken off to centre the picture: at a width of 50 and a centre of x = 100
    // the left edge goes to 75.
    explosion->setX(centre.x - static_cast<float>(explosion->getWidth() / 2));
    explosion->setY(centre.y - static_cast<float>(explosion->getHeight() / 2));
}

void Enemy::replaceRenderable(orv::Renderable* renderable)
{
    orv::Renderable* replaced = m_renderable;
    // The new renderable is set before the old one is deleted, so the entity never points at freed
    // memory. Passing the current one again deletes nothing.
    setRenderable(renderable);
    if (replaced != renderable) {
        delete replaced;
    }
}
