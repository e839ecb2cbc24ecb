#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Timer.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundCache.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/MegaphoonAlarmingController.h"
#include "game/controllers/MegaphoonController.h"
#include "game/controllers/MegaphoonHitController.h"
#include "game/controllers/MegaphoonRisingController.h"
#include "game/entities/Enemy.h"
#include "game/entities/EntityFactory.h"
#include "game/entities/Health.h"
#include "game/level/Level.h"
#include "platform/PerformanceCounter.h"
#include "support/HeadlessGame.h"
#include "tests/game/entities/EntityLayers.h"
#include "tests/game/entities/Toucher.h"

// The real game's data, pictures and sounds on the test clock; entities are driven here frame
// by frame instead of through the running screen, with no scroll.
class MegaphoonWorld : public ::testing::Test {
protected:
    static inline const Vector2 kNowhere{0.0f, 0.0f};

    void SetUp() override
    {
        m_game = std::make_unique<HeadlessGame>();
        Level::m_scrollSpeed = 0.0f;
        Level::m_scroll = 0.0f;
        MegaphoonAlarmingController::resetSpawnTimer();
        // Short, exact delays so that sums of dt meet them without rounding.
        setting("RiseDelay", "1");
        setting("SpawnEnemyDelay", "3");
    }

    void TearDown() override
    {
        CollisionManager::getInstance()->clear();
        EntityManager::getInstance()->clear();
        MegaphoonAlarmingController::resetSpawnTimer();
        m_game.reset();
    }

    static void setting(const std::string& key, const std::string& value)
    {
        PropertySetManager::getInstance()->getPropertySet("megaphoon")->setValue(key, value);
    }

    static Enemy* makeMegaphoon()
    {
        Enemy* megaphoon = static_cast<Enemy*>(EntityFactory::getInstance()->create("megaphoon"));
        megaphoon->init();
        megaphoon->addToWorld();
        return megaphoon;
    }

    // One frame: the clock moves by dt, every entity is updated with it, then drawn.
    static void step(float dt)
    {
        platform::PerformanceCounter::advanceSeconds(dt);
        EntityManager::getInstance()->update(dt);
        Renderer::getInstance()->beginScene();
        EntityManager::getInstance()->render();
        Renderer::getInstance()->endScene();
    }

    // Frames of 0.1 s until the megaphoon's controller is a C, at most maxFrames.
    template <class C>
    static bool stepUntil(Enemy* megaphoon, int maxFrames = 100)
    {
        for (int i = 0; i < maxFrames && dynamic_cast<C*>(megaphoon->getController()) == nullptr; ++i) {
            step(0.1f);
        }
        return dynamic_cast<C*>(megaphoon->getController()) != nullptr;
    }

    // A megaphoon that has just started to alarm and has not been updated in that state yet.
    static Enemy* makeAlarming()
    {
        Enemy* megaphoon = makeMegaphoon();
        EXPECT_TRUE(stepUntil<MegaphoonAlarmingController>(megaphoon));
        return megaphoon;
    }

    template <class C>
    static C* stateOf(Entity* entity)
    {
        return dynamic_cast<C*>(entity->getController());
    }

    static void hitByWall(Entity* megaphoon) { megaphoon->onCollision(nullptr, kNowhere, kNowhere, false); }

    static bool screaming()
    {
        Sound* scream = SoundCache::getInstance()->getSound("scream.wav");
        bool playing = false;
        scream->getChannel().isPlaying(&playing);
        return playing;
    }

    // Enemies in play other than megaphoons: the called-in ones.
    static std::vector<Entity*> calledIn()
    {
        std::vector<Entity*> found;
        for (Entity* entity : entityLayer(1)) {
            if (dynamic_cast<Enemy*>(entity) != nullptr && !isMegaphoonState(entity->getController())) {
                found.push_back(entity);
            }
        }
        return found;
    }

    static bool isMegaphoonState(Controller* controller)
    {
        return dynamic_cast<MegaphoonController*>(controller) != nullptr ||
               dynamic_cast<MegaphoonRisingController*>(controller) != nullptr ||
               dynamic_cast<MegaphoonAlarmingController*>(controller) != nullptr ||
               dynamic_cast<MegaphoonHitController*>(controller) != nullptr;
    }

    std::unique_ptr<HeadlessGame> m_game;
};
