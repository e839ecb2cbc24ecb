/*
 * Checks the trailer, and the chain link it shares its spring with, on a test clock that moves
 * only when told. The tests make a part through the factory, advance the clock, call onCollision,
 * logic or update by hand, and then read health, velocity or the particles in layer 0. Since
 * contacts, smoke and exhaust all depend on elapsed time, the clock must be advanced before the
 * call that is meant to have an effect.
 */
#include <cmath>
#include <string>

#include "game/controllers/ParticleController.h"
#include "game/controllers/PlayerChainController.h"
#include "game/controllers/PlayerTrailerHealthParticleSystemController.h"
#include "game/entities/Particle.h"
#include "support/CaseName.h"
#include "support/EntityLayers.h"
#include "tests/game/entities/PlayerWorld.h"

namespace {

using TrailerTest = PlayerWorld;

// The outline comes from the factory and is there before init has run.
TEST_F(TrailerTest, FactoryGivesTheTrailerItsClosedOutline)
{
    PlayerTrailer* trailer =
        static_cast<PlayerTrailer*>(EntityFactory::getInstance()->create("playertrailer"));
    const std::vector<Vector2>& dots = trailer->getDots();
    // Four corners and the first one again, which closes the outline; dots 0 and 2 are opposite
    // corners of a 140 x 50 box.
    ASSERT_EQ(dots.size(), 5u);
    EXPECT_FLOAT_EQ(dots[0].getX(), -70.0f);
    EXPECT_FLOAT_EQ(dots[0].getY(), 25.0f);
    EXPECT_FLOAT_EQ(dots[2].getX(), 70.0f);
    EXPECT_FLOAT_EQ(dots[2].getY(), -25.0f);
    EXPECT_TRUE(dots[4].approxEquals(dots[0]));
    // Deleted by hand because init, which puts a trailer into its layer, was never called.
    delete trailer;
}

// The helper calls nothing but create and init, so init itself must add the trailer to the layer.
// Radius, health and damage are the CollisionRadius, TrailerHealth and TrailerDamage of the
// "playerchain" set.
TEST_F(TrailerTest, InitParksTheTrailerOffScreenInTheTopLayer)
{
    PlayerTrailer* trailer = makeTrailer();
    EXPECT_FLOAT_EQ(trailer->getX(), 1024.0f);
    EXPECT_FLOAT_EQ(trailer->getY(), 768.0f);
    EXPECT_FLOAT_EQ(trailer->getCollisionRadius(), 76.0f);
    EXPECT_FLOAT_EQ(trailer->getHealth()->getHealth(), 100.0f);
    EXPECT_FLOAT_EQ(trailer->getHealth()->getDamage(), 50.0f);
    EXPECT_EQ(countInLayer<PlayerTrailer>(2), 1u);
}

// A link and the trailer after init: the spring from "playerchain", parked off-screen in the top
// layer, then hung behind an entity and brought 10 pixels closer than the rest distance.
struct ChainPartCase {
    const char* name;
    bool trailer;
    // Whether the part moves away when it is closer to the entity ahead than the rest distance.
    bool backsAway;
};

class ChainParts : public PlayerWorld, public ::testing::WithParamInterface<ChainPartCase> {};

TEST_P(ChainParts, InitGivesTheSpringAndOnlyALinkBacksAway)
{
    const ChainPartCase& c = GetParam();
    PlayerChain* part = c.trailer ? static_cast<PlayerChain*>(makeTrailer()) : makeLink();
    PlayerChainController* spring = dynamic_cast<PlayerChainController*>(part->getController());
    ASSERT_NE(spring, nullptr);
    EXPECT_FLOAT_EQ(spring->getNextDistance(), 36.0f);
    EXPECT_FLOAT_EQ(spring->getMaxVelocity(), 400.0f);
    EXPECT_FLOAT_EQ(spring->getMaxVelocityDistance(), 20.0f);
    EXPECT_FLOAT_EQ(part->getX(), 1024.0f);
    EXPECT_FLOAT_EQ(part->getY(), 768.0f);
    // Holds for both cases, because a trailer is a PlayerChain too.
    EXPECT_EQ(countInLayer<PlayerChain>(2), 1u);

    Entity ahead;
    ahead.setPosition(Vector2(400.0f, 300.0f));
    // Attaching places the part at once, its centre one rest distance straight below the entity
    // ahead: 300 + 36 = 336.
    part->attach(&ahead);
    EXPECT_FLOAT_EQ(part->getCenter().getX(), 400.0f);
    EXPECT_FLOAT_EQ(part->getCenter().getY(), 336.0f);

    // Target 10 x 400 / 20 = 200 away from the entity ahead, half blended in at dt 0.02.
    part->setY(part->getY() - 10.0f);
    part->update(0.02f);
    const float vy = spring->getVelocity().getY();
    if (c.backsAway) {
        // Half of 200 is about 100, so 90 leaves some room for the blending.
        EXPECT_GT(vy, 90.0f);
    } else {
        EXPECT_LT(std::fabs(vy), 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ChainParts,
                         ::testing::Values(ChainPartCase{"link", false, true},
                                           ChainPartCase{"trailer", true, false}),
                         CaseName());

TEST_F(TrailerTest, TouchingEnemyCostsItsDamageOncePerSecond)
{
    PlayerTrailer* trailer = makeTrailer();
    Toucher enemy(30.0f);
    // A contact every quarter second for three seconds: accepted at 1.25 s and 2.5 s.
    for (int i = 0; i <= 12; ++i) {
        trailer->onCollision(&enemy, enemy.getCenter(), Vector2(), false);
        advance(0.25);
    }
    EXPECT_FLOAT_EQ(trailer->getHealth()->getHealth(), 40.0f);
    EXPECT_TRUE(trailer->isAlive());
}

TEST_F(TrailerTest, IgnoresWallsShapesAndThingsWithoutHealth)
{
    PlayerTrailer* trailer = makeTrailer();
    // Past the grace period, so whatever is ignored below is ignored for what it is and not for
    // its timing.
    advance(1.5);
    Entity bare;
    // It has a record and a large damage, but its negative health marks it as something that does
    // not hurt.
    Toucher shape(500.0f, -1.0f);
    trailer->onCollision(nullptr, Vector2(), Vector2(1, 0), true);
    trailer->onCollision(&bare, Vector2(), Vector2(), false);
    trailer->onCollision(&shape, Vector2(), Vector2(), false);
    EXPECT_FLOAT_EQ(trailer->getHealth()->getHealth(), 100.0f);

    // None of them used up the grace period.
    Toucher enemy(10.0f);
    trailer->onCollision(&enemy, Vector2(), Vector2(), false);
    EXPECT_FLOAT_EQ(trailer->getHealth()->getHealth(), 90.0f);
}

TEST_F(TrailerTest, DeathTakesTheShipAlongInTheSameCall)
{
    PlayerTrailer* trailer = makeTrailer();
    Player* player = makePlayer();
    // This link is what makes the ship die too; the next test leaves it out.
    trailer->setPlayer(player);
    advance(1.5);
    // Exactly the trailer's 100 health: reaching 0 is already death.
    Toucher enemy(100.0f);
    trailer->onCollision(&enemy, Vector2(), Vector2(), false);
    EXPECT_FALSE(trailer->isAlive());
    EXPECT_FALSE(player->isAlive());
}

// The ship is in the world but was never given to the trailer, which must not go looking for it.
TEST_F(TrailerTest, DeathWithoutAShipKillsOnlyTheTrailer)
{
    PlayerTrailer* trailer = makeTrailer();
    Player* player = makePlayer();
    advance(1.5);
    Toucher enemy(100.0f);
    trailer->onCollision(&enemy, Vector2(), Vector2(), false);
    EXPECT_FALSE(trailer->isAlive());
    EXPECT_TRUE(player->isAlive());
}

TEST_F(TrailerTest, SmokesAsItLosesHealth)
{
    PlayerTrailer* trailer = makeTrailer();
    trailer->getHealth()->setHealth(50.0f);
    advance(0.51);
    trailer->logic(0.02f);
    EXPECT_EQ(countInLayer<Particle>(0), 50u + 2u);   // the smoke and one pair of exhaust puffs
    // The smoke is blue and starts at the trailer's centre.
    const Vector2 centre = trailer->getCenter();
    // Smoke and exhaust share the layer, so the smoke is told apart by its controller.
    EXPECT_EQ(countControlledBy<PlayerTrailerHealthParticleSystemController>(0), 50u);
    for (Entity* entity : entityLayer(0)) {
        if (dynamic_cast<PlayerTrailerHealthParticleSystemController*>(entity->getController())) {
            EXPECT_FLOAT_EQ(entity->getX(), centre.getX());
            EXPECT_FLOAT_EQ(entity->getY(), centre.getY());
        }
    }
}

TEST_F(TrailerTest, ExhaustPuffsTwoParticlesThatNeverFlyUp)
{
    PlayerTrailer* trailer = makeTrailer();
    trailer->setPosition(Vector2(400.0f, 500.0f));
    // Too short for a puff, while each step of 0.31 s below is long enough for exactly one pair:
    // 40 steps give 80 particles. At full health there is no smoke to add to that count.
    advance(0.25);
    trailer->logic(0.02f);
    EXPECT_EQ(countInLayer<Particle>(0), 0u);

    for (int i = 0; i < 40; ++i) {
        advance(0.31);
        trailer->logic(0.02f);
    }
    EXPECT_EQ(countInLayer<Particle>(0), 80u);

    int down = 0;
    for (Entity* entity : entityLayer(0)) {
        const Vector2 velocity = entity->getController()->getVelocity();
        EXPECT_FLOAT_EQ(velocity.getX(), 0.0f);
        // A puff may stand still, so zero is allowed here; the count after the loop makes sure
        // that at least one of them does move down.
        EXPECT_GE(velocity.getY(), 0.0f);
        down += velocity.getY() > 0.0f ? 1 : 0;
        // Only the trailer's logic runs, so the puffs are still where they started: 50 below the
        // trailer's position, and 10 or 127 to the right of it.
        EXPECT_FLOAT_EQ(entity->getY(), 550.0f);
        EXPECT_TRUE(entity->getX() == 410.0f || entity->getX() == 527.0f);
        EXPECT_NE(dynamic_cast<ParticleController*>(entity->getController()), nullptr);
    }
    EXPECT_GT(down, 0);
}

}
