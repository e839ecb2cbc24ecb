/*
 * Aims once and then flies on without steering. The thrower places the nut, init turns the offset
 * to the player into a velocity, and update adds that velocity times dt to the position. Movement
 * of the player after init does not bend the course.
 */
#include "game/controllers/CabrioletNutController.h"

#include <string>

#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Animation.h"
#include "engine/render/LoopPlayer.h"
#include "engine/world/Entity.h"
#include "engine/world/EntityManager.h"
#include "game/entities/Health.h"

namespace {

const unsigned FrameSide = 20;

}

CabrioletNutController::CabrioletNutController() : m_animation(nullptr), m_player(nullptr)
{
}

CabrioletNutController::~CabrioletNutController()
{
    delete m_player;
}

void CabrioletNutController::init()
{
    const PropertySet& set = *PropertySetManager::getInstance()->getPropertySet("cabrioletNut");
    m_velocity = EntityManager::getInstance()->getPlayerPosition() - m_entity->getPosition();
    if (m_velocity.x == 0.0f && m_velocity.y == 0.0f) {
        // No direction to scale: straight down rather than a NaN position.
        m_velocity.set(0.0f, 1.0f);
    }
    // Keeps the direction and replaces the length: an offset of (30, 40) is 50 long, so a
    // "Velocity" of 100 makes it (60, 80).
    m_velocity.setLength(NumberReader::real(set, "Velocity"));

    m_player = new orv::LoopPlayer;
    m_animation = new orv::Animation(set.getValue("Animation"), FrameSide, FrameSide, m_player);
    m_entity->setRenderable(m_animation);

    Health* health = m_entity->getHealth();
    health->setDamage(NumberReader::real(set, "Damage"));
    health->setHealth(NumberReader::real(set, "Health"));
    m_entity->setCollisionRadius(NumberReader::real(set, "CollisionRadius"));
}

void CabrioletNutController::update(float dt)
{
    m_entity->setPosition(m_entity->getPosition() + m_velocity * dt);
}

void CabrioletNutController::onCollision(Entity*, const Vector2&, const Vector2&, bool)
{
    // The nut is marked and not deleted here, so this controller still exists when the call
    // returns.
    m_entity->setAlive(false);
}
