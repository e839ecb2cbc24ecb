// The ship in the real game, headless: flown with key events, pushed back by a wall, destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/world/CollisionManager.h"
#include "game/entities/Player.h"
#include "game/states/GameOverState.h"
#include "game/states/RunningState.h"
#include "game/states/StartMenuState.h"
#include "support/HeadlessGame.h"
#include "support/TempGameFolder.h"
#include "support/EntityLayers.h"
#include "tests/game/entities/Toucher.h"

namespace {

// A still level of 20 rows with one wall, five tiles high, in column 5 (x 320 to 384) beside
// the ship's start: at scroll 0 file row k lies at y = (k - 8) x 64, so rows 13 to 17 cover
// y 320 to 640.
std::string stillLevelWithAWall()
{
    std::string level = ":Levelinfo\nMapScrollingSpeed 0\nCreateCollisionLayer walls.png\n:Layer\n";
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 16; ++column) {
            const bool wall = column == 5 && row >= 13 && row <= 17;
            level += (column ? " " : "") + std::string(wall ? "5" : "0");
        }
        level += "\n";
    }
    return level + ":End\n";
}

Player* findShip()
{
    return findIn<Player>(2);
}

class PlayerRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder.write("levels/level01.lvl", stillLevelWithAWall());
        m_folder.write("Data/entities.txt", "#nothing_comes_down\n");
        m_folder.enter();
        m_game = new HeadlessGame();
    }

    void TearDown() override
    {
        delete m_game;
        m_folder.leave();
    }

    // Outlives the game, which holds it in a collision group until the running screen ends.
    Toucher m_enemy{1000.0f};
    TempGameFolder m_folder{{"levels", "Data/entities.txt"}};
    HeadlessGame* m_game = nullptr;
};

TEST_F(PlayerRun, ShipFliesHitsAWallIsDestroyedAndTheGameEnds)
{
    ASSERT_TRUE(m_game->startNewGame());
    Player* ship = findShip();
    ASSERT_NE(ship, nullptr);
    const float startX = ship->getX();
    const float startY = ship->getY();

    m_game->keyDown(SDLK_RIGHT);
    m_game->frames(10);
    m_game->keyUp(SDLK_RIGHT);
    m_game->frames(60);
    EXPECT_GT(ship->getX(), startX + 10.0f) << "Right moves the ship right";
    EXPECT_FLOAT_EQ(ship->getY(), startY);

    m_game->keyDown(SDLK_UP);
    m_game->frames(5);
    m_game->keyUp(SDLK_UP);
    m_game->frames(60);
    EXPECT_LT(ship->getY(), startY - 2.0f) << "Up moves the ship up";

    // Held against the wall, the ship's circle never sinks far into it.
    m_game->keyDown(SDLK_LEFT);
    float closest = ship->getCenter().getX();
    for (int frame = 0; frame < 150; ++frame) {
        m_game->frame();
        closest = std::min(closest, ship->getCenter().getX());
    }
    EXPECT_GT(closest, 384.0f + 11.0f) << "the wall stops the ship";
    EXPECT_LT(closest, 384.0f + 22.0f) << "the ship reached the wall";
    const float against = ship->getX();

    m_game->keyUp(SDLK_LEFT);
    m_game->frames(30);
    EXPECT_GT(ship->getX(), against) << "released, the wall pushes the ship back";
    EXPECT_TRUE(ship->isAlive());

    // Frame N: a deadly contact through the real collision pass.
    m_enemy.setPosition(ship->getCenter());
    m_enemy.setCollisionRadius(10.0f);
    CollisionManager::getInstance()->add(&m_enemy, "Enemy");
    ASSERT_TRUE(m_game->frame());
    EXPECT_FALSE(ship->isAlive());
    // Frame N + 1: found dead and deleted; frame N + 2: game over.
    ASSERT_TRUE(m_game->frame());
    EXPECT_TRUE(m_game->isIn<RunningState>());
    EXPECT_EQ(findShip(), nullptr);
    ASSERT_TRUE(m_game->frame());
    EXPECT_TRUE(m_game->isIn<GameOverState>());

    m_game->runFor(3.1);
    EXPECT_TRUE(m_game->isIn<StartMenuState>());
}

TEST_F(PlayerRun, ArrowHeldThroughTheMenuDoesNotDriveTheShip)
{
    m_game->frame();
    ASSERT_TRUE(m_game->tap(SDLK_SPACE));
    m_game->tap(SDLK_UP);
    // Left goes down in the menu and comes up only once the ship exists.
    m_game->keyDown(SDLK_LEFT);
    m_game->frame();
    m_game->tap(SDLK_RETURN);
    m_game->frame();
    m_game->keyUp(SDLK_LEFT);
    m_game->runFor(3.1);
    ASSERT_TRUE(m_game->isIn<RunningState>());
    Player* ship = findShip();
    ASSERT_NE(ship, nullptr);
    const float x = ship->getX();
    m_game->frames(30);
    EXPECT_FLOAT_EQ(ship->getX(), x);
}

}
