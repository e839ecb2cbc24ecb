#pragma once

#include "engine/world/Entity.h"
#include "game/entities/Health.h"

// Something that touches the ship with a health record of its own.
class Toucher : public Entity {
public:
    explicit Toucher(float damage, float health = 10.0f)
    {
        m_record.setOwner(this);
        m_record.setDamage(damage);
        m_record.setHealth(health);
        m_health = &m_record;
    }
    ~Toucher() override { m_health = nullptr; }

private:
    Health m_record;
};
