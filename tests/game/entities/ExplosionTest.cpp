/*
 * Drives explosions by hand through create(), init(), render() and update() and checks how they
 * start, play and end. The parameterised tests run one script for both kinds out of a table, while
 * the plain tests cover scrolling and a missing setting. Two kinds of time are at work: advance()
 * moves the clock that the picture sequence follows, and update() is handed its own frame time. An
 * explosion needs to be drawn as well as updated before it can finish.
 */
#include <string>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "game/entities/Explosion.h"
#include "game/entities/ShotEnemyHitExplosion.h"
#include "game/level/Level.h"
#include "support/CaseName.h"
#include "support/HeadlessWorld.h"

namespace {

using ExplosionTest = HeadlessWorld;

struct KindCase {
    const char* type;
    unsigned side;
    int frames;
};

class ExplosionKinds : public HeadlessWorld, public ::testing::WithParamInterface<KindCase> {};

// Both kinds come without a controller, park off the screen on the top layer in init() and
// join no collision group; their size is one frame.
TEST_P(ExplosionKinds, InitParksItOnTheTopLayerWithoutCollisions)
{
    const KindCase& c = GetParam();
    Entity* explosion = EntityFactory::getInstance()->create(c.type);
    EXPECT_EQ(explosion->getController(), nullptr);
    explosion->init();
    EXPECT_FLOAT_EQ(explosion->getX(), 1024.0f);
    EXPECT_FLOAT_EQ(explosion->getY(), 768.0f);
    EXPECT_EQ(explosion->getWidth(), c.side);
    EXPECT_EQ(explosion->getHeight(), c.side);
    EXPECT_TRUE(inPlay(explosion, 2));
}

// The last frame is reached at the n-th drawing, (n - 1) x 0.1 s after the first, and the entity
// ends in the update after that, not before.
TEST_P(ExplosionKinds, PlaysOnceWhileDrawnThenEndsItself)
{
    Entity* explosion = EntityFactory::getInstance()->create(GetParam().type);
    explosion->init();
    for (int drawing = 1; drawing <= GetParam().frames; ++drawing) {
        EXPECT_TRUE(explosion->isAlive()) << "before drawing " << drawing;
        explosion->render();
        // The update follows the drawing in each pass, so the one after the last drawing is enough
        // to end the entity; an earlier end would show at the top of the next pass.
        explosion->update(0.02f);
        advance(0.1);
    }
    EXPECT_FALSE(explosion->isAlive());
}

TEST_P(ExplosionKinds, UndrawnItNeverEnds)
{
    Entity* explosion = EntityFactory::getInstance()->create(GetParam().type);
    explosion->init();
    // A hundred passes of 0.1 s make 10 s, far more than the 0.7 s the longer kind needs when it
    // is drawn.
    for (int frame = 0; frame < 100; ++frame) {
        advance(0.1);
        explosion->update(0.02f);
    }
    EXPECT_TRUE(explosion->isAlive());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExplosionKinds,
                         ::testing::Values(KindCase{"explosion", 50, 8},
                                           KindCase{"shotenemyhitexplosion", 10, 4}),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             return CaseName::fromWords(info.param.type);
                         });

TEST_F(ExplosionTest, DriftsDownWithTheScroll)
{
    Entity* explosion = EntityFactory::getInstance()->create("explosion");
    explosion->init();
    explosion->setY(100.0f);
    // 40 pixels a second over 0.02 s give 0.8 pixels, hence 100.8 below.
    Level::m_scrollSpeed = 40.0f;
    explosion->update(0.02f);
    EXPECT_FLOAT_EQ(explosion->getY(), 100.8f);
}

TEST_F(ExplosionTest, MissingImageKeyFailsWithTheSettingsMessage)
{
    PropertySetManager::getInstance()->clear();
    PropertySet set;
    set.setName("explosion");
    // Eight images are present so that the lookup gets as far as the ninth, which the message has
    // to name.
    for (int i = 1; i <= 8; ++i) {
        set.setValue("Image" + std::to_string(i), "explosion1.png");
    }
    PropertySetManager::getInstance()->addPropertySet(set);
    Explosion explosion;
    try {
        explosion.init();
        FAIL() << "no exception";
    } catch (const std::string& message) {
        EXPECT_EQ(message, "Value for key Image9 not in PropertySet explosion!");
    }
}

}
