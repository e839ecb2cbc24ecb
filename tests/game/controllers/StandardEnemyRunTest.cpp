// A plain enemy from the spawn list in the real game, headless: it comes down the level onto
// the ship, pauses on the hit and hurts the ship once.
#include <gtest/gtest.h>

#include "game/controllers/EnemyHitController.h"
#include "game/entities/Enemy.h"
#include "game/entities/Health.h"
#include "game/entities/Player.h"
#include "game/states/RunningState.h"
#include "game/states/StartMenuState.h"
#include "support/HeadlessGame.h"
#include "support/TempGameFolder.h"
#include "support/EntityLayers.h"

namespace {

class StandardEnemyRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Due at once, straight above the 55-pixel ship that starts at x 484.
        m_folder.write("Data/entities.txt", "#one_enemy_above_the_ship\nenemy 12 0 492\n");
        m_folder.enter();
        m_game = new HeadlessGame();
    }

    void TearDown() override
    {
        delete m_game;
        m_folder.leave();
    }

    TempGameFolder m_folder{{"Data/entities.txt"}};
    HeadlessGame* m_game = nullptr;
};

TEST_F(StandardEnemyRun, EnemyComesDownMeetsTheShipAndPausesOnTheHit)
{
    ASSERT_TRUE(m_game->startNewGame());
    Player* ship = findIn<Player>(2);
    ASSERT_NE(ship, nullptr);
    const float shipHealth = ship->getHealth()->getHealth();

    ASSERT_TRUE(m_game->runUntil([] { return findIn<Enemy>(1) != nullptr; }, 10, 0.02));
    Enemy* enemy = findIn<Enemy>(1);
    EXPECT_FLOAT_EQ(enemy->getX(), 492.0f);
    EXPECT_LT(enemy->getY(), 0.0f) << "it enters above the screen";

    const auto paused = [] {
        Enemy* enemy = findIn<Enemy>(1);
        return enemy != nullptr && dynamic_cast<EnemyHitController*>(enemy->getController()) != nullptr;
    };
    ASSERT_TRUE(m_game->runUntil(paused, 500, 0.02)) << "the enemy never met the ship";
    EXPECT_FLOAT_EQ(enemy->getX(), 492.0f) << "it came straight down";
    EXPECT_GT(enemy->getY() + 40.0f, ship->getY());
    EXPECT_FLOAT_EQ(ship->getHealth()->getHealth(), shipHealth - 10.0f) << "the enemy's damage, whole";
}

}
