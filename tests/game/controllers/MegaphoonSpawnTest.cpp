#include "tests/game/controllers/MegaphoonWorld.h"

namespace {

using MegaphoonSpawnTest = MegaphoonWorld;

TEST_F(MegaphoonSpawnTest, TheFirstAlarmingUpdateStartsTheSharedTimerAndCallsInNothing)
{
    Enemy* megaphoon = makeAlarming();
    ASSERT_EQ(MegaphoonAlarmingController::getSpawnTimer(), nullptr);
    step(0.02f);
    ASSERT_NE(MegaphoonAlarmingController::getSpawnTimer(), nullptr);
    EXPECT_TRUE(calledIn().empty());
    (void)megaphoon;
}

TEST_F(MegaphoonSpawnTest, CallsInAnEnemyAboveTheScreenOncePerSpawnDelay)
{
    makeAlarming();
    step(0.02f);
    // Exactly the delay on the wall clock is not enough.
    advance(3.0);
    step(0.0f);
    EXPECT_TRUE(calledIn().empty());
    step(0.02f);
    std::vector<Entity*> enemies = calledIn();
    ASSERT_EQ(enemies.size(), 1u);
    // Placed at x 0..999, y -50, then updated once in the walk that added it.
    EXPECT_GE(enemies[0]->getX(), 0.0f);
    EXPECT_LT(enemies[0]->getX(), 1000.0f);
    EXPECT_GE(enemies[0]->getY(), -50.0f);
    EXPECT_LT(enemies[0]->getY(), -40.0f);
    EXPECT_NE(enemies[0]->getHealth(), nullptr);

    step(2.9f);
    EXPECT_EQ(calledIn().size(), 1u);
    step(0.2f);
    EXPECT_EQ(calledIn().size(), 2u);
}

TEST_F(MegaphoonSpawnTest, AlarmingMegaphoonsShareOneSpawnTimer)
{
    Enemy* first = makeAlarming();
    Enemy* second = makeAlarming();
    step(0.02f);
    for (int i = 0; i < 5; ++i) {
        step(3.1f);
        EXPECT_EQ(calledIn().size(), static_cast<std::size_t>(i + 1));
    }
    // A megaphoon in its pause calls in nothing, yet the shared timer runs on for the other.
    hitByWall(first);
    step(3.1f);
    EXPECT_EQ(calledIn().size(), 6u);
    (void)second;
}

TEST_F(MegaphoonSpawnTest, ALateAlarmCallsInAtOnceWhenTheSharedTimerIsPastTheDelay)
{
    Enemy* first = makeAlarming();
    step(0.02f);
    first->setAlive(false);
    EntityManager::getInstance()->removeDead();

    advance(10.0);
    makeAlarming();
    EXPECT_TRUE(calledIn().empty());
    step(0.02f);
    EXPECT_EQ(calledIn().size(), 1u);
}

}
