#include "game/controllers/SoundwaveController.h"
#include "game/entities/Health.h"
#include "game/entities/Shot.h"
#include "support/HeadlessWorld.h"
#include "tests/game/entities/Toucher.h"

namespace {

class SoundwaveTest : public HeadlessWorld {
protected:
    static Shot* makeWave(float x, float y) { return spawn<Shot>("soundwave", x, y); }

    static SoundwaveController* driver(Entity* wave)
    {
        return static_cast<SoundwaveController*>(wave->getController());
    }
};

TEST_F(SoundwaveTest, InitReadsTheSetIntoTheShot)
{
    Shot* wave = makeWave(100.0f, 100.0f);
    EXPECT_FLOAT_EQ(wave->getHealth()->getDamage(), 10.0f);
    EXPECT_FLOAT_EQ(wave->getHealth()->getHealth(), 1.0f);
    EXPECT_FLOAT_EQ(wave->getCollisionRadius(), 12.0f);
    EXPECT_EQ(wave->getWidth(), 30u);
    EXPECT_TRUE(inPlay(wave, 0));
    step(0.02f);
    EXPECT_FLOAT_EQ(wave->getY(), 103.0f) << "150 pixels a second";
    EXPECT_FLOAT_EQ(wave->getX(), 100.0f);
}

// Walls let the wave through; any entity ends it, and it is gone at the next sweep.
TEST_F(SoundwaveTest, PassesThroughWallsAndEndsOnAnEntity)
{
    Shot* wave = makeWave(100.0f, 100.0f);
    touch(wave, nullptr);
    step(0.02f);
    EXPECT_TRUE(wave->isAlive());
    EXPECT_FLOAT_EQ(wave->getY(), 103.0f);

    Toucher ship(50.0f);
    touch(wave, &ship);
    EXPECT_FALSE(wave->isAlive());
    step(0.02f);
    EXPECT_FALSE(inPlay(wave, 0));
}

// The five-frame animation reaches its last frame at the fifth drawing; the next update shows
// the still image, with its own size, and the wave falls on.
TEST_F(SoundwaveTest, AfterItsAnimationTheWaveShowsTheStillImage)
{
    Shot* wave = makeWave(100.0f, 100.0f);
    for (int drawing = 1; drawing <= 5; ++drawing) {
        step(0.001f);
        EXPECT_FALSE(driver(wave)->isStaticShown()) << "drawing " << drawing;
        wave->render();
        advance(0.1);
    }
    step(0.001f);
    EXPECT_TRUE(driver(wave)->isStaticShown());
    EXPECT_EQ(wave->getWidth(), 30u);
    EXPECT_EQ(wave->getHeight(), 30u);
    const float y = wave->getY();
    step(0.02f);
    EXPECT_FLOAT_EQ(wave->getY(), y + 3.0f);
}

TEST_F(SoundwaveTest, UndrawnTheAnimationNeverEnds)
{
    Shot* wave = makeWave(100.0f, -5000.0f);
    for (int frame = 0; frame < 50; ++frame) {
        advance(0.1);
        wave->update(0.001f);
    }
    EXPECT_FALSE(driver(wave)->isStaticShown());
}

}
