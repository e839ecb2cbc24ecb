/*
 * Drives a player ship through its controller by feeding in key events and frame updates, then
 * checks speed, position, bounds and refused settings. Settings go into the shared
 * PropertySetManager first, because the controller reads them in init. A ship is then built around
 * the controller, keys are dispatched through the shared KeyboardManager, and each step calls the
 * ship's update. Both managers are singletons, so settings are cleared before each load and the
 * tests pair their presses with releases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/KeyboardManager.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Renderable.h"
#include "engine/world/Entity.h"
#include "game/controllers/PlayerController.h"
#include "game/entities/Health.h"
#include "game/weapon/DoubleLineShooter.h"
#include "support/CaseName.h"
#include "support/HeadlessWorld.h"
#include "support/TestShip.h"

namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

// Values are kept as text, the form PropertySet stores, so a test can also supply text such as
// "nan" or "1e39" that init has to judge.
Settings shipSettings()
{
    return {{"MaxVelocity", "5"},   {"Acceleration", "40"}, {"PushVelocity", "0.5"},
            {"rightBound", "1000"}, {"bottomBound", "740"}, {"leftBound", "100"},
            {"topBound", "20"},     {"Retardation", "8"},   {"Damage", "50"},
            {"Health", "100"}};
}

// The ship's settings with one value replaced.
Settings shipSettings(const std::string& key, const std::string& value)
{
    Settings settings = shipSettings();
    // Only an existing key is replaced. A key missing from the defaults is not added, so a
    // misspelt one would leave the settings unchanged.
    for (auto& entry : settings) {
        if (entry.first == key) {
            entry.second = value;
        }
    }
    return settings;
}

void loadSettings(const Settings& values)
{
    // Since the first set of a name wins, an earlier "player" set would hide the new one. Clearing
    // first lets one test load settings several times.
    PropertySetManager::getInstance()->clear();
    PropertySet set;
    set.setName("player");
    for (const auto& [key, value] : values) {
        set.setValue(key, value);
    }
    PropertySetManager::getInstance()->addPropertySet(set);
    // The weapon's sets come from the shipped file; the first set of a name wins.
    PropertySetManager::getInstance()->loadFile("data.txt");
}

// The weapon needs the sound system and the renderer of a running game.
class PlayerControllerTest : public HeadlessWorld {
protected:
    void SetUp() override
    {
        HeadlessWorld::SetUp();
        loadSettings(shipSettings());
    }

    void TearDown() override
    {
        // The ship goes before the world is torn down. Tests that delete it themselves set the
        // pointer to null, which makes this delete do nothing.
        delete m_ship;
        HeadlessWorld::TearDown();
    }

    // A ship at (x, y) driven by a freshly initialised controller.
    PlayerController* makeShip(float x, float y)
    {
        // The member is set before init runs, so when init throws, the caller can still delete the
        // half-built ship. An earlier ship is not freed here: delete it before calling this again.
        m_ship = new TestShip();
        PlayerController* controller = new PlayerController();
        // The controller is attached before init because init also fills the ship's health record.
        m_ship->setController(controller);
        controller->init();
        m_ship->setPosition(Vector2(x, y));
        return controller;
    }

    // Updates the ship alone, not the whole world. At the default dt, 50 frames make one second.
    void step(int frames, float dt = 0.02f)
    {
        for (int i = 0; i < frames; ++i) {
            m_ship->update(dt);
        }
    }

    // Key codes used here: 37 left, 38 up, 39 right, 40 down and 90 for the cannon mode.
    static void press(int key) { KeyboardManager::getInstance()->dispatchKeyDown(key); }
    static void release(int key) { KeyboardManager::getInstance()->dispatchKeyUp(key); }

    TestShip* m_ship = nullptr;
};

TEST_F(PlayerControllerTest, InitReadsTheShipsSettingsAndHealth)
{
    PlayerController* controller = makeShip(500.0f, 400.0f);
    EXPECT_FLOAT_EQ(controller->getMaxSpeed(), 5.0f);
    EXPECT_FLOAT_EQ(controller->getAcceleration(), 40.0f);
    EXPECT_FLOAT_EQ(controller->getPushVelocity(), 0.5f);
    EXPECT_EQ(controller->getBottomBound(), 740);
    EXPECT_FLOAT_EQ(m_ship->getHealth()->getHealth(), 100.0f);
    EXPECT_FLOAT_EQ(m_ship->getHealth()->getDamage(), 50.0f);
    EXPECT_NE(controller->getWeapon(), nullptr);
}

// Frame by frame at dt 0.02 with acceleration 40, retardation 8 and a top speed of 5 pixels per
// frame: a held arrow adds 0.8 and the retardation takes 0.16, so the speed grows by 0.64 a frame.
struct MovementCase {
    // dx and dy are the total shift from the start after all frames, with y growing downwards.
    // speed is the controller's value after the last frame and may end below zero.
    const char* name;
    std::vector<int> keys;
    int frames;
    float dx;
    float dy;
    float speed;
};

class PlayerControllerMovement : public PlayerControllerTest,
                                 public ::testing::WithParamInterface<MovementCase> {};

TEST_P(PlayerControllerMovement, MovesByTheVelocityOncePerFrame)
{
    const MovementCase& c = GetParam();
    PlayerController* controller = makeShip(500.0f, 400.0f);
    for (int key : c.keys) {
        press(key);
    }
    // Keys go down before the first frame, so the first update already moves the ship: one frame
    // gives 0.64, not 0.
    step(c.frames);
    EXPECT_NEAR(m_ship->getX() - 500.0f, c.dx, 1e-3f) << c.name;
    EXPECT_NEAR(m_ship->getY() - 400.0f, c.dy, 1e-3f) << c.name;
    EXPECT_NEAR(controller->getSpeed(), c.speed, 1e-4f) << c.name;
    for (int key : c.keys) {
        release(key);
    }
}

// Two arrows share one frame's 0.64, about 0.4525 on each axis. Without the scaling a diagonal
// would be faster than a straight line.
const float kDiagonal = 0.64f / std::sqrt(2.0f);

// Without a direction the speed ends at -0.16, one frame's retardation below zero. It is the same
// after 3 or 5 frames, so the loss does not add up, and a negative speed moves nothing. The run to
// top speed covers 0.64 x 28 + 15 = 32.92 pixels.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerControllerMovement,
    ::testing::Values(
        MovementCase{"left one frame", {37}, 1, -0.64f, 0.0f, 0.64f},
        MovementCase{"left two frames", {37}, 2, -0.64f - 1.28f, 0.0f, 1.28f},
        // 0.64 x 8 = 5.12 is capped at 5; the ninth and tenth frames move 5 each.
        MovementCase{"left up to top speed", {37}, 10,
                     -(0.64f + 1.28f + 1.92f + 2.56f + 3.2f + 3.84f + 4.48f + 5.0f * 3), 0.0f,
                     5.0f},
        MovementCase{"down", {40}, 1, 0.0f, 0.64f, 0.64f},
        MovementCase{"up", {38}, 1, 0.0f, -0.64f, 0.64f},
        MovementCase{"right", {39}, 1, 0.64f, 0.0f, 0.64f},
        MovementCase{"left and up scaled to length one", {37, 38}, 1, -kDiagonal, -kDiagonal,
                     0.64f},
        MovementCase{"left and right cancel", {37, 39}, 5, 0.0f, 0.0f, -0.16f},
        MovementCase{"nothing held", {}, 3, 0.0f, 0.0f, -0.16f}),
    CaseName());

TEST_F(PlayerControllerTest, ReleasedShipSlowsByTheRetardationUntilItStops)
{
    PlayerController* controller = makeShip(500.0f, 400.0f);
    press(37);
    step(10);
    release(37);
    // Exactly 5 shows that the cap applies after the retardation; the other order would leave 4.84
    // here.
    ASSERT_FLOAT_EQ(controller->getSpeed(), 5.0f);

    const float before = m_ship->getX();
    step(1);
    EXPECT_NEAR(controller->getSpeed(), 4.84f, 1e-4f);
    // The ship moves by the already reduced speed, 5 - 0.16 = 4.84, so the speed is updated before
    // the position in each frame.
    EXPECT_NEAR(m_ship->getX(), before - 4.84f, 1e-3f);

    // 5 / 0.16 = 31.25 frames: stopped after 32, the speed below 0 and the velocity (0, 0).
    step(31);
    // 5 - 32 x 0.16 = -0.12. The negative speed must give a zero velocity, or the ship would start
    // to drift backwards.
    EXPECT_LT(controller->getSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(controller->getVelocity().getX(), 0.0f);
    const float stopped = m_ship->getX();
    step(5);
    EXPECT_FLOAT_EQ(m_ship->getX(), stopped);
}

TEST_F(PlayerControllerTest, FractionalRetardationIsTruncatedSoTheShipNeverSlows)
{
    Settings settings = shipSettings();
    for (auto& [key, value] : settings) {
        if (key == "Retardation") {
            value = "0.9";
        }
    }
    loadSettings(settings);
    PlayerController* controller = makeShip(500.0f, 400.0f);
    press(39);
    step(2);
    release(39);
    const float speed = controller->getSpeed();
    // "0.9" becomes 0, so nothing is taken off: two frames give 0.8 and then 1.6, and the speed
    // stays there after the release.
    EXPECT_NEAR(speed, 1.6f, 1e-4f);
    step(20);
    EXPECT_FLOAT_EQ(controller->getSpeed(), speed);
    EXPECT_NEAR(m_ship->getX(), 500.0f + 0.8f + 1.6f + 20 * 1.6f, 1e-2f);
}

TEST_F(PlayerControllerTest, RetardationBeyondEveryIntStaysAWholeNumber)
{
    loadSettings(shipSettings("Retardation", "1e20"));
    PlayerController* controller = makeShip(500.0f, 400.0f);
    press(39);
    step(1);
    release(39);
    // One frame takes 0.02 x 1e20 = 2e18 from the 0.8 gained. Squeezing the setting into an int
    // would give a far smaller loss. The speed is below zero, so the ship stays at 500.
    EXPECT_FLOAT_EQ(controller->getSpeed(), 0.8f - 0.02f * 1e20f);
    EXPECT_FLOAT_EQ(m_ship->getX(), 500.0f);
}

// Bounds are whole pixel coordinates of at most 2^24 either way; every value must be a number a
// float holds.
TEST_F(PlayerControllerTest, RefusesSettingsThatFitNowhere)
{
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. 1e39 is beyond the largest
    // float, about 3.4e38, while a retardation of 1e20 is accepted because only bounds have the
    // pixel limit.
    const std::pair<const char*, const char*> cases[] = {
        {"rightBound", "1e20"},     {"bottomBound", "-1e20"}, {"leftBound", "nan"},
        {"topBound", "inf"},        {"rightBound", "16777217"}, {"Retardation", "nan"},
        {"Retardation", "1e39"},    {"MaxVelocity", "inf"},   {"Acceleration", "-inf"},
        {"PushVelocity", "nan"},    {"Damage", "1e39"},       {"Health", "nan"}};
    for (const auto& [key, value] : cases) {
        loadSettings(shipSettings(key, value));
        try {
            // init throws a std::string, and the message repeats the value exactly as written in
            // the settings.
            makeShip(500.0f, 400.0f);
            ADD_FAILURE() << key << " " << value << " was accepted";
        } catch (const std::string& message) {
            EXPECT_EQ(message, std::string("Value ") + value + " for key " + key +
                                   " in PropertySet player is out of range!");
        }
        // Runs whether or not init threw, so each case starts without a ship from the one before.
        delete m_ship;
        m_ship = nullptr;
    }
}

TEST_F(PlayerControllerTest, MovementDependsOnTheFrameRate)
{
    makeShip(500.0f, 400.0f);
    press(37);
    // Velocity is pixels per frame and is not scaled by dt. At 0.01 the speed grows by 0.32 a
    // frame and reaches 5 in frame 16, which would cover 463.4 pixels, but the left bound at 100
    // ends the run at 400. The 50 slower frames cover 232.92.
    step(100, 0.01f);
    const float fast = 500.0f - m_ship->getX();
    release(37);
    delete m_ship;
    m_ship = nullptr;

    makeShip(500.0f, 400.0f);
    press(37);
    step(50, 0.02f);
    const float slow = 500.0f - m_ship->getX();
    release(37);
    // The same second of play covers more pixels at a higher frame rate.
    EXPECT_GT(fast, slow);
}

// Bounds 100 (left), 20 (top), 1000 (right) and 740 (bottom) for a 55 x 55 ship, tested on the
// top-left corner truncated toward zero, once per frame.
struct BoundsCase {
    const char* name;
    float x;
    float y;
    float expectedX;
    float expectedY;
};

class PlayerControllerBounds : public PlayerControllerTest,
                               public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(PlayerControllerBounds, KeepsTheShipInside)
{
    const BoundsCase& c = GetParam();
    makeShip(c.x, c.y);
    // No key is held, so any change of position comes from the bounds alone.
    step(1);
    EXPECT_FLOAT_EQ(m_ship->getX(), c.expectedX) << c.name;
    EXPECT_FLOAT_EQ(m_ship->getY(), c.expectedY) << c.name;
}

// The right and bottom limits for the corner are 1000 - 55 = 945 and 740 - 55 = 685. Touching a
// bound is allowed. Truncation makes the sides differ: 99.5 counts as 99 and is moved to 100,
// while 685.9 counts as 685 and stays.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerControllerBounds,
    ::testing::Values(BoundsCase{"inside", 500.0f, 400.0f, 500.0f, 400.0f},
                      BoundsCase{"left of the left bound", 60.0f, 400.0f, 100.0f, 400.0f},
                      BoundsCase{"left of the screen", -30.0f, 400.0f, 100.0f, 400.0f},
                      BoundsCase{"fraction past the left bound", 99.5f, 400.0f, 100.0f, 400.0f},
                      BoundsCase{"above the top", 500.0f, 5.0f, 500.0f, 20.0f},
                      BoundsCase{"above the screen", 500.0f, -40.0f, 500.0f, 20.0f},
                      BoundsCase{"right edge past the right bound", 960.0f, 400.0f, 945.0f,
                                 400.0f},
                      BoundsCase{"right edge on the right bound", 945.0f, 400.0f, 945.0f,
                                 400.0f},
                      BoundsCase{"bottom edge past the bottom bound", 500.0f, 700.0f, 500.0f,
                                 685.0f},
                      BoundsCase{"fraction past the bottom bound", 500.0f, 685.9f, 500.0f,
                                 685.9f},
                      BoundsCase{"corner", 50.0f, 730.0f, 100.0f, 685.0f},
                      // Far beyond every int, the truncated corner is the nearest end of them.
                      BoundsCase{"far right", 1e30f, 400.0f, 945.0f, 400.0f},
                      BoundsCase{"far left", -1e30f, 400.0f, 100.0f, 400.0f},
                      BoundsCase{"far below", 500.0f, 1e30f, 500.0f, 685.0f},
                      BoundsCase{"far above", 500.0f, -1e30f, 500.0f, 20.0f}),
    CaseName());

TEST_F(PlayerControllerTest, SignedBoundsKeepAShipLeftOfTheScreenOnTheLeft)
{
    Settings settings = shipSettings();
    for (auto& [key, value] : settings) {
        if (key == "leftBound") {
            value = "0";
        }
    }
    loadSettings(settings);
    makeShip(-0.5f, 400.0f);
    step(1);
    // Truncated toward zero, -0.5 is 0: inside the bound and left where it is.
    EXPECT_FLOAT_EQ(m_ship->getX(), -0.5f);

    // A negative corner has to compare as less than 0. Read as unsigned it would be huge, and the
    // ship would be put at the right bound instead.
    m_ship->setX(-30.0f);
    step(1);
    EXPECT_FLOAT_EQ(m_ship->getX(), 0.0f);
}

TEST_F(PlayerControllerTest, BoundsHoldWhileTheShipIsPushedAgainstThem)
{
    makeShip(110.0f, 400.0f);
    press(37);
    // The ship would be at 96.56 in the sixth frame and is put back to 100. The remaining frames
    // keep pushing, so the bound must be applied after every move.
    step(40);
    release(37);
    EXPECT_FLOAT_EQ(m_ship->getX(), 100.0f);
}

TEST_F(PlayerControllerTest, ReleaseWithoutPressLeavesTheShipStill)
{
    makeShip(500.0f, 400.0f);
    // An arrow held since before this controller was made is let go.
    release(37);
    release(40);
    step(20);
    EXPECT_FLOAT_EQ(m_ship->getX(), 500.0f);
    EXPECT_FLOAT_EQ(m_ship->getY(), 400.0f);

    // The arrows still work when pressed and released afterwards.
    press(37);
    // The idle frames leave the speed at -0.16. The full 0.64 here, not 0.48, shows that this
    // remainder is dropped before the new acceleration counts.
    step(1);
    release(37);
    EXPECT_NEAR(m_ship->getX(), 500.0f - 0.64f, 1e-3f);
}

TEST_F(PlayerControllerTest, FocusRegainedForgetsTheHeldArrows)
{
    makeShip(500.0f, 400.0f);
    press(39);
    // Key code 0 stands for the regained focus and clears the held arrows, so the ship stays put
    // although 39 was down.
    release(0);
    // The release that follows the lost focus must not push the ship the other way.
    release(39);
    step(5);
    EXPECT_FLOAT_EQ(m_ship->getX(), 500.0f);
}

TEST_F(PlayerControllerTest, ModeKeySwitchesTheCannonsAtOnce)
{
    PlayerController* controller = makeShip(500.0f, 400.0f);
    EXPECT_FALSE(controller->getWeapon()->isHorizontalMode());
    // No frame is stepped in this test: the key press itself flips the mode, and the next press
    // flips it back.
    press(90);
    EXPECT_TRUE(controller->getWeapon()->isHorizontalMode());
    release(90);
    press(90);
    EXPECT_FALSE(controller->getWeapon()->isHorizontalMode());
}

TEST_F(PlayerControllerTest, DestroyedControllerNoLongerHearsKeys)
{
    makeShip(500.0f, 400.0f);
    delete m_ship;
    m_ship = nullptr;
    // Dispatching after the controller is gone must not reach it.
    press(37);
    release(37);
    // Nothing is left to measure; the test passes by getting through both dispatches without
    // touching the freed controller.
    SUCCEED();
}

}
