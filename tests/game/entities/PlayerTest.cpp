/*
 * Drives the player's ship through wall contacts, enemy hits, smoke bursts, the loss of its chain
 * and the choice of animation frames. Most cases call onCollision(), logic() or update() directly
 * and then read the controller's velocity, the health or the particles in layer 0. Entities live
 * in the shared EntityManager, and the grace period, the smoke timer and the frame time follow a
 * clock that advance() moves on. A case that wants a hit to count must therefore first advance
 * past the grace period.
 */
#include <cmath>
#include <string>

#include "engine/render/Animation.h"
#include "engine/world/CollisionManager.h"
#include "game/controllers/ParticleController.h"
#include "game/controllers/PlayerTrailerHealthParticleSystemController.h"
#include "game/controllers/PlayerController.h"
#include "game/entities/Particle.h"
#include "game/entities/PlayerCannonPlayer.h"
#include "game/entities/PlayerShipPlayer.h"
#include "game/weapon/DoubleLineShooter.h"
#include "support/CaseName.h"
#include "support/EntityLayers.h"
#include "tests/game/entities/PlayerWorld.h"

namespace {

// Gives null if the ship has another kind of controller; the callers rely on makePlayer()
// providing a PlayerController.
PlayerController* controllerOf(Player* player)
{
    return dynamic_cast<PlayerController*>(player->getController());
}

using PlayerTest = PlayerWorld;

TEST_F(PlayerTest, InitPlacesTheShipAndReadsItsHealth)
{
    Player* player = makePlayer();
    EXPECT_FLOAT_EQ(player->getX(), 500.0f);
    EXPECT_FLOAT_EQ(player->getY(), 400.0f);
    EXPECT_FLOAT_EQ(player->getCollisionRadius(), 22.0f);
    EXPECT_EQ(player->getWidth(), 55u);
    EXPECT_EQ(player->getHeight(), 55u);
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(player->getHealth(), nullptr);
    EXPECT_FLOAT_EQ(player->getHealth()->getHealth(), 100.0f);
    EXPECT_TRUE(player->isPlayer());
    EXPECT_EQ(countInLayer<Player>(2), 1u);
}

// A wall contact on a ship whose centre is 27.5 pixels below and right of its top-left corner,
// with radius 22, push 0.5 per pixel of overlap and the crush line at y > 740 - 55 - 1.
struct WallCase {
    const char* name;
    float shipY;
    // Offset of the contact from the ship's centre; a negative y is above it, as for a ceiling.
    Vector2 pointFromCentre;
    // Direction along the wall's surface: {64, 0} is a level floor or ceiling, {0, 64} an upright
    // wall. Its sign does not matter, as {-64, 0} crushes too.
    Vector2 axis;
    Vector2 velocity;
    bool survives;
    Vector2 expectedVelocity;
};

class PlayerWall : public PlayerWorld, public ::testing::WithParamInterface<WallCase> {};

// Crushing takes three things together: a level or nearly level surface, a contact above the
// centre and a ship below the crush line at 684. The comparison is strict, so 684.5 is crushed and
// 684.0 survives. With the contact at the very centre or beyond the radius there is no push and no
// crushing, and the velocity is merely halved, from (4, 2) to (2, 1).
TEST_P(PlayerWall, PushesAndCrushes)
{
    const WallCase& c = GetParam();
    Player* player = makePlayer();
    player->setY(c.shipY);
    PlayerController* controller = controllerOf(player);
    controller->setVelocity(c.velocity);
    // Taken after setY(), so the contact moves along with the ship.
    const Vector2 point = player->getCenter() + c.pointFromCentre;

    // No other entity is passed, which marks the contact as one with a wall. For the high ceiling
    // the old velocity of -4 and the push of 4.75 give (-4 + 4.75) / 2 = 0.375.
    player->onCollision(nullptr, point, c.axis, true);

    EXPECT_EQ(player->isAlive(), c.survives) << c.name;
    EXPECT_NEAR(controller->getVelocity().getX(), c.expectedVelocity.getX(), 1e-4f) << c.name;
    EXPECT_NEAR(controller->getVelocity().getY(), c.expectedVelocity.getY(), 1e-4f) << c.name;
}

// Overlap 22 - 12.5 = 9.5 gives a push of 4.75 away from the contact; the velocity becomes the
// mean of the old one and the push.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerWall,
    ::testing::Values(
        WallCase{"ceiling_high_up_pushes_down", 400.0f, {0, -12.5f}, {64, 0}, {0, -4}, true, {0, 0.375f}},
        WallCase{"ceiling_on_the_bottom_bound_crushes", 685.0f, {0, -12.5f}, {64, 0}, {0, 0}, false,
                 {0, 2.375f}},
        WallCase{"ceiling_half_a_pixel_above_the_crush_line", 684.5f, {0, -12.5f}, {-64, 0}, {0, 0},
                 false, {0, 2.375f}},
        WallCase{"ceiling_on_the_crush_line", 684.0f, {0, -12.5f}, {64, 0}, {0, 0}, true, {0, 2.375f}},
        WallCase{"slightly_tilted_ceiling_crushes", 685.0f, {0, -12.5f}, {64, 5}, {0, 0}, false,
                 {0, 2.375f}},
        WallCase{"steep_wall_does_not_crush", 685.0f, {-12.5f, 0}, {0, 64}, {0, 0}, true, {2.375f, 0}},
        WallCase{"floor_below_the_centre_does_not_crush", 685.0f, {0, 12.5f}, {64, 0}, {0, 0}, true,
                 {0, -2.375f}},
        WallCase{"contact_beyond_the_radius_halves_the_velocity", 400.0f, {30, 0}, {0, 64}, {4, 2}, true,
                 {2, 1}},
        WallCase{"contact_at_the_centre_with_no_axis", 685.0f, {0, 0}, {0, 0}, {4, 2}, true, {2, 1}},
        WallCase{"contact_at_the_centre_along_a_ceiling", 685.0f, {0, 0}, {64, 0}, {4, 2}, true,
                 {2, 1}}),
    CaseName());

TEST_F(PlayerTest, WallPushMovesTheShipOnlyThroughItsVelocity)
{
    Player* player = makePlayer();
    PlayerController* controller = controllerOf(player);
    const Vector2 centre = player->getCenter();
    player->onCollision(nullptr, centre + Vector2(-12.5f, 0), Vector2(0, 64), true);
    // The contact itself must leave the position alone; the next update() carries out the move.
    EXPECT_FLOAT_EQ(player->getX(), 500.0f);

    player->update(0.02f);
    // The push of 4.75 to the right, halved, then less the retardation of 0.16.
    EXPECT_NEAR(player->getX(), 500.0f + 2.375f - 0.16f, 1e-3f);
    // The retardation slows the push but must not reverse it.
    EXPECT_GT(controller->getVelocity().getX(), 0.0f);
}

TEST_F(PlayerTest, RealWallTilePushesTheShipBack)
{
    // Two rows of open ground but one square wall tile, bottom row, third column from the right:
    // x 832 to 896, y 704 to 768 at scroll 0. Tiles are handed over top row first.
    for (int i = 0; i < 32; ++i) {
        // With 16 tiles to a row, index 29 is 16 + 13, so row 1 and column 13, and 13 * 64 gives
        // the left edge of 832.
        CollisionManager::getInstance()->addTile(i == 29 ? 5 : 0);
    }
    Player* player = makePlayer();
    // The ship's circle (centre x 822.5, radius 22) overlaps the tile's left edge by 12.5.
    player->setPosition(Vector2(795.0f, 680.0f));
    // Otherwise the previous position would still be the one from makePlayer(), and the ship would
    // seem to have flown here in one frame.
    player->setPreviousPosition(player->getPosition());
    // Here the manager finds the overlap and reports the contact itself, unlike in the table
    // above.
    CollisionManager::getInstance()->update(0.02f);

    // The ship's y of 680 is still above the crush line at 684.
    EXPECT_TRUE(player->isAlive());
    EXPECT_LT(controllerOf(player)->getVelocity().getX(), 0.0f);
}

TEST_F(PlayerTest, HitsAreAcceptedOnlyAfterTheGracePeriod)
{
    Player* player = makePlayer();
    // The argument is the damage of a touch, so accepted hits take the health from 100 to 70 and
    // then to 40.
    Toucher enemy(30.0f);
    Health* health = player->getHealth();

    // Within a second of init nothing is taken.
    player->onCollision(&enemy, enemy.getCenter(), Vector2(1, 0), true);
    EXPECT_FLOAT_EQ(health->getHealth(), 100.0f);
    EXPECT_EQ(countInLayer<Particle>(0), 0u);

    advance(1.01);
    player->onCollision(&enemy, enemy.getCenter(), Vector2(1, 0), true);
    EXPECT_FLOAT_EQ(health->getHealth(), 70.0f);
    EXPECT_EQ(countInLayer<Particle>(0), 100u);
    // The spray is of plain particles, all from the ship's centre.
    EXPECT_EQ(countControlledBy<ParticleController>(0), 100u);
    const Vector2 centre = player->getCenter();
    for (Entity* entity : entityLayer(0)) {
        EXPECT_FLOAT_EQ(entity->getX(), centre.getX());
        EXPECT_FLOAT_EQ(entity->getY(), centre.getY());
    }

    // Only 0.6 s after the accepted hit, so this one costs no health and sprays nothing.
    advance(0.6);
    player->onCollision(&enemy, enemy.getCenter(), Vector2(1, 0), true);
    EXPECT_FLOAT_EQ(health->getHealth(), 70.0f);
    EXPECT_EQ(countInLayer<Particle>(0), 100u);

    // Now 1.1 s have passed since the accepted hit but 0.5 s since the refused one. That this hit
    // counts shows that a refused hit does not restart the grace period.
    advance(0.5);
    player->onCollision(&enemy, enemy.getCenter(), Vector2(1, 0), true);
    EXPECT_FLOAT_EQ(health->getHealth(), 40.0f);
    EXPECT_EQ(countInLayer<Particle>(0), 200u);
    EXPECT_TRUE(player->isAlive());
}

// Damage of 100 brings the health to exactly 0, which is already lethal.
TEST_F(PlayerTest, LethalHitKillsTheShip)
{
    Player* player = makePlayer();
    Toucher enemy(100.0f);
    advance(1.5);
    player->onCollision(&enemy, enemy.getCenter(), Vector2(1, 0), true);
    EXPECT_FALSE(player->isAlive());
}

// Smoke bursts every half second of wall clock: the percentage of the health lost.
struct SmokeCase {
    const char* name;
    float health;
    std::size_t particles;
};

class PlayerSmoke : public PlayerWorld, public ::testing::WithParamInterface<SmokeCase> {};

TEST_P(PlayerSmoke, ThickensAsHealthIsLost)
{
    const SmokeCase& c = GetParam();
    Player* player = makePlayer();
    // Set directly rather than by a hit, whose spray would land in the same layer as the smoke.
    player->getHealth()->setHealth(c.health);

    // Nothing is due after 0.4 s, and this early call must not restart the timer: the burst comes
    // at 0.51 s in total.
    advance(0.4);
    player->logic(0.02f);
    EXPECT_EQ(countInLayer<Particle>(0), 0u) << c.name;

    advance(0.11);
    player->logic(0.02f);
    EXPECT_EQ(countInLayer<Particle>(0), c.particles) << c.name;
    // Blue, from one point at half the ship's height (55 / 2, whole pixels) from its centre.
    EXPECT_EQ(countControlledBy<PlayerTrailerHealthParticleSystemController>(0), c.particles);
    for (Entity* entity : entityLayer(0)) {
        EXPECT_NEAR((entity->getPosition() - player->getCenter()).length(), 27.0f, 1e-3f) << c.name;
        // Equal x at an equal distance from the centre shows that the burst starts from one point.
        EXPECT_FLOAT_EQ(entity->getX(), entityLayer(0).front()->getX()) << c.name;
    }

    // The timer restarted with the burst.
    player->logic(0.02f);
    EXPECT_EQ(countInLayer<Particle>(0), c.particles) << c.name;
}

// The nearly full ship has lost 0.5 percent, which is cut to 0 particles.
INSTANTIATE_TEST_SUITE_P(Table, PlayerSmoke,
                         ::testing::Values(SmokeCase{"full", 100.0f, 0}, SmokeCase{"half", 50.0f, 50},
                                           SmokeCase{"quarter", 25.0f, 75},
                                           SmokeCase{"nearly_full", 99.5f, 0}),
                         CaseName());

// A maximum of 0 would make the percentage a division by zero. The settings must change before
// makePlayer(), because the ship takes its health from them when it is made.
TEST_F(PlayerTest, NoMaximumHealthGivesNoSmoke)
{
    useSettings("0");
    Player* player = makePlayer();
    advance(0.6);
    player->logic(0.02f);
    EXPECT_EQ(countInLayer<Particle>(0), 0u);
}

TEST_F(PlayerTest, DeletedShipIsForgottenByItsChain)
{
    PlayerChain* link = makeLink();
    PlayerTrailer* trailer = makeTrailer();
    Player* player = makePlayer();
    // The link follows the ship, the trailer follows the link, and the trailer also holds the ship
    // itself, so two pointers to the ship must be dropped when it goes.
    trailer->setPlayer(player);
    link->attach(player);
    trailer->attach(link);

    player->setAlive(false);
    // Marking the ship dead does not delete it; this call does, and the chain must let go of it
    // here.
    EntityManager::getInstance()->removeDead();

    EXPECT_EQ(link->getPrevious(), nullptr);
    EXPECT_TRUE(trailer->isAlive());
    // A lethal hit on the trailer now must not reach the deleted ship.
    Toucher enemy(500.0f);
    // Takes the trailer past its own grace period, so that the hit counts.
    advance(1.5);
    trailer->onCollision(&enemy, enemy.getCenter(), Vector2(1, 0), false);
    EXPECT_FALSE(trailer->isAlive());
    // The link without an entity ahead stays where it is.
    const Vector2 before = link->getPosition();
    link->update(0.02f);
    EXPECT_FLOAT_EQ(link->getX(), before.getX());
    EntityManager::getInstance()->removeDead();
}

TEST_F(PlayerTest, ChainDeletedBeforeTheShipLeavesItNothingToTouch)
{
    PlayerChain* link = makeLink();
    PlayerTrailer* trailer = makeTrailer();
    Player* player = makePlayer();
    trailer->setPlayer(player);
    link->attach(player);
    // Clearing deletes the link and the trailer before the ship, which comes last in its layer.
    EntityManager::getInstance()->clear();
    // There is no value to compare: the case passes if clear() finishes without the ship's end
    // reaching into its deleted followers.
    SUCCEED();
}

struct RowCase {
    const char* name;
    float vx;
    float speed;
    // Row of the sheet: 0 for leaning left, 1 for level, 2 for leaning right.
    unsigned row;
};

class PlayerPickers : public PlayerWorld, public ::testing::WithParamInterface<RowCase> {};

// The ship leans only if both the horizontal velocity and the speed pass 0.1. A speed of exactly
// 0.1 or a velocity of exactly -0.1 keeps the level row, and so does a negative speed, even at a
// velocity of 3.
TEST_P(PlayerPickers, RowFollowsTheHorizontalMotion)
{
    const RowCase& c = GetParam();
    Player* player = makePlayer();
    PlayerController* controller = controllerOf(player);
    controller->setVelocity(Vector2(c.vx, 0.0f));
    controller->setSpeed(c.speed);

    orv::PlayerShipPlayer ship(controller);
    orv::Animation hull("ship.png", 55, 55, &ship);
    ship.update();
    // Frames count from 1 along the rows, so the first frame of a row is row * perRow + 1. The
    // width is read from the image, so the expectation follows the sheet.
    const unsigned perRow = hull.getImageWidth() / hull.getFrameWidth();
    EXPECT_EQ(ship.getFrame(), c.row * perRow + 1);

    orv::PlayerCannonPlayer cannon(controller);
    orv::Animation cannons("cannon.png", 71, 17, &cannon);
    const unsigned cannonsPerRow = cannons.getImageWidth() / cannons.getFrameWidth();
    cannon.update();
    EXPECT_EQ(cannon.getFrame(), c.row * cannonsPerRow + 1);
    // Holding the mode key moves the cannon one column on but leaves its row alone.
    controller->keyDown(PlayerController::KeyMode);
    cannon.update();
    EXPECT_EQ(cannon.getFrame(), c.row * cannonsPerRow + 2);
}

INSTANTIATE_TEST_SUITE_P(Table, PlayerPickers,
                         ::testing::Values(RowCase{"left", -0.5f, 0.5f, 0},
                                           RowCase{"left_too_slow", -0.5f, 0.05f, 1},
                                           RowCase{"right", 0.5f, 0.5f, 2},
                                           RowCase{"right_at_the_speed_threshold", 0.5f, 0.1f, 1},
                                           RowCase{"left_at_the_velocity_threshold", -0.1f, 3.0f, 1},
                                           RowCase{"still", 0.0f, 0.0f, 1},
                                           RowCase{"right_with_negative_speed", 3.0f, -1.0f, 1}),
                         CaseName());

// The ship is at rest, so its frames stay in the level row and begin at perRow + 1. An update
// after 0.05 s changes nothing; one after a further 0.101 s moves one column on.
TEST_F(PlayerTest, ShipColumnsCycleAtTheFrameTime)
{
    Player* player = makePlayer();
    orv::PlayerShipPlayer ship(player->getController());
    orv::Animation hull("ship.png", 55, 55, &ship);
    const unsigned perRow = hull.getImageWidth() / hull.getFrameWidth();
    const unsigned count = hull.getFrameCount();

    ship.update();
    EXPECT_EQ(ship.getFrame(), perRow + 1);
    advance(0.05);
    ship.update();
    EXPECT_EQ(ship.getFrame(), perRow + 1);
    // Runs one step beyond the last column to see the wrap: with 4 columns the steps would be 2,
    // 3, 4 and then 1.
    for (unsigned column = 2; column <= count + 1; ++column) {
        advance(0.101);
        ship.update();
        const unsigned expected = column > count ? 1 : column;
        EXPECT_EQ(ship.getFrame(), perRow + expected) << "column " << column;
    }
}

}
