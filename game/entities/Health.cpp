/*
 * Keeps the health and damage numbers and reports death to the owner through its alive flag.
 */
#include "game/entities/Health.h"

#include "engine/world/Entity.h"

Health::Health() : m_health(0.0f), m_damage(0.0f), m_owner(nullptr)
{
}

Health::~Health() = default;

void Health::takeDamage(float amount)
{
    m_health -= amount;
    // Exactly 0 counts as dead: 5 health minus 5 kills. setHealth() makes no such test.
    if (m_health <= 0.0f && m_owner) {
        m_owner->setAlive(false);
    }
}

float Health::getHealth() const
{
    return m_health;
}

void Health::setHealth(float health)
{
    m_health = health;
}

float Health::getDamage() const
{
    return m_damage;
}

void Health::setDamage(float damage)
{
    m_damage = damage;
}

void Health::setOwner(Entity* owner)
{
    m_owner = owner;
}

Entity* Health::getOwner()
{
    return m_owner;
}
