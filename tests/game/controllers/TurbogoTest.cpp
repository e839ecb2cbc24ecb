#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <typeinfo>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/TurbogoController.h"
#include "game/controllers/TurbogoHitController.h"
#include "game/controllers/TurbogoRunningController.h"
#include "game/controllers/TurbogoTransformingController.h"
#include "game/entities/Enemy.h"
#include "game/entities/Health.h"
#include "support/CaseName.h"
#include "support/EntityLayers.h"
#include "support/HeadlessWorld.h"
#include "tests/game/entities/Toucher.h"

namespace {

// Frame times that sum exactly in floats, so the strict delay test is exact too.
constexpr float kDt = 1.0f / 64.0f;

const Vector2 kNowhere(0.0f, 0.0f);

// The shipped game on the test clock with no scroll; the turbogo's set is the shipped one with
// a walking "Velocity" that must not show, a delay of four frames and hit sheets of different
// widths, so the picture shown tells the two hit images apart.
class TurbogoTest : public HeadlessWorld {
protected:
    void SetUp() override
    {
        HeadlessWorld::SetUp();
        PropertySet* set = settings();
        set->setValue("Velocity", "999");
        set->setValue("TransformDelay", "0.0625");
        set->setValue("RunVelocity", "200");
        set->setValue("HitAnimation", "turbogo_hit.png");
        set->setValue("HitHornsAnimation", "turbogo_run.png");
    }

    static PropertySet* settings() { return PropertySetManager::getInstance()->getPropertySet("turbogo"); }

    // A turbogo in play with its top-left corner at (500, 100).
    static Enemy* makeTurbogo() { return spawn<Enemy>("turbogo", 500.0f, 100.0f); }

    // One frame of play: the clock and every entity move on, the dead go, contacts are tested,
    // and the world is drawn, which is what moves animations on.
    static void step(float dt = kDt)
    {
        advance(dt);
        HeadlessWorld::step(dt);
        CollisionManager::getInstance()->update(dt);
        draw();
    }

    static void steps(int count, float dt = kDt)
    {
        for (int i = 0; i < count; ++i) {
            step(dt);
        }
    }

    // Frames until the turbogo runs; fails after a few seconds of them.
    static void stepUntilRunning(Enemy* turbogo)
    {
        for (int i = 0; i < 1000 && !isIn<TurbogoRunningController>(turbogo); ++i) {
            step();
        }
        ASSERT_TRUE(isIn<TurbogoRunningController>(turbogo));
    }

    template <class C>
    static bool isIn(Enemy* turbogo)
    {
        return turbogo->getController() != nullptr && typeid(*turbogo->getController()) == typeid(C);
    }

    // A turbogo in play that has just entered the state: 0 walking, 1 transforming, 2 running.
    static Enemy* turbogoIn(int state)
    {
        Enemy* turbogo = makeTurbogo();
        for (int i = 0; i < 1000 && !inState(turbogo, state); ++i) {
            step();
        }
        EXPECT_TRUE(inState(turbogo, state));
        return turbogo;
    }

    static bool inState(Enemy* turbogo, int state)
    {
        return (state == 0 && isIn<TurbogoController>(turbogo)) ||
               (state == 1 && isIn<TurbogoTransformingController>(turbogo)) ||
               (state == 2 && isIn<TurbogoRunningController>(turbogo));
    }

    // The animation the transforming or running state made last.
    static orv::Animation* shown(Enemy* turbogo)
    {
        if (auto* running = dynamic_cast<TurbogoRunningController*>(turbogo->getController())) {
            return running->getAnimation();
        }
        if (auto* transforming = dynamic_cast<TurbogoTransformingController*>(turbogo->getController())) {
            return transforming->getAnimation();
        }
        return nullptr;
    }

    static TurbogoHitController* pause(Enemy* turbogo)
    {
        return dynamic_cast<TurbogoHitController*>(turbogo->getController());
    }

    // Something with a health record that does no damage.
    void touch(Enemy* turbogo) { turbogo->onCollision(&m_harmless, kNowhere, kNowhere, false); }

    static void touchWall(Enemy* turbogo) { turbogo->onCollision(nullptr, kNowhere, kNowhere, false); }

    Toucher m_harmless{0.0f};
};

TEST_F(TurbogoTest, MadeAsAnEnemyThatWalksAtTheFixedPaceWhateverVelocitySays)
{
    Enemy* turbogo = makeTurbogo();
    auto* walk = dynamic_cast<TurbogoController*>(turbogo->getController());
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(countInLayer<Enemy>(1), 1u);
    EXPECT_FLOAT_EQ(turbogo->getHealth()->getHealth(), 40.0f);
    EXPECT_FLOAT_EQ(turbogo->getHealth()->getDamage(), 15.0f);
    EXPECT_FLOAT_EQ(turbogo->getCollisionRadius(), 20.0f);
    EXPECT_FLOAT_EQ(walk->getTransformDelay(), 0.0625f);
    EXPECT_FLOAT_EQ(walk->getVelocity().getX(), 0.0f);
    EXPECT_FLOAT_EQ(walk->getVelocity().getY(), 10.0f);
    // The walk sheet is 40 high: square frames of 40.
    EXPECT_EQ(turbogo->getWidth(), 40u);
    EXPECT_EQ(turbogo->getHeight(), 40u);

    step();
    EXPECT_FLOAT_EQ(turbogo->getX(), 500.0f);
    EXPECT_FLOAT_EQ(turbogo->getY(), 100.0f + 10.0f * kDt);
}

TEST_F(TurbogoTest, TransformsInTheFrameAfterTheDelayAndStillMovesInIt)
{
    Enemy* turbogo = makeTurbogo();
    // Four frames make exactly the delay, which is not yet past it.
    steps(4);
    ASSERT_TRUE(isIn<TurbogoController>(turbogo));
    EXPECT_FLOAT_EQ(turbogo->getY(), 100.0f + 40.0f * kDt);

    step();
    ASSERT_TRUE(isIn<TurbogoTransformingController>(turbogo));
    EXPECT_FLOAT_EQ(turbogo->getY(), 100.0f + 50.0f * kDt);
    orv::Animation* transform = shown(turbogo);
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(transform->getFrameWidth(), 40u);
    EXPECT_EQ(transform->getFrameHeight(), 40u);
    // Drawn once in that frame: on its first picture.
    EXPECT_EQ(transform->getPlayer()->getFrame(), 1u);
}

TEST_F(TurbogoTest, ADelayOfZeroTransformsAtTheFirstUpdate)
{
    settings()->setValue("TransformDelay", "not a number");
    Enemy* turbogo = makeTurbogo();
    step();
    EXPECT_TRUE(isIn<TurbogoTransformingController>(turbogo));
}

TEST_F(TurbogoTest, StandsStillWhileTransformingAndRunsOnceTheSheetHasPlayed)
{
    Enemy* turbogo = turbogoIn(1);
    ASSERT_TRUE(isIn<TurbogoTransformingController>(turbogo));
    const float y = turbogo->getY();

    // Six pictures of 0.1 s on the wall clock; the turbogo waits for the last.
    int frames = 0;
    while (isIn<TurbogoTransformingController>(turbogo) && frames < 1000) {
        EXPECT_FLOAT_EQ(turbogo->getY(), y);
        step();
        ++frames;
    }
    ASSERT_TRUE(isIn<TurbogoRunningController>(turbogo));
    EXPECT_GE(frames * kDt, 0.5f);
    EXPECT_LT(frames * kDt, 0.7f);
}

TEST_F(TurbogoTest, RunsDownAtRunVelocityForGood)
{
    Enemy* turbogo = turbogoIn(2);
    ASSERT_TRUE(isIn<TurbogoRunningController>(turbogo));
    auto* run = dynamic_cast<TurbogoRunningController*>(turbogo->getController());
    EXPECT_FLOAT_EQ(run->getRunVelocity(), 200.0f);
    EXPECT_FLOAT_EQ(run->getVelocity().getX(), 0.0f);
    EXPECT_FLOAT_EQ(run->getVelocity().getY(), 200.0f);
    EXPECT_EQ(shown(turbogo)->getFrameWidth(), 40u);

    const float y = turbogo->getY();
    steps(10);
    EXPECT_TRUE(isIn<TurbogoRunningController>(turbogo));
    EXPECT_FLOAT_EQ(turbogo->getY(), y + 2000.0f * kDt);
}

// A contact in each state: the hit image, the pause without movement of its own, and the same
// state given back with fresh graphics.
struct HitCase {
    const char* name;
    int state;
    unsigned hitSheetWidth;
};

void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << c.name;
}

class TurbogoHits : public TurbogoTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(TurbogoHits, PauseHalfASecondOnTheHitImageThenResumeTheSameState)
{
    const HitCase& c = GetParam();
    Enemy* turbogo = turbogoIn(c.state);
    Controller* state = turbogo->getController();
    const std::type_info& kind = typeid(*state);

    touch(turbogo);
    TurbogoHitController* hit = pause(turbogo);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(turbogo->isAlive());
    EXPECT_EQ(hit->getPrevious(), state);
    EXPECT_EQ(hit->getAnimation()->getImageWidth(), c.hitSheetWidth);
    EXPECT_EQ(hit->getAnimation()->getFrameWidth(), 40u);
    EXPECT_EQ(hit->getAnimation()->getFrameHeight(), 40u);

    // 0.5 s is 32 frames: the pause holds for 31 and gives the state back in the 32nd.
    const float y = turbogo->getY();
    steps(31);
    ASSERT_EQ(pause(turbogo), hit);
    EXPECT_FLOAT_EQ(turbogo->getY(), y);
    step();
    ASSERT_EQ(turbogo->getController(), state);
    EXPECT_EQ(typeid(*turbogo->getController()), kind);
    EXPECT_FLOAT_EQ(turbogo->getY(), y);
}

INSTANTIATE_TEST_SUITE_P(Table, TurbogoHits,
                         ::testing::Values(HitCase{"Walking", 0, 80u}, HitCase{"Transforming", 1, 160u},
                                           HitCase{"Running", 2, 160u}),
                         CaseName());

TEST_F(TurbogoTest, WalkingTimeCountsOnAcrossAPauseAndThePaceComesBack)
{
    Enemy* turbogo = makeTurbogo();
    steps(2);
    auto* walk = dynamic_cast<TurbogoController*>(turbogo->getController());
    settings()->setValue("TransformDelay", "0.09375");
    touch(turbogo);
    steps(32);
    ASSERT_EQ(turbogo->getController(), walk);
    // The delay is read anew on resume; the two frames before the hit still count.
    EXPECT_FLOAT_EQ(walk->getTransformDelay(), 0.09375f);
    EXPECT_FLOAT_EQ(walk->getElapsed(), 2.0f * kDt);
    EXPECT_FLOAT_EQ(walk->getVelocity().getY(), 10.0f);

    const float y = turbogo->getY();
    steps(4);
    EXPECT_TRUE(isIn<TurbogoController>(turbogo));
    EXPECT_FLOAT_EQ(turbogo->getY(), y + 40.0f * kDt);
    step();
    EXPECT_TRUE(isIn<TurbogoTransformingController>(turbogo));
}

TEST_F(TurbogoTest, AHitWhileTransformingStartsTheSheetAgainFromItsFirstFrame)
{
    Enemy* turbogo = turbogoIn(1);
    steps(20);
    ASSERT_TRUE(isIn<TurbogoTransformingController>(turbogo));
    ASSERT_GT(shown(turbogo)->getPlayer()->getFrame(), 1u);

    touch(turbogo);
    steps(31);
    step();
    ASSERT_TRUE(isIn<TurbogoTransformingController>(turbogo));
    EXPECT_EQ(shown(turbogo)->getPlayer()->getFrame(), 1u);
    // The whole sheet plays again before the run.
    steps(20);
    EXPECT_TRUE(isIn<TurbogoTransformingController>(turbogo));
    stepUntilRunning(turbogo);
}

TEST_F(TurbogoTest, AHitWhileRunningReadsTheRunAgain)
{
    Enemy* turbogo = turbogoIn(2);
    auto* run = dynamic_cast<TurbogoRunningController*>(turbogo->getController());
    touch(turbogo);
    settings()->setValue("RunVelocity", "64");
    steps(32);
    ASSERT_EQ(turbogo->getController(), run);
    EXPECT_FLOAT_EQ(run->getRunVelocity(), 64.0f);
    const float y = turbogo->getY();
    step();
    EXPECT_FLOAT_EQ(turbogo->getY(), y + 1.0f);
}

TEST_F(TurbogoTest, ContactsDuringAPauseChangeNothingWallsIncluded)
{
    Enemy* turbogo = makeTurbogo();
    touch(turbogo);
    TurbogoHitController* hit = pause(turbogo);
    steps(10);
    touch(turbogo);
    touchWall(turbogo);
    EXPECT_TRUE(turbogo->isAlive());
    ASSERT_EQ(pause(turbogo), hit);
    EXPECT_FLOAT_EQ(hit->getElapsed(), 10.0f * kDt);
    // Still the first pause: it ends 0.5 s after it began.
    steps(22);
    EXPECT_TRUE(isIn<TurbogoController>(turbogo));
}

class TurbogoWalls : public TurbogoTest, public ::testing::WithParamInterface<HitCase> {};

// A full row of square wall tiles at the bottom of the screen.
void bottomWall()
{
    for (int i = 0; i < 16; ++i) {
        CollisionManager::getInstance()->addTile(5);
    }
}

TEST_P(TurbogoWalls, AWallTileEndsTheTurbogoAndStillStartsAPause)
{
    const HitCase& c = GetParam();
    Enemy* turbogo = turbogoIn(c.state);
    Controller* state = turbogo->getController();
    bottomWall();
    turbogo->setY(700.0f);

    CollisionManager::getInstance()->update(kDt);
    EXPECT_FALSE(turbogo->isAlive());
    TurbogoHitController* hit = pause(turbogo);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->getPrevious(), state);
    EXPECT_EQ(hit->getAnimation()->getImageWidth(), c.hitSheetWidth);

    // Removed with the dead in the next frame, the held state with it.
    step();
    EXPECT_EQ(countInLayer<Enemy>(1), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, TurbogoWalls,
                         ::testing::Values(HitCase{"Walking", 0, 80u}, HitCase{"Transforming", 1, 160u},
                                           HitCase{"Running", 2, 160u}),
                         CaseName());

TEST_F(TurbogoTest, AWallAndAShotInOneFrameTheWallComesFirst)
{
    Enemy* turbogo = makeTurbogo();
    Controller* walk = turbogo->getController();
    bottomWall();
    CollisionManager::getInstance()->addGroupPair("Enemy", "PlayerShot");
    turbogo->setY(700.0f);
    Toucher* shot = new Toucher(100.0f);
    shot->setPosition(turbogo->getCenter());
    shot->setCollisionRadius(5.0f);
    EntityManager::getInstance()->add(shot, 0);
    CollisionManager::getInstance()->add(shot, "PlayerShot");

    CollisionManager::getInstance()->update(kDt);
    EXPECT_FALSE(turbogo->isAlive());
    TurbogoHitController* hit = pause(turbogo);
    ASSERT_NE(hit, nullptr);
    // One pause only, holding the walk, not a pause of a pause.
    EXPECT_EQ(hit->getPrevious(), walk);
}

// Ends while paused, by damage or through the bottom of the screen: removed with the state it
// held (the leak check sees the rest).
TEST_F(TurbogoTest, EndsDuringAPause)
{
    Enemy* hitToDeath = makeTurbogo();
    Toucher killer(1.0e6f);
    step();
    hitToDeath->onCollision(&killer, kNowhere, kNowhere, false);
    EXPECT_FALSE(hitToDeath->isAlive());
    EXPECT_NE(pause(hitToDeath), nullptr);
    step();
    EXPECT_EQ(countInLayer<Enemy>(1), 0u);

    Enemy* leaving = turbogoIn(1);
    touch(leaving);
    leaving->setY(768.5f);
    step();
    EXPECT_EQ(countInLayer<Enemy>(1), 0u);
}

TEST_F(TurbogoTest, LeavesThroughTheBottomWhileRunning)
{
    Enemy* turbogo = turbogoIn(2);
    // 200 px/s moves 3.125 px a frame: 767.125 stays, 770.25 is gone.
    turbogo->setY(764.0f);
    step();
    EXPECT_TRUE(turbogo->isAlive());
    step();
    EXPECT_EQ(countInLayer<Enemy>(1), 0u);
}

// A key first needed later in the turbogo's life throws only then.
struct LateKeyCase {
    const char* key;
    const char* moment;
};

void PrintTo(const LateKeyCase& c, std::ostream* os)
{
    *os << c.key;
}

class TurbogoLateKeys : public TurbogoTest, public ::testing::WithParamInterface<LateKeyCase> {};

TEST_P(TurbogoLateKeys, AMissingKeyThrowsWhenFirstNeeded)
{
    const LateKeyCase& c = GetParam();
    PropertySet enemy = *PropertySetManager::getInstance()->getPropertySet("Enemy");
    PropertySet full = *settings();
    PropertySet partial;
    partial.setName("turbogo");
    const char* keys[] = {"Damage", "Health", "Velocity", "Animation", "TransformDelay", "TransformAnimation",
                          "RunVelocity", "RunAnimation", "HitAnimation", "HitHornsAnimation"};
    for (const char* key : keys) {
        if (std::string(key) != c.key) {
            partial.setValue(key, full.getValue(key));
        }
    }
    PropertySetManager::getInstance()->clear();
    PropertySetManager::getInstance()->addPropertySet(enemy);
    PropertySetManager::getInstance()->addPropertySet(partial);
    const std::string message = std::string("Value for key ") + c.key + " not in PropertySet turbogo!";

    Enemy* turbogo = makeTurbogo();
    auto expectThrow = [&](auto action) {
        try {
            action();
            ADD_FAILURE() << "no throw for " << c.key;
        } catch (const std::string& e) {
            EXPECT_EQ(e, message);
        }
    };
    const std::string moment = c.moment;
    if (moment == "walk hit") {
        expectThrow([&] { touchWall(turbogo); });
        return;
    }
    steps(4);
    if (moment == "transform") {
        expectThrow([&] { step(); });
        return;
    }
    step();
    if (moment == "horned hit") {
        expectThrow([&] { touchWall(turbogo); });
        return;
    }
    expectThrow([&] { stepUntilRunning(turbogo); });
}

INSTANTIATE_TEST_SUITE_P(Table, TurbogoLateKeys,
                         ::testing::Values(LateKeyCase{"TransformAnimation", "transform"},
                                           LateKeyCase{"RunVelocity", "run"}, LateKeyCase{"RunAnimation", "run"},
                                           LateKeyCase{"HitAnimation", "walk hit"},
                                           LateKeyCase{"HitHornsAnimation", "horned hit"}),
                         [](const ::testing::TestParamInfo<LateKeyCase>& info) { return info.param.key; });

}
