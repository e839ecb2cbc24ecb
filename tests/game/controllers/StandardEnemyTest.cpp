#include <cstdlib>
#include <string>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/world/Controller.h"
#include "game/controllers/SoundwaveController.h"
#include "game/controllers/StandardDeluxeController.h"
#include "game/controllers/StandardDeluxeHitController.h"
#include "game/controllers/StandardEnemyController.h"
#include "game/controllers/StandardEnemyHitController.h"
#include "game/entities/Enemy.h"
#include "game/entities/Explosion.h"
#include "game/entities/Health.h"
#include "game/entities/Shot.h"
#include "support/CaseName.h"
#include "support/EntityLayers.h"
#include "support/HeadlessWorld.h"
#include "tests/game/entities/Toucher.h"

namespace {

using StandardEnemyTest = HeadlessWorld;

// The two kinds with the speeds, records and hit pauses of their sets.
struct KindCase {
    const char* type;
    float velocity;
    float damage;
    float health;
};

class StandardKinds : public HeadlessWorld, public ::testing::WithParamInterface<KindCase> {
protected:
    static bool paused(Entity* enemy)
    {
        return dynamic_cast<EnemyHitController*>(enemy->getController()) != nullptr;
    }
};

TEST_P(StandardKinds, InitReadsTheSetAndTheEnemyFallsStraightDown)
{
    const KindCase& c = GetParam();
    std::srand(7);
    Enemy* enemy = spawn<Enemy>(c.type, 100.0f, 0.0f);
    EXPECT_FLOAT_EQ(enemy->getHealth()->getDamage(), c.damage);
    EXPECT_FLOAT_EQ(enemy->getHealth()->getHealth(), c.health);
    EXPECT_FLOAT_EQ(enemy->getController()->getVelocity().y, c.velocity);
    EXPECT_EQ(enemy->getWidth(), 40u) << "square frames as high as the sheet";
    step(0.02f);
    step(0.02f);
    EXPECT_FLOAT_EQ(enemy->getY(), c.velocity * 0.04f);
    EXPECT_FLOAT_EQ(enemy->getX(), 100.0f);
}

// A hit shows the hit image for 0.5 s of summed frame time, the enemy stands (no scroll here)
// and never moves sideways; a second hit does not restart the pause; then it falls again.
TEST_P(StandardKinds, HitPausesForHalfASecondOfFrameTimeThenFallsOn)
{
    const KindCase& c = GetParam();
    Enemy* enemy = spawn<Enemy>(c.type, 100.0f, 200.0f);
    Controller* falling = enemy->getController();
    Toucher shot(0.0f);
    step(0.02f);
    const float y = enemy->getY();
    touch(enemy, &shot);
    ASSERT_TRUE(paused(enemy));
    EXPECT_EQ(static_cast<EnemyHitController*>(enemy->getController())->getPrevious(), falling);

    advance(10.0);
    for (int frame = 0; frame < 12; ++frame) {
        step(0.02f);
    }
    touch(enemy, &shot);
    for (int frame = 0; frame < 12; ++frame) {
        step(0.02f);
    }
    EXPECT_TRUE(paused(enemy)) << "24 frames of 0.02 s, wall clock ignored";
    EXPECT_FLOAT_EQ(enemy->getY(), y);
    EXPECT_FLOAT_EQ(enemy->getX(), 100.0f);

    step(0.02f);
    EXPECT_EQ(enemy->getController(), falling) << "the second hit did not lengthen the pause";
    step(0.02f);
    EXPECT_FLOAT_EQ(enemy->getY(), y + c.velocity * 0.02f);
    EXPECT_FLOAT_EQ(enemy->getX(), 100.0f);
}

TEST_P(StandardKinds, ResumeReadsTheSpeedAgain)
{
    const KindCase& c = GetParam();
    Enemy* enemy = spawn<Enemy>(c.type, 100.0f, 200.0f);
    Toucher shot(0.0f);
    touch(enemy, &shot);
    // A later set of the same name is never found: change the value in the stored set.
    const std::string set = std::string(c.type) == "enemy" ? "standard" : "standardDeluxe";
    PropertySetManager::getInstance()->getPropertySet(set)->setValue("Velocity", "-10");
    for (int frame = 0; frame < 25; ++frame) {
        step(0.02f);
    }
    EXPECT_FALSE(paused(enemy));
    EXPECT_FLOAT_EQ(enemy->getController()->getVelocity().y, -10.0f);
}

TEST_P(StandardKinds, AWallStartsNoPause)
{
    Enemy* enemy = spawn<Enemy>(GetParam().type, 100.0f, 200.0f);
    touch(enemy, nullptr);
    EXPECT_FALSE(paused(enemy));
}

// Killed by a shot: the hit image in that frame, an explosion, and gone at the next sweep; the
// pause it was in is freed with it.
TEST_P(StandardKinds, KilledByAShotShowsTheHitImageAndExplodes)
{
    Enemy* enemy = spawn<Enemy>(GetParam().type, 100.0f, 200.0f);
    Toucher shot(100000.0f);
    step(0.02f);
    touch(enemy, &shot);
    EXPECT_TRUE(paused(enemy));
    EXPECT_FALSE(enemy->isAlive());
    EXPECT_EQ(countInLayer<Explosion>(2), 1u);
    step(0.02f);
    EXPECT_EQ(countInLayer<Enemy>(1), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StandardKinds,
                         ::testing::Values(KindCase{"enemy", 60.0f, 10.0f, 20.0f},
                                           KindCase{"standardEnemyDeluxe", 50.0f, 15.0f, 30.0f}),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             return CaseName::fromWords(info.param.type);
                         });

TEST_F(StandardEnemyTest, EachKindPausesWithItsOwnHitController)
{
    Toucher shot(0.0f);
    Enemy* plain = spawn<Enemy>("enemy", 0.0f, 0.0f);
    Enemy* deluxe = spawn<Enemy>("standardEnemyDeluxe", 0.0f, 0.0f);
    touch(plain, &shot);
    touch(deluxe, &shot);
    EXPECT_NE(dynamic_cast<StandardEnemyHitController*>(plain->getController()), nullptr);
    EXPECT_EQ(dynamic_cast<StandardDeluxeHitController*>(plain->getController()), nullptr);
    EXPECT_NE(dynamic_cast<StandardDeluxeHitController*>(deluxe->getController()), nullptr);
}

std::size_t waves()
{
    return countControlledBy<SoundwaveController>(0);
}

// From a 40-pixel deluxe enemy at (100, 200) the 30-pixel wave starts at (105, 250), in the
// enemy shots.
TEST_F(StandardEnemyTest, WaveIsCentredUnderTheEnemy)
{
    Enemy* enemy = spawn<Enemy>("standardEnemyDeluxe", 100.0f, 200.0f);
    static_cast<StandardDeluxeController*>(enemy->getController())->fireSoundwave();
    ASSERT_EQ(waves(), 1u);
    Entity* wave = entityLayer(0).back();
    EXPECT_NE(dynamic_cast<Shot*>(wave), nullptr);
    EXPECT_FLOAT_EQ(wave->getX(), 105.0f);
    EXPECT_FLOAT_EQ(wave->getY(), 250.0f);
}

// About one frame in a hundred sends a wave while falling; none come during a pause, and the
// plain enemy sends none.
TEST_F(StandardEnemyTest, DeluxeSendsWavesWhileFallingButNotDuringAPause)
{
    std::srand(1);
    Enemy* plain = spawn<Enemy>("enemy", 300.0f, -5000.0f);
    for (int frame = 0; frame < 1000; ++frame) {
        plain->update(0.001f);
    }
    EXPECT_EQ(waves(), 0u);

    Enemy* deluxe = spawn<Enemy>("standardEnemyDeluxe", 100.0f, -5000.0f);
    for (int frame = 0; frame < 1000; ++frame) {
        deluxe->update(0.001f);
    }
    const std::size_t sent = waves();
    EXPECT_GT(sent, 2u);
    EXPECT_LT(sent, 30u);

    Toucher shot(0.0f);
    for (int pause = 0; pause < 40; ++pause) {
        touch(deluxe, &shot);
        for (int frame = 0; frame < 24; ++frame) {
            deluxe->update(0.02f);
        }
        EXPECT_EQ(waves(), sent) << "pause " << pause;
        deluxe->update(0.02f);
    }
}

}
