#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Timer.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundCache.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/MegaphoonAlarmingController.h"
#include "game/controllers/MegaphoonController.h"
#include "game/controllers/MegaphoonHitController.h"
#include "game/controllers/MegaphoonRisingController.h"
#include "game/entities/Enemy.h"
#include "game/entities/EntityFactory.h"
#include "game/entities/Health.h"
#include "support/EntityLayers.h"
#include "support/HeadlessWorld.h"
#include "tests/game/entities/Toucher.h"

// The real game's data, pictures and sounds on the test clock; entities are driven here frame
// by frame instead of through the running screen, with no scroll.
class MegaphoonWorld : public HeadlessWorld {
protected:
    static inline const Vector2 kNowhere{0.0f, 0.0f};

    void SetUp() override
    {
        HeadlessWorld::SetUp();
        MegaphoonAlarmingController::resetSpawnTimer();
        // Short, exact delays so that sums of dt meet them without rounding.
        setting("RiseDelay", "1");
        setting("SpawnEnemyDelay", "3");
    }

    void TearDown() override
    {
        MegaphoonAlarmingController::resetSpawnTimer();
        HeadlessWorld::TearDown();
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
        advance(dt);
        EntityManager::getInstance()->update(dt);
        draw();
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
};
