/*
 * Emits from the plain, smoke and exhaust particle systems and reads back what they put into layer
 * 0 of the entity world: the number, start, speed, lifetime and controller of the particles. The
 * systems keep no result that is read here, so a case configures a system, calls emit() and then
 * inspects the shared EntityManager. Two further cases drive a single particle by hand to pin its
 * motion and the end of its life.
 */
#include <cmath>

#include "game/controllers/ParticleController.h"
#include "game/controllers/PlayerTrailerHealthParticleSystemController.h"
#include "game/entities/Particle.h"
#include "game/entities/ParticleSystem.h"
#include "game/entities/PlayerTrailerHealthParticleSystem.h"
#include "game/entities/TrailerParticleSystem.h"
#include "game/level/Level.h"
#include "support/EntityLayers.h"
#include "tests/game/entities/PlayerWorld.h"

namespace {

using ParticleTest = PlayerWorld;

// The fixed point (300, 200) is what the cases compare particle positions with. Speeds run from
// minSpeed to minSpeed + speedRange - 1, so a range of 10 and a minimum of 5 give 5 to 14.
void configure(ParticleSystem& system, int count, int spreadX, int spreadY, int speedRange,
               int minSpeed)
{
    system.setCount(count);
    system.setSpreadX(spreadX);
    system.setSpreadY(spreadY);
    system.setSpeedRange(speedRange);
    system.setMinSpeed(minSpeed);
    system.setX(300.0f);
    system.setY(200.0f);
}

// Fractions are cut off, so 99.9 of 100 gives 0, while 20 of 80 gives 60 / 80 = 75. A maximum of 0
// or below gives 0. The two tiny or huge cases need the limit of 100 applied before the conversion
// to int, since their percentages are far beyond an int's range.
TEST(SmokeCount, IsThePercentageOfHealthLost)
{
    struct Case {
        float maximum;
        float health;
        int count;
    };
    // A dead ship (health 0 or below) has lost it all, however far below 0 its health fell.
    const Case cases[] = {{100, 100, 0}, {100, 50, 50}, {100, 25, 75},   {100, 0, 100},
                          {80, 20, 75},  {100, 99.9f, 0}, {0, 0, 0},     {0, -10, 0},
                          {-5, 1, 0},    {100, -50, 100}, {1e-30f, -10, 100}, {1, -1e30f, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerTrailerHealthParticleSystem::smokeCount(c.maximum, c.health), c.count)
            << c.maximum << " " << c.health;
    }
}

TEST_F(ParticleTest, EmitMakesCountParticlesOnTheBottomLayer)
{
    ParticleSystem spray;
    configure(spray, 100, 5, 5, 10, 5);
    spray.emit();
    EXPECT_EQ(countInLayer<Particle>(0), 100u);
    for (Entity* entity : entityLayer(0)) {
        EXPECT_FLOAT_EQ(entity->getX(), 300.0f);
        EXPECT_FLOAT_EQ(entity->getY(), 200.0f);
        EXPECT_NE(dynamic_cast<ParticleController*>(entity->getController()), nullptr);
        EXPECT_FLOAT_EQ(static_cast<Particle*>(entity)->getLifetime(), 1.0f);
        const float speed = entity->getController()->getVelocity().length();
        // Either no direction at all or a speed from 5 to 14.
        EXPECT_TRUE(speed == 0.0f || (speed > 4.999f && speed < 14.001f)) << speed;
    }

    // A count of zero or below emits nothing, so the total stays at the 100 of the first spray.
    ParticleSystem none;
    configure(none, 0, 5, 5, 10, 5);
    none.emit();
    configure(none, -3, 5, 5, 10, 5);
    none.emit();
    EXPECT_EQ(countInLayer<Particle>(0), 100u);
}

TEST_F(ParticleTest, ParticleWithoutDirectionStaysWhereItWasMade)
{
    // Spreads of 1 give offsets of 0 only.
    ParticleSystem still;
    configure(still, 3, 1, 1, 10, 5);
    still.emit();
    // Ten frames are 0.2 s, well inside the lifetime of 1 s, so the three particles must still be
    // there.
    for (int frame = 0; frame < 10; ++frame) {
        EntityManager::getInstance()->update(0.02f);
    }
    ASSERT_EQ(countInLayer<Particle>(0), 3u);
    for (Entity* entity : entityLayer(0)) {
        // Normalising a zero offset would divide by zero and turn the position into NaN, which
        // this check names directly.
        EXPECT_TRUE(std::isfinite(entity->getX()));
        EXPECT_TRUE(std::isfinite(entity->getY()));
        EXPECT_FLOAT_EQ(entity->getX(), 300.0f);
        EXPECT_FLOAT_EQ(entity->getY(), 200.0f);
    }
}

TEST_F(ParticleTest, SmokeIsBlueAndSpreadsBothWays)
{
    PlayerTrailerHealthParticleSystem smoke;
    configure(smoke, 200, 3, 10, 30, 25);
    smoke.emit();
    // One particle may go either way or have no vertical motion, so the flags gather over the
    // whole burst.
    bool up = false;
    bool down = false;
    for (Entity* entity : entityLayer(0)) {
        EXPECT_NE(dynamic_cast<PlayerTrailerHealthParticleSystemController*>(entity->getController()),
                  nullptr);
        EXPECT_FLOAT_EQ(static_cast<Particle*>(entity)->getLifetime(), 1.0f);
        const float vy = entity->getController()->getVelocity().getY();
        up = up || vy < 0.0f;
        down = down || vy > 0.0f;
    }
    EXPECT_TRUE(up);
    EXPECT_TRUE(down);
}

TEST_F(ParticleTest, ExhaustLivesOneOrTwoSeconds)
{
    TrailerParticleSystem exhaust;
    configure(exhaust, 100, 1, 10, 25, 15);
    exhaust.emit();
    bool one = false;
    bool two = false;
    for (Entity* entity : entityLayer(0)) {
        const float lifetime = static_cast<Particle*>(entity)->getLifetime();
        EXPECT_TRUE(lifetime == 1.0f || lifetime == 2.0f) << lifetime;
        one = one || lifetime == 1.0f;
        two = two || lifetime == 2.0f;
        // Y grows downwards, so exhaust may fall or hang but not rise.
        EXPECT_GE(entity->getController()->getVelocity().getY(), 0.0f);
    }
    EXPECT_TRUE(one);
    EXPECT_TRUE(two);
}

// Only the velocity is doubled, not the scroll: x gains 2 * 10 * 0.02 = 0.4, y gains 60 * 0.02 - 2
// * 5 * 0.02 = 1.0.
TEST_F(ParticleTest, ParticleMovesTwiceItsVelocityPlusTheScroll)
{
    Level::m_scrollSpeed = 60.0f;
    Particle particle;
    particle.setController(new ParticleController());
    particle.setLifetimeRange(1);
    particle.init();
    particle.setPosition(Vector2(100.0f, 100.0f));
    particle.getController()->setVelocity(Vector2(10.0f, -5.0f));
    particle.update(0.02f);
    EXPECT_NEAR(particle.getX(), 100.0f + 2 * 10.0f * 0.02f, 1e-4f);
    EXPECT_NEAR(particle.getY(), 100.0f + 60.0f * 0.02f - 2 * 5.0f * 0.02f, 1e-4f);
}

TEST_F(ParticleTest, ParticleEndsInTheFirstFrameItsAgePassesItsLifetime)
{
    Particle particle;
    particle.setController(new ParticleController());
    particle.setLifetimeRange(1);
    particle.init();
    while (particle.isAlive()) {
        particle.update(0.02f);
        // Stops the loop if the particle fails to die.
        ASSERT_LT(particle.getAge(), 1.1f);
    }
    EXPECT_GT(particle.getAge(), 1.0f);
    // One frame earlier the age had not yet passed the lifetime, so death came in the first
    // possible frame.
    EXPECT_LE(particle.getAge() - 0.02f, 1.0f);
}

}
