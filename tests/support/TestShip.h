#pragma once

#include "engine/world/Entity.h"
#include "game/entities/Health.h"
#include "support/Box.h"

// A 55 x 55 ship with its own health record.
class TestShip : public Entity {
public:
    TestShip()
    {
        m_record.setOwner(this);
        m_health = &m_record;
        setRenderable(new Box(55, 55));
    }
    ~TestShip() override { m_health = nullptr; }

private:
    Health m_record;
};
