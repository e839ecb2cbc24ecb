/*
 * Tests how a ship's controller switches between steering and firing. Pressing X makes a fire
 * request, which waits until the ship is slower than 0.1 pixels a frame; then two lines appear in
 * layer 1 of the world, the ship stops steering, and Left twists the lines instead. Up, releasing
 * X or the bottom bound ends that and gives steering back. Each test makes a ship, sends key
 * events and steps the ship frame by frame, then reads the lines, the twist count and the
 * position. Property sets, keys and the scroll speed are shared through singletons and a static
 * member, so the fixture prepares and clears around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/KeyboardManager.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Renderable.h"
#include "engine/world/Controller.h"
#include "engine/world/Entity.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/PlayerController.h"
#include "game/entities/Health.h"
#include "game/entities/LineShot.h"
#include "game/level/Level.h"
#include "game/weapon/DoubleLineShooter.h"
#include "game/weapon/TwistMeter.h"
#include "support/CaseName.h"
#include "support/HeadlessWorld.h"
#include "support/TestShip.h"

namespace {

// Windows virtual-key codes: three arrows, and 88 for X.
const int kLeft = 37;
const int kUp = 38;
const int kRight = 39;
const int kFire = 88;

// A ship driven by its controller and the shipped weapon in a headless game: acceleration 40,
// retardation 8 and top speed 5 per frame at dt 0.02; bottom bound 740, so its top edge stays at
// or above 685.
class PlayerControllerFiring : public HeadlessWorld {
protected:
    void SetUp() override
    {
        HeadlessWorld::SetUp();
        PropertySetManager* sets = PropertySetManager::getInstance();
        // Clearing has to come before the player set is added and the file is loaded, since it
        // would drop both.
        sets->clear();
        PropertySet player;
        player.setName("player");
        const std::vector<std::pair<const char*, const char*>> values = {
            {"MaxVelocity", "5"},   {"Acceleration", "40"}, {"PushVelocity", "0.5"},
            {"rightBound", "1000"}, {"bottomBound", "740"}, {"leftBound", "100"},
            {"topBound", "20"},     {"Retardation", "8"},   {"Damage", "50"},
            {"Health", "100"}};
        for (const auto& [key, value] : values) {
            player.setValue(key, value);
        }
        sets->addPropertySet(player);
        sets->loadFile("data.txt");
    }

    void TearDown() override
    {
        // The keyboard manager outlives the test, so a key left down would still count as held in
        // the next one. The keys go up while the ship and its controller still exist.
        for (int key : {kLeft, kUp, kRight, kFire}) {
            release(key);
        }
        delete m_ship;
        HeadlessWorld::TearDown();
    }

    // Call this once per test and before any other helper that uses the ship: TearDown deletes
    // only the ship stored last. The position is set after init, so the test's coordinates are the
    // ones that stand.
    PlayerController* makeShip(float x, float y)
    {
        m_ship = new TestShip();
        m_controller = new PlayerController();
        m_ship->setController(m_controller);
        m_controller->init();
        m_ship->setPosition(Vector2(x, y));
        return m_controller;
    }

    // Updates the ship alone, not the entity manager, so the world does not update the lines
    // between frames.
    void step(int frames, float dt = 0.02f)
    {
        for (int i = 0; i < frames; ++i) {
            m_ship->update(dt);
        }
    }

    // Returns borrowed pointers in layer order; the world keeps the lines.
    static std::vector<LineShot*> lines()
    {
        std::vector<LineShot*> found;
        for (Entity* entity : EntityManager::getInstance()->getLayer(1)) {
            if (LineShot* line = dynamic_cast<LineShot*>(entity)) {
                found.push_back(line);
            }
        }
        return found;
    }

    // A fresh weapon has two twists, and each twist made takes one away.
    std::uint32_t twistsLeft() { return m_controller->getWeapon()->getTwistMeter()->getTwistsLeft(); }

    // Key events take effect during the call: lines can already be shrinking after a press or
    // release with no step in between.
    static void press(int key) { KeyboardManager::getInstance()->dispatchKeyDown(key); }
    static void release(int key) { KeyboardManager::getInstance()->dispatchKeyUp(key); }

    TestShip* m_ship = nullptr;
    PlayerController* m_controller = nullptr;
};

TEST_F(PlayerControllerFiring, HeldFireWaitsUntilTheDriftingShipIsAlmostStill)
{
    makeShip(500.0f, 400.0f);
    press(kRight);
    // Each frame gains 40 x 0.02 = 0.8 and loses 8 x 0.02 = 0.16, so five frames reach 5 x 0.64 =
    // 3.2, under the top speed of 5.
    step(5);
    release(kRight);
    press(kFire);
    // 3.2 pixels a frame losing 0.16 a frame: 19 frames still above 0.1.
    for (int i = 0; i < 19; ++i) {
        step(1);
        ASSERT_TRUE(lines().empty()) << "frame " << i << " speed " << m_controller->getSpeed();
    }
    // After 19 frames 3.2 - 3.04 = 0.16 is left; the twentieth takes it to about zero, and the
    // waiting request fires.
    step(1);
    ASSERT_LT(m_controller->getSpeed(), 0.1f);
    const std::vector<LineShot*> fired = lines();
    ASSERT_EQ(fired.size(), 2u);
    // From the ship's centre in that frame, and the ship keeps still from then on.
    const Vector2 centre = m_ship->getCenter();
    EXPECT_FLOAT_EQ(fired[0]->getPreviousPosition().x, centre.x);
    EXPECT_FLOAT_EQ(fired[0]->getPreviousPosition().y, centre.y);
    const Vector2 at = m_ship->getPosition();
    // X is still down here, so Right neither steers the ship nor brings out a second pair of
    // lines.
    press(kRight);
    step(10);
    release(kRight);
    EXPECT_FLOAT_EQ(m_ship->getX(), at.x);
    EXPECT_EQ(lines().size(), 2u);
}

TEST_F(PlayerControllerFiring, LeftTwistsWhileFiringAndUpCancels)
{
    makeShip(500.0f, 400.0f);
    press(kFire);
    step(1);
    const std::vector<LineShot*> fired = lines();
    // Stops the test here if the lines are missing, because indexing a shorter vector would be
    // undefined.
    ASSERT_EQ(fired.size(), 2u);

    press(kLeft);
    // Left is held for five frames but uses up only one twist.
    step(5);
    EXPECT_EQ(twistsLeft(), 1u);
    EXPECT_NEAR(fired[0]->getController()->getVelocity().x, -1.0f, 1e-5f);
    EXPECT_FALSE(fired[0]->isShrinking());
    EXPECT_FLOAT_EQ(m_ship->getX(), 500.0f);
    release(kLeft);

    press(kUp);
    EXPECT_TRUE(fired[0]->isShrinking());
    EXPECT_TRUE(fired[1]->isShrinking());
    // The press that cancelled the lines also steers, so the ship climbs in the very next frame.
    step(1);
    EXPECT_LT(m_ship->getY(), 400.0f);
    // Steering again: Left moves the ship and twists nothing.
    release(kUp);
    press(kLeft);
    EXPECT_EQ(twistsLeft(), 1u);
}

TEST_F(PlayerControllerFiring, ReleasingFireEndsFiring)
{
    makeShip(500.0f, 400.0f);
    press(kFire);
    step(1);
    release(kFire);
    const std::vector<LineShot*> fired = lines();
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_TRUE(fired[0]->isShrinking());
    // With X up, Left is a steering key again: both twists remain and the next step moves the
    // ship.
    press(kLeft);
    EXPECT_EQ(twistsLeft(), 2u);
    step(1);
    EXPECT_LT(m_ship->getX(), 500.0f);
}

TEST_F(PlayerControllerFiring, ShipStaysFrozenWhenTheChargeRunsOut)
{
    makeShip(500.0f, 400.0f);
    press(kFire);
    step(1);
    // Past the 1.5 s of charge the weapon lets the lines go by itself.
    step(80);
    const std::vector<LineShot*> fired = lines();
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_TRUE(fired[0]->isShrinking());
    // The controller was not told: Left still twists instead of steering.
    press(kLeft);
    step(1);
    EXPECT_EQ(twistsLeft(), 1u);
    EXPECT_FLOAT_EQ(m_ship->getX(), 500.0f);
}

TEST_F(PlayerControllerFiring, FiringShipSinksWithTheScrollUntilTheBottomBoundCancels)
{
    // 100 pixels a second: 2 pixels a frame.
    Level::m_scrollSpeed = 100.0f;
    makeShip(500.0f, 680.0f);
    press(kFire);
    // The ship starts at rest and 680 + 2 = 682 is inside the bound, so the request survives the
    // scroll and fires in the first frame.
    step(1);
    const std::vector<LineShot*> fired = lines();
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_FLOAT_EQ(m_ship->getY(), 682.0f);
    step(1);
    EXPECT_FLOAT_EQ(m_ship->getY(), 684.0f);
    EXPECT_FALSE(fired[0]->isShrinking());
    // 686 is past 685: the weapon is cancelled and the ship put back on the bound.
    step(1);
    EXPECT_FLOAT_EQ(m_ship->getY(), 685.0f);
    EXPECT_TRUE(fired[0]->isShrinking());
    // X was never released, yet the cancel alone has returned Left to steering.
    press(kLeft);
    EXPECT_EQ(twistsLeft(), 2u);
}

// A ship resting on the bottom bound, asked to fire: the scroll carries it past the bound in
// every frame, which drops the request before the weapon is asked.
struct BottomCase {
    const char* name;
    // In pixels a second; 100 moves the ship 2 pixels in a frame of 0.02 s.
    float scrollSpeed;
    bool fires;
};

// The fixture is already a gtest Test, so the parameter comes in through WithParamInterface; SetUp
// and TearDown run for every case.
class PlayerControllerBottom : public PlayerControllerFiring,
                               public ::testing::WithParamInterface<BottomCase> {};

TEST_P(PlayerControllerBottom, FireRequestOnTheBoundIsDroppedByTheScroll)
{
    const BottomCase& c = GetParam();
    Level::m_scrollSpeed = c.scrollSpeed;
    makeShip(500.0f, 685.0f);
    press(kFire);
    // Scrolling takes 685 to 687, past the bound, and the ship is put back on 685. Without scroll
    // it stays exactly on 685, which is not past the bound, so it fires.
    step(10);
    EXPECT_EQ(lines().size(), c.fires ? 2u : 0u) << c.name;
    EXPECT_FLOAT_EQ(m_ship->getY(), 685.0f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, PlayerControllerBottom,
                         ::testing::Values(BottomCase{"still", 0.0f, true},
                                           BottomCase{"scrolling", 100.0f, false}),
                         CaseName());

struct DropCase {
    const char* name;
    int arrow;
};

class PlayerControllerDrop : public PlayerControllerFiring,
                             public ::testing::WithParamInterface<DropCase> {};

TEST_P(PlayerControllerDrop, FireThenAnArrowDropsTheRequest)
{
    const DropCase& c = GetParam();
    makeShip(500.0f, 400.0f);
    press(kRight);
    // Three frames reach 3 x 0.64 = 1.92, too fast to fire, so the request is still waiting when
    // the arrow is pressed.
    step(3);
    press(kFire);
    press(c.arrow);
    release(c.arrow);
    release(kRight);
    // Losing 0.16 a frame, 1.92 is gone in 12 frames. X stays down through all 60, which shows
    // that holding it does not renew a dropped request.
    step(60);
    ASSERT_LT(m_controller->getSpeed(), 0.1f);
    EXPECT_TRUE(lines().empty()) << c.name;
    // Pressed again, X fires.
    release(kFire);
    press(kFire);
    step(1);
    EXPECT_EQ(lines().size(), 2u) << c.name;
}

// In the right case the arrow is pressed again while already held, and that drops the request too.
// 40 is the Down key, which the test releases itself because TearDown does not.
INSTANTIATE_TEST_SUITE_P(Table, PlayerControllerDrop,
                         ::testing::Values(DropCase{"left", kLeft}, DropCase{"up", kUp},
                                           DropCase{"right", kRight}, DropCase{"down", 40}),
                         CaseName());

}
