// A step of an enemy's or a tower's play that fails: an enemy state handing over to a successor
// whose init throws, or an entity made during play whose init throws. The failure passes
// through, and nothing is left that the world does not own.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/world/Entity.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/MegaphoonAlarmingController.h"
#include "game/entities/EntityFactory.h"
#include "platform/LeakChecker.h"
#include "platform/PerformanceCounter.h"
#include "support/CaseName.h"
#include "support/GameWithout.h"
#include "support/WorldReset.h"
#include "tests/game/entities/Toucher.h"

namespace {

struct FailedStep {
    const char* name;
    Lack lack;
    // Whether a stand-in ship is there to aim at.
    bool ship;
    // The entity whose play fails, and the damage of what touches it every frame (0: nothing).
    const char* type;
    float touchDamage;
    const char* message;
};

void PrintTo(const FailedStep& step, std::ostream* out)
{
    *out << step.name;
}

// The shipped game without one thing, on the test clock, with no scroll; the world is driven
// here frame by frame instead of through the running screen.
class PlayFailure : public testing::TestWithParam<FailedStep> {
protected:
    PlayFailure() : m_broken(GetParam().lack)
    {
        MegaphoonAlarmingController::resetSpawnTimer();
        if (GetParam().ship) {
            Entity* ship = new Entity;
            EntityManager::getInstance()->add(ship, 2);
            EntityManager::getInstance()->setPlayer(ship);
        }
    }

    ~PlayFailure() override { MegaphoonAlarmingController::resetSpawnTimer(); }

    // Frames of 0.1 s on the frame time and the wall clock, each drawn, with the entity touched
    // in each when a damage is given, until one throws; the failure's text, or "".
    static std::string runUntilFailure(Entity* entity, float touchDamage)
    {
        Toucher toucher(touchDamage);
        for (int frame = 0; frame < 3000; ++frame) {
            try {
                platform::PerformanceCounter::advanceSeconds(0.1);
                EntityManager::getInstance()->update(0.1f);
                if (touchDamage > 0.0f) {
                    entity->onCollision(&toucher, Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), false);
                }
                Renderer::getInstance()->beginScene();
                EntityManager::getInstance()->render();
                Renderer::getInstance()->endScene();
            } catch (const std::string& text) {
                return text;
            } catch (const char* text) {
                return text;
            }
        }
        return "";
    }

    GameWithout m_broken;
    // Made after the game and gone before it.
    WorldReset m_world;
};

TEST_P(PlayFailure, LeavesNothingThatTheWorldDoesNotOwn)
{
    Entity* entity = EntityFactory::getInstance()->create(GetParam().type);
    entity->init();
    entity->addToWorld();
    entity->setPosition(Vector2(100.0f, 100.0f));

    EXPECT_EQ(runUntilFailure(entity, GetParam().touchDamage), GetParam().message);
    ASSERT_NE(entity->getController(), nullptr);
    EXPECT_FALSE(platform::LeakChecker::leaksFound());
}

// A state hands over when the successor's init is the first to read the key left out.
INSTANTIATE_TEST_SUITE_P(
    HandOvers, PlayFailure,
    testing::Values(
        FailedStep{"MegaphoonRising", {"megaphoon", "RiseAnimation", nullptr}, true, "megaphoon", 0.0f,
                   "Value for key RiseAnimation not in PropertySet megaphoon!"},
        FailedStep{"MegaphoonAlarming", {"megaphoon", "AlarmAnimation", nullptr}, true, "megaphoon", 0.0f,
                   "Value for key AlarmAnimation not in PropertySet megaphoon!"},
        FailedStep{"TurbogoTransforming", {"turbogo", "TransformAnimation", nullptr}, true, "turbogo", 0.0f,
                   "Value for key TransformAnimation not in PropertySet turbogo!"},
        FailedStep{"TurbogoRunning", {"turbogo", "RunAnimation", nullptr}, true, "turbogo", 0.0f,
                   "Value for key RunAnimation not in PropertySet turbogo!"},
        FailedStep{"CabrioletWaiting", {"cabriolet", "AppearDelay", nullptr}, true, "cabriolet", 0.0f,
                   "Value for key AppearDelay not in PropertySet cabriolet!"},
        FailedStep{"CabrioletComingOut", {"cabriolet", "AppearAnimation", nullptr}, true, "cabriolet", 0.0f,
                   "Value for key AppearAnimation not in PropertySet cabriolet!"},
        FailedStep{"CabrioletAttacking", {"cabriolet", "AttackAnimation", nullptr}, true, "cabriolet", 0.0f,
                   "Value for key AttackAnimation not in PropertySet cabriolet!"},
        FailedStep{"CabrioletVanishing", {"cabriolet", "VanishAnimation", nullptr}, true, "cabriolet", 0.0f,
                   "Value for key VanishAnimation not in PropertySet cabriolet!"}),
    CaseName());

// An entity made in play fails in its init, before it is in the world.
INSTANTIATE_TEST_SUITE_P(
    Spawns, PlayFailure,
    testing::Values(
        FailedStep{"CabrioletNutWithoutAShip", {nullptr, nullptr, nullptr}, false, "cabriolet", 0.0f,
                   "EntityManager: Player pointer set to null!"},
        FailedStep{"CalledInEnemy", {"standard", "Health", nullptr}, true, "megaphoon", 0.0f,
                   "Value for key Health not in PropertySet standard!"},
        FailedStep{"SoundWave", {"soundwave", "Image", nullptr}, true, "standardEnemyDeluxe", 0.0f,
                   "Value for key Image not in PropertySet soundwave!"},
        // A harmless touch, which shows a hit explosion once the enemy has stood 0.5 s, and a
        // killing one.
        FailedStep{"HitExplosion", {"shotenemyhitexplosion", "Image", nullptr}, true, "enemy", 1e-6f,
                   "Value for key Image not in PropertySet shotenemyhitexplosion!"},
        FailedStep{"DeathExplosion", {"explosion", "Image5", nullptr}, true, "enemy", 1e6f,
                   "Value for key Image5 not in PropertySet explosion!"},
        FailedStep{"Stump", {nullptr, nullptr, "Data/tower_standard_stump.png"}, true, "standardTower", 1e6f,
                   "Unable to load image tower_standard_stump.png"}),
    CaseName());

}
