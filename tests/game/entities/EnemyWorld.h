#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/world/CollisionManager.h"
#include "engine/world/Entity.h"
#include "engine/world/EntityManager.h"
#include "game/entities/Enemy.h"
#include "game/entities/EntityFactory.h"
#include "game/entities/Health.h"
#include "game/level/Level.h"
#include "platform/PerformanceCounter.h"
#include "support/HeadlessGame.h"
#include "tests/game/entities/EntityLayers.h"

// The real device, settings, pictures and sounds of a headless game, on the test clock, in a
// world with no scroll; the game itself stays on its splash screen.
class EnemyWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_game = std::make_unique<HeadlessGame>();
        Level::m_scrollSpeed = 0.0f;
        Level::m_scroll = 0.0f;
    }

    void TearDown() override
    {
        CollisionManager::getInstance()->clear();
        EntityManager::getInstance()->clear();
        m_game.reset();
    }

    // An entity of the type, initialised, in the world at the given top-left corner.
    template <class E = Entity>
    static E* spawn(const std::string& type, float x, float y)
    {
        Entity* entity = EntityFactory::getInstance()->create(type);
        entity->init();
        entity->addToWorld();
        entity->setX(x);
        entity->setY(y);
        return static_cast<E*>(entity);
    }

    // One world update of dt and the removal of the dead, as a frame of play does.
    static void step(float dt)
    {
        EntityManager::getInstance()->update(dt);
        EntityManager::getInstance()->removeDead();
    }

    static void touch(Entity* enemy, Entity* other)
    {
        enemy->onCollision(other, Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), false);
    }

    static void advance(double seconds) { platform::PerformanceCounter::advanceSeconds(seconds); }

    static bool inPlay(const Entity* entity, std::size_t layer)
    {
        for (Entity* candidate : entityLayer(layer)) {
            if (candidate == entity) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<HeadlessGame> m_game;
};
