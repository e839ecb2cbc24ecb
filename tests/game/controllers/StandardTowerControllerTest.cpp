#include <vector>

#include "engine/render/Animation.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/Renderer.h"
#include "game/controllers/StandardTowerShotController.h"
#include "game/entities/Health.h"
#include "game/entities/Shot.h"
#include "game/level/Level.h"
#include "tests/game/entities/TowerWorld.h"

namespace {

using Tower = StandardTowerController;

// The newest entity of layer 0 when it is a shot.
Shot* newestShot()
{
    const auto& layer = entityLayer(0);
    return layer.empty() ? nullptr : dynamic_cast<Shot*>(layer.back());
}

using StandardTowerControllerTest = TowerWorld;

// The wait is strictly longer than the fire delay, counted from init on the wall clock.
TEST_F(StandardTowerControllerTest, FireAnimationStartsOnceTheWaitExceedsTheFireDelay)
{
    struct Case {
        double waited;
        bool firing;
    };
    for (const Case& c : {Case{1.99, false}, Case{2.0, false}, Case{2.001, true}}) {
        StandardTower* tower = makeTower(300.0f, 100.0f, false);
        Tower* controller = tower->getTowerController();
        advance(c.waited);
        tower->update(0.0f);
        EXPECT_EQ(controller->getState() == Tower::kFiring, c.firing) << c.waited;
        // Only the animation that is the renderable moves on when the tower is drawn.
        Renderer::getInstance()->beginScene();
        tower->render();
        Renderer::getInstance()->endScene();
        EXPECT_EQ(controller->getFireAnimation()->getPlayer()->getFrame(), c.firing ? 1u : 0u) << c.waited;
        EXPECT_EQ(tower->getWidth(), 120u);
        EXPECT_EQ(tower->getHeight(), 80u);
        delete tower;
    }
}

TEST_F(StandardTowerControllerTest, ShotLeavesInTheUpdateAfterTheLastFireFrameWasDrawn)
{
    StandardTower* tower = makeTower();
    Tower* controller = tower->getTowerController();
    advance(kFireDelay);
    frame();
    ASSERT_EQ(controller->getState(), Tower::kFiring);
    orv::AnimationPlayer* player = controller->getFireAnimation()->getPlayer();
    const unsigned frames = controller->getFireAnimation()->getFrameCount();
    ASSERT_GE(frames, 2u);
    EXPECT_EQ(player->getFrame(), 1u);

    // One frame of the sheet per 0.1 s of drawing; the last one finishes the player.
    for (unsigned shown = 2; shown <= frames; ++shown) {
        EXPECT_EQ(newestShot(), nullptr) << shown;
        frame(0.1);
        EXPECT_EQ(player->getFrame(), shown);
    }
    EXPECT_TRUE(player->isFinished());
    EXPECT_EQ(controller->getState(), Tower::kFiring);
    EXPECT_EQ(newestShot(), nullptr);

    frame();
    ASSERT_NE(newestShot(), nullptr);
    EXPECT_EQ(countInLayer<Shot>(0), 1u);
    EXPECT_EQ(controller->getState(), Tower::kWaiting);
    EXPECT_FALSE(player->isFinished());
    EXPECT_EQ(player->getFrame(), 0u);
}

// Wait, fire animation, shot, and again: with frames of 0.02 s a cycle is the first frame past
// the 2 s wait, then 0.4 s for the four further frames of the sheet, then one update.
TEST_F(StandardTowerControllerTest, FiresOnePerCycleForAsLongAsItLives)
{
    StandardTower* tower = makeTower();
    Tower* controller = tower->getTowerController();
    ASSERT_EQ(controller->getFireAnimation()->getFrameCount(), 5u);
    std::vector<int> fired;
    for (int n = 1; n <= 400; ++n) {
        const int before = controller->getState();
        frame();
        if (before == Tower::kFiring && controller->getState() == Tower::kWaiting) {
            fired.push_back(n);
        }
    }
    EXPECT_EQ(fired, (std::vector<int>{122, 244, 366}));
    EXPECT_TRUE(tower->isAlive());
}

// Towers are built when play starts and enter it later: a long-passed delay fires at once.
TEST_F(StandardTowerControllerTest, TowerEnteringPlayAfterItsDelayStartsFiringInItsFirstUpdate)
{
    StandardTower* tower = makeTower(300.0f, -80.0f, false);
    advance(10.0);
    tower->addToWorld();
    frame();
    EXPECT_EQ(tower->getTowerController()->getState(), Tower::kFiring);
}

TEST_F(StandardTowerControllerTest, ShotStartsUnderTheBarrelAndFallsWithTheScrollOnTop)
{
    for (float scroll : {0.0f, 50.0f}) {
        Level::m_scrollSpeed = scroll;
        StandardTower* tower = makeTower(300.0f, 100.0f);
        tower->getTowerController()->fireShot();
        Shot* shot = newestShot();
        ASSERT_NE(shot, nullptr);
        ASSERT_NE(dynamic_cast<StandardTowerShotController*>(shot->getController()), nullptr);
        EXPECT_FLOAT_EQ(shot->getX(), 340.0f);
        EXPECT_FLOAT_EQ(shot->getY(), 155.0f);
        EXPECT_FLOAT_EQ(shot->getController()->getVelocity().getX(), 0.0f);
        EXPECT_FLOAT_EQ(shot->getController()->getVelocity().getY(), kShotVelocity);
        EXPECT_FLOAT_EQ(shot->getHealth()->getDamage(), 15.0f);
        EXPECT_FLOAT_EQ(shot->getHealth()->getHealth(), 1.0f);
        EXPECT_FLOAT_EQ(shot->getCollisionRadius(), 10.0f);
        EXPECT_EQ(shot->getWidth(), 40u);

        shot->update(0.02f);
        EXPECT_FLOAT_EQ(shot->getX(), 340.0f) << scroll;
        EXPECT_FLOAT_EQ(shot->getY(), 155.0f + (scroll + kShotVelocity) * 0.02f) << scroll;
        EntityManager::getInstance()->clear();
    }
}

// A shot flies through wall tiles and ends on the first entity it touches, with or without a
// health record of its own.
TEST_F(StandardTowerControllerTest, ShotEndsOnAnEntityButNotOnAWall)
{
    StandardTower* tower = makeTower();
    Entity plain;
    struct Case {
        Entity* other;
        bool alive;
    };
    for (const Case& c : {Case{nullptr, true}, Case{&plain, false}, Case{tower, false}}) {
        tower->getTowerController()->fireShot();
        Shot* shot = newestShot();
        ASSERT_NE(shot, nullptr);
        shot->onCollision(c.other, Vector2(340.0f, 160.0f), Vector2(1.0f, 0.0f), false);
        EXPECT_EQ(shot->isAlive(), c.alive) << (c.other ? "entity" : "wall");
    }
}

}
