#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/render/Animation.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/world/CollisionManager.h"
#include "game/controllers/StandardTowerShotController.h"
#include "game/entities/Explosion.h"
#include "game/entities/Health.h"
#include "game/entities/Shot.h"
#include "game/entities/ShotEnemyHitExplosion.h"
#include "game/entities/Stump.h"
#include "tests/game/entities/Toucher.h"
#include "tests/game/entities/TowerWorld.h"

namespace {

using Tower = StandardTowerController;
using StandardTowerTest = TowerWorld;

TEST_F(StandardTowerTest, FactoryBuildsTowerStumpAndShotWithTheirControllers)
{
    struct Case {
        const char* type;
        const std::type_info& entity;
        bool controlled;
    };
    for (const Case& c : {Case{"standardTower", typeid(StandardTower), false}, Case{"stump", typeid(Stump), false},
                          Case{"standardTowerShot", typeid(Shot), true}}) {
        std::unique_ptr<Entity> made(EntityFactory::getInstance()->create(c.type));
        EXPECT_TRUE(typeid(*made) == c.entity) << c.type;
        EXPECT_EQ(dynamic_cast<StandardTowerShotController*>(made->getController()) != nullptr, c.controlled)
            << c.type;
        EXPECT_EQ(made->getController() != nullptr, c.controlled) << c.type;
    }
}

TEST_F(StandardTowerTest, InitReadsTheSetAndAttachesTheTowerControllerOnLayerZero)
{
    StandardTower* tower = makeTower();
    EXPECT_FLOAT_EQ(tower->getHitDelay(), kHitDelay);
    EXPECT_FLOAT_EQ(tower->getCollisionRadius(), 40.0f);
    EXPECT_FLOAT_EQ(tower->getHealth()->getHealth(), 10.0f);
    EXPECT_FLOAT_EQ(tower->getHealth()->getDamage(), 25.0f);
    EXPECT_EQ(tower->getController(), tower->getTowerController());
    EXPECT_FLOAT_EQ(tower->getTowerController()->getFireDelay(), kFireDelay);
    EXPECT_EQ(tower->getTowerController()->getState(), Tower::kWaiting);
    EXPECT_EQ(tower->getWidth(), 120u);
    EXPECT_EQ(tower->getHeight(), 80u);
    EXPECT_EQ(countInLayer<StandardTower>(0), 1u);
    EXPECT_EQ(countInLayer<StandardTower>(1), 0u);
}

// In the group "Enemy": a player shot that overlaps it is reported to it.
TEST_F(StandardTowerTest, PlayerShotsReachItThroughTheEnemyGroup)
{
    StandardTower* tower = makeTower();
    Toucher shot(0.0f);
    shot.setCollisionRadius(5.0f);
    shot.setPosition(tower->getCenter());
    CollisionManager::getInstance()->add(&shot, "PlayerShot");
    CollisionManager::getInstance()->addGroupPair("Enemy", "PlayerShot");
    CollisionManager::getInstance()->update(0.02f);
    EXPECT_TRUE(inHitPause(tower));
    CollisionManager::getInstance()->clear();
}

TEST_F(StandardTowerTest, WallTilesAreIgnored)
{
    StandardTower* tower = makeTower();
    advance(1.0);
    tower->update(0.02f);
    touch(tower, nullptr);
    EXPECT_EQ(tower->getController(), tower->getTowerController());
    EXPECT_FLOAT_EQ(tower->getHealth()->getHealth(), 10.0f);
    EXPECT_EQ(countExactly<ShotEnemyHitExplosion>(2), 0u);
}

// The hit pause ends in the first logic more than the hit delay of wall clock after the latest
// contact, back in waiting with the idle animation and a fresh fire timer.
TEST_F(StandardTowerTest, HitPauseEndsOnceTheHitDelayHasPassedSinceTheLatestContact)
{
    StandardTower* tower = makeTower();
    Entity plain;
    touch(tower, &plain);
    ASSERT_TRUE(inHitPause(tower));
    EXPECT_EQ(tower->getWidth(), 120u);

    advance(kHitDelay);
    tower->update(0.02f);
    EXPECT_TRUE(inHitPause(tower));
    touch(tower, &plain);
    advance(0.2);
    tower->update(0.02f);
    EXPECT_TRUE(inHitPause(tower)) << "the second contact restarts the pause";

    advance(0.11);
    tower->update(0.02f);
    EXPECT_EQ(tower->getController(), tower->getTowerController());
    EXPECT_EQ(tower->getTowerController()->getState(), Tower::kWaiting);

    // Fresh fire timer: the whole delay again from the end of the pause.
    advance(kFireDelay);
    tower->update(0.02f);
    EXPECT_EQ(tower->getTowerController()->getState(), Tower::kWaiting);
    advance(0.01);
    tower->update(0.02f);
    EXPECT_EQ(tower->getTowerController()->getState(), Tower::kFiring);
}

TEST_F(StandardTowerTest, ContactOnEveryFrameKeepsTheHitImageAndStopsFiring)
{
    StandardTower* tower = makeTower();
    Entity plain;
    for (int n = 0; n < 300; ++n) {
        advance(kFrame);
        EntityManager::getInstance()->update(static_cast<float>(kFrame));
        touch(tower, &plain);
        draw();
        ASSERT_TRUE(inHitPause(tower)) << n;
    }
    EXPECT_EQ(countInLayer<Shot>(0), 0u);
}

// A hit during the fire animation cuts it short; the animation keeps its frame and goes on from
// there at the next firing, so the tower fires again after the fire delay plus the rest of it.
TEST_F(StandardTowerTest, HitDuringTheFireAnimationDelaysButNeverSilencesTheTower)
{
    StandardTower* tower = makeTower();
    Tower* controller = tower->getTowerController();
    orv::AnimationPlayer* player = controller->getFireAnimation()->getPlayer();
    advance(kFireDelay);
    frame();
    frame(0.1);
    ASSERT_EQ(controller->getState(), Tower::kFiring);
    ASSERT_EQ(player->getFrame(), 2u);

    Entity plain;
    touch(tower, &plain);
    for (double t = 0.0; t < 0.32; t += kFrame) {
        frame();
    }
    ASSERT_EQ(tower->getController(), controller);
    EXPECT_EQ(controller->getState(), Tower::kWaiting);
    EXPECT_EQ(player->getFrame(), 2u);
    EXPECT_EQ(countInLayer<Shot>(0), 0u);

    int frames = 0;
    while (countInLayer<Shot>(0) == 0 && frames < 1000) {
        frame();
        ++frames;
    }
    EXPECT_EQ(countInLayer<Shot>(0), 1u);
    // The wait (101 frames), then frames 3, 4 and 5 of the sheet 0.1 s apart, then one update.
    EXPECT_EQ(frames, 101 + 10 + 1);
}

// The flash starts at the tower's centre, at most one per 0.5 s of wall clock.
TEST_F(StandardTowerTest, ContactsShowAHitFlashAtMostEveryHalfSecond)
{
    StandardTower* tower = makeTower(300.0f, 100.0f);
    Entity plain;
    advance(0.5);
    touch(tower, &plain);
    ASSERT_EQ(countExactly<ShotEnemyHitExplosion>(2), 1u);
    Entity* flash = entityLayer(2).back();
    EXPECT_FLOAT_EQ(flash->getX(), 360.0f);
    EXPECT_FLOAT_EQ(flash->getY(), 140.0f);

    advance(0.49);
    touch(tower, &plain);
    EXPECT_EQ(countExactly<ShotEnemyHitExplosion>(2), 1u);
    advance(0.01);
    touch(tower, &plain);
    EXPECT_EQ(countExactly<ShotEnemyHitExplosion>(2), 2u);
}

// Damage is the toucher's damage times the last frame's dt (0.02 s here) per contact; each
// contact that leaves the tower dead makes an explosion and a stump where the tower stood.
TEST_F(StandardTowerTest, ContactsDamageAndADeadTowerLeavesAStump)
{
    struct Case {
        const char* name;
        bool withHealth;
        float damage;
        int contacts;
        float health;
        bool alive;
        std::size_t remains;
    };
    const Case cases[] = {
        {"no health record", false, 0.0f, 1, 10.0f, true, 0},
        {"wounding", true, 100.0f, 1, 8.0f, true, 0},
        {"exactly fatal", true, 500.0f, 1, 0.0f, false, 1},
        {"fatal", true, 1000.0f, 1, -10.0f, false, 1},
        {"fatal twice in one frame", true, 1000.0f, 2, -30.0f, false, 2},
    };
    for (const Case& c : cases) {
        StandardTower* tower = makeTower(300.0f, 100.0f);
        tower->update(0.02f);
        Toucher armed(c.damage);
        Entity plain;
        for (int n = 0; n < c.contacts; ++n) {
            touch(tower, c.withHealth ? static_cast<Entity*>(&armed) : &plain);
        }
        EXPECT_TRUE(inHitPause(tower)) << c.name;
        EXPECT_FLOAT_EQ(tower->getHealth()->getHealth(), c.health) << c.name;
        EXPECT_EQ(tower->isAlive(), c.alive) << c.name;
        EXPECT_EQ(countExactly<Explosion>(2), c.remains) << c.name;
        EXPECT_EQ(countInLayer<Stump>(0), c.remains) << c.name;
        for (Entity* entity : entityLayer(0)) {
            if (dynamic_cast<Stump*>(entity)) {
                EXPECT_FLOAT_EQ(entity->getX(), 300.0f) << c.name;
                EXPECT_FLOAT_EQ(entity->getY(), 100.0f) << c.name;
                EXPECT_EQ(entity->getWidth(), 120u) << c.name;
                EXPECT_EQ(entity->getController(), nullptr) << c.name;
            }
        }
        // The dead tower goes with the next removal; its stumps stay.
        EntityManager::getInstance()->removeDead();
        EXPECT_EQ(countInLayer<StandardTower>(0), c.alive ? 1u : 0u) << c.name;
        EXPECT_EQ(countInLayer<Stump>(0), c.remains) << c.name;
        EntityManager::getInstance()->clear();
    }
}

// Past the bottom edge a tower just goes; a stump goes a little further down.
TEST_F(StandardTowerTest, TowerAndStumpLeaveBelowTheScreen)
{
    struct Case {
        bool stump;
        float y;
        bool alive;
    };
    for (const Case& c : {Case{false, 768.0f, true}, Case{false, 768.5f, false}, Case{true, 800.0f, true},
                          Case{true, 800.5f, false}}) {
        Entity* entity = nullptr;
        if (c.stump) {
            entity = EntityFactory::getInstance()->create("stump");
            entity->init();
            EntityManager::getInstance()->add(entity, 0);
        } else {
            entity = makeTower();
        }
        entity->setY(c.y);
        frame();
        const std::size_t left = c.stump ? countInLayer<Stump>(0) : countInLayer<StandardTower>(0);
        EXPECT_EQ(left, c.alive ? 1u : 0u) << c.y;
        EXPECT_EQ(entityLayer(0).size(), left) << "nothing left behind at " << c.y;
        EXPECT_EQ(entityLayer(2).size(), 0u) << c.y;
        EntityManager::getInstance()->clear();
    }
}

// The controllers own the graphics: a tower deleted in any state frees each of them once.
TEST_F(StandardTowerTest, DeletingATowerInAnyStateFreesEverythingOnce)
{
    enum class State { NotInitialised, Waiting, Firing, HitPause, HitDuringFiring };
    for (State state : {State::NotInitialised, State::Waiting, State::Firing, State::HitPause,
                        State::HitDuringFiring}) {
        if (state == State::NotInitialised) {
            delete EntityFactory::getInstance()->create("standardTower");
            continue;
        }
        StandardTower* tower = makeTower();
        if (state == State::Firing || state == State::HitDuringFiring) {
            advance(kFireDelay);
            frame();
            ASSERT_EQ(tower->getTowerController()->getState(), Tower::kFiring);
        }
        if (state == State::HitPause || state == State::HitDuringFiring) {
            Entity plain;
            touch(tower, &plain);
            frame();
            ASSERT_TRUE(inHitPause(tower));
        }
        tower->setAlive(false);
        EntityManager::getInstance()->removeDead();
        EXPECT_EQ(countInLayer<StandardTower>(0), 0u);
        EntityManager::getInstance()->clear();
    }
}

}
