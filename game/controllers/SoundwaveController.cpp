/*
 * Sets up a wave from its property set, moves it, and swaps its animation for a still image once
 * the player reports the end. The animation uses the player, so the two are created together in
 * init and freed together at the swap. From then on update only moves the wave.
 */
#include "game/controllers/SoundwaveController.h"

#include <string>

#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Animation.h"
#include "engine/render/OneTimePlayer.h"
#include "engine/render/Sprite.h"
#include "engine/world/Entity.h"
#include "game/entities/Health.h"

namespace {

const unsigned FrameSide = 30;

}

SoundwaveController::SoundwaveController() : m_animation(nullptr), m_player(nullptr), m_staticShown(false)
{
}

SoundwaveController::~SoundwaveController()
{
    delete m_player;
}

void SoundwaveController::update(float dt)
{
    // The null test lets update run before init, when there is no player yet.
    if (!m_staticShown && m_player != nullptr && m_player->isFinished()) {
        const PropertySet* set = PropertySetManager::getInstance()->getPropertySet("soundwave");
        // The still image goes in first, so the entity no longer refers to the animation when it
        // is freed.
        m_entity->setRenderable(new orv::Sprite(set->getValue("StaticImage")));
        // The animation goes before the player it was built with.
        delete m_animation;
        m_animation = nullptr;
        delete m_player;
        m_player = nullptr;
        m_staticShown = true;
    }
    m_entity->setPosition(m_entity->getPosition() + m_velocity * dt);
}

void SoundwaveController::init()
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("soundwave");
    const float velocity = NumberReader::real(set, "Velocity");
    m_player = new orv::OneTimePlayer();
    m_animation = new orv::Animation(set.getValue("Image"), FrameSide, FrameSide, m_player);
    m_entity->setRenderable(m_animation);
    m_velocity = Vector2(0.0f, velocity);
    const float damage = NumberReader::real(set, "Damage");
    const float health = NumberReader::real(set, "Health");
    m_entity->getHealth()->setDamage(damage);
    m_entity->getHealth()->setHealth(health);
    m_entity->setCollisionRadius(NumberReader::real(set, "CollisionRadius"));
}

void SoundwaveController::onCollision(Entity* other, const Vector2&, const Vector2&, bool)
{
    // A collision without an entity is ignored, so the wave flies on.
    if (other != nullptr) {
        m_entity->setAlive(false);
    }
}

bool SoundwaveController::isStaticShown() const
{
    return m_staticShown;
}
