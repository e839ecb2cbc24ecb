#include "tests/game/controllers/MegaphoonWorld.h"

#include "game/states/StartMenuState.h"
#include "support/CaseName.h"

namespace {

using MegaphoonTest = MegaphoonWorld;

TEST_F(MegaphoonTest, StartsLyingWithItsHealthAndSheetInTheEnemyLayer)
{
    Enemy* megaphoon = makeMegaphoon();
    MegaphoonController* lying = stateOf<MegaphoonController>(megaphoon);
    ASSERT_NE(lying, nullptr);
    EXPECT_FLOAT_EQ(megaphoon->getHealth()->getHealth(), 60.0f);
    EXPECT_FLOAT_EQ(megaphoon->getHealth()->getDamage(), 20.0f);
    EXPECT_FLOAT_EQ(lying->getRiseDelay(), 1.0f);
    EXPECT_FLOAT_EQ(megaphoon->getCollisionRadius(), 20.0f);
    EXPECT_EQ(megaphoon->getWidth(), 60u);
    EXPECT_EQ(megaphoon->getHeight(), 45u);
    EXPECT_EQ(countInLayer<Enemy>(1), 1u);
}

// The rise comes in the first update whose summed dt is strictly above the delay.
struct RiseCase {
    const char* name;
    const char* riseDelay;
    float dt;
    int framesLying;
};

class MegaphoonRise : public MegaphoonWorld, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(MegaphoonRise, RisesOnceTheLyingTimeExceedsTheDelay)
{
    setting("RiseDelay", GetParam().riseDelay);
    Enemy* megaphoon = makeMegaphoon();
    for (int i = 0; i < GetParam().framesLying; ++i) {
        step(GetParam().dt);
        ASSERT_NE(stateOf<MegaphoonController>(megaphoon), nullptr) << "frame " << i;
    }
    step(GetParam().dt);
    EXPECT_NE(stateOf<MegaphoonRisingController>(megaphoon), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Delays, MegaphoonRise,
                         ::testing::Values(RiseCase{"one_second", "1", 0.25f, 4},  // exactly 1.0 is not enough
                                           RiseCase{"half_a_second", "0.5", 0.125f, 4},  // likewise at 0.5
                                           RiseCase{"none", "0", 0.02f, 0},  // rises at the first update
                                           RiseCase{"not_a_number", "soon", 0.02f, 0}),  // reads as 0
                         CaseName());

TEST_F(MegaphoonTest, TheRisePlaysOnceThenTheAlarmBegins)
{
    setting("RiseDelay", "0");
    Enemy* megaphoon = makeMegaphoon();
    step(0.02f);
    MegaphoonRisingController* rising = stateOf<MegaphoonRisingController>(megaphoon);
    ASSERT_NE(rising, nullptr);
    // Six frames of 0.1 s on the wall clock, drawn once each.
    int frames = 0;
    while (stateOf<MegaphoonRisingController>(megaphoon) != nullptr && frames < 20) {
        step(0.1f);
        ++frames;
    }
    EXPECT_NE(stateOf<MegaphoonAlarmingController>(megaphoon), nullptr);
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 8);
}

TEST_F(MegaphoonTest, AHitWhileLyingPausesWithTheSmallImageAndTheLyingTimeCountsOn)
{
    Enemy* megaphoon = makeMegaphoon();
    MegaphoonController* lying = stateOf<MegaphoonController>(megaphoon);
    step(0.5f);
    hitByWall(megaphoon);
    MegaphoonHitController* hit = stateOf<MegaphoonHitController>(megaphoon);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->getImageName(), "megaphoon_hit_small.png");
    EXPECT_EQ(hit->getPrevious(), lying);

    // A second contact changes nothing: same pause, same time, one held state.
    step(0.25f);
    hitByWall(megaphoon);
    EXPECT_EQ(stateOf<MegaphoonHitController>(megaphoon), hit);
    EXPECT_FLOAT_EQ(hit->getElapsed(), 0.25f);

    step(0.25f);
    ASSERT_EQ(stateOf<MegaphoonController>(megaphoon), lying);
    EXPECT_FLOAT_EQ(lying->getElapsed(), 0.5f);
    EXPECT_EQ(megaphoon->getWidth(), 60u);

    // 0.5 s lain before the pause, 0.5 s more reaches the delay of 1 without passing it.
    step(0.5f);
    EXPECT_EQ(stateOf<MegaphoonController>(megaphoon), lying);
    step(0.01f);
    EXPECT_NE(stateOf<MegaphoonRisingController>(megaphoon), nullptr);
}

TEST_F(MegaphoonTest, AHitWhileRisingPausesWithTheBigImageAndTheRiseStartsAgain)
{
    setting("RiseDelay", "0");
    Enemy* megaphoon = makeMegaphoon();
    step(0.02f);
    MegaphoonRisingController* rising = stateOf<MegaphoonRisingController>(megaphoon);
    ASSERT_NE(rising, nullptr);
    for (int i = 0; i < 4; ++i) {
        step(0.1f);
    }
    EXPECT_GT(rising->getAnimation()->getPlayer()->getFrame(), 2u);

    hitByWall(megaphoon);
    MegaphoonHitController* hit = stateOf<MegaphoonHitController>(megaphoon);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->getImageName(), "megaphoon_hit_big.png");
    for (int i = 0; i < 5; ++i) {
        step(0.1f);
    }
    // Back in the rise, drawn once since: on its first frame again.
    ASSERT_EQ(stateOf<MegaphoonRisingController>(megaphoon), rising);
    EXPECT_EQ(rising->getAnimation()->getPlayer()->getFrame(), 1u);
    EXPECT_FALSE(rising->getAnimation()->getPlayer()->isFinished());
    EXPECT_TRUE(stepUntil<MegaphoonAlarmingController>(megaphoon));
}

TEST_F(MegaphoonTest, TheScreamStartsAtTheFirstAlarmingUpdateAndStopsAtAHit)
{
    Enemy* megaphoon = makeAlarming();
    MegaphoonAlarmingController* alarming = stateOf<MegaphoonAlarmingController>(megaphoon);
    EXPECT_FALSE(alarming->isScreamStarted());
    EXPECT_FALSE(screaming());

    step(0.02f);
    EXPECT_TRUE(alarming->isScreamStarted());
    EXPECT_TRUE(screaming());

    hitByWall(megaphoon);
    MegaphoonHitController* hit = stateOf<MegaphoonHitController>(megaphoon);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->getImageName(), "megaphoon_hit_big.png");
    EXPECT_FALSE(screaming());

    // The pause ends and the alarm is read anew; the scream comes back at the next update.
    setting("SpawnEnemyDelay", "7");
    for (int i = 0; i < 5; ++i) {
        step(0.1f);
    }
    ASSERT_EQ(stateOf<MegaphoonAlarmingController>(megaphoon), alarming);
    EXPECT_FLOAT_EQ(alarming->getSpawnEnemyDelay(), 7.0f);
    EXPECT_FALSE(alarming->isScreamStarted());
    EXPECT_FALSE(screaming());
    step(0.02f);
    EXPECT_TRUE(screaming());
}

TEST_F(MegaphoonTest, TheScreamStopsWhenTheAlarmingMegaphoonEnds)
{
    Enemy* megaphoon = makeAlarming();
    step(0.02f);
    ASSERT_TRUE(screaming());
    megaphoon->setY(800.0f);
    step(0.02f);
    EntityManager::getInstance()->removeDead();
    EXPECT_EQ(countControlledBy<MegaphoonAlarmingController>(1), 0u);
    EXPECT_FALSE(screaming());
}

// A megaphoon killed in a pause from alarming frees the state it holds without stopping the
// scream once more, which another megaphoon may have started since.
TEST_F(MegaphoonTest, EndingInAPauseLeavesTheScreamOfAnotherMegaphoon)
{
    Enemy* first = makeAlarming();
    Enemy* second = makeAlarming();
    hitByWall(first);
    // The second one's first alarming update starts the scream anew.
    step(0.02f);
    ASSERT_TRUE(screaming());
    ASSERT_NE(stateOf<MegaphoonHitController>(first), nullptr);

    Toucher shot(100000.0f);
    first->onCollision(&shot, kNowhere, kNowhere, false);
    ASSERT_FALSE(first->isAlive());
    EntityManager::getInstance()->removeDead();
    EXPECT_TRUE(screaming());
    EXPECT_NE(stateOf<MegaphoonAlarmingController>(second), nullptr);
}

// Megaphoons that alarm one after the other, each scream started by its own first alarming
// update, end in some order; after each end, so many of their screams still play. An end stops
// the scream's latest play, which may silence another megaphoon, and the end's own play, so
// none plays on once all have ended.
struct ScreamsCase {
    const char* name;
    // Indices into the megaphoons in the order they started to scream.
    std::vector<int> endingOrder;
    bool hit;
    std::vector<int> playingAfterEachEnd;
};

void PrintTo(const ScreamsCase& c, std::ostream* os)
{
    *os << c.name;
}

class MegaphoonScreams : public MegaphoonWorld, public ::testing::WithParamInterface<ScreamsCase> {};

TEST_P(MegaphoonScreams, NoScreamOutlivesItsMegaphoons)
{
    const ScreamsCase& c = GetParam();
    // No enemies called in, and so no sound of theirs.
    setting("SpawnEnemyDelay", "1000");
    std::vector<Enemy*> megaphoons;
    std::vector<platform::AudioChannel> plays;
    for (std::size_t i = 0; i < c.endingOrder.size(); ++i) {
        megaphoons.push_back(makeAlarming());
        step(0.02f);
        plays.push_back(SoundCache::getInstance()->getSound("scream.wav")->getChannel());
    }
    const auto playing = [&plays] {
        int count = 0;
        for (const platform::AudioChannel& play : plays) {
            bool on = false;
            play.isPlaying(&on);
            count += on ? 1 : 0;
        }
        return count;
    };
    ASSERT_EQ(playing(), static_cast<int>(plays.size()));

    for (std::size_t i = 0; i < c.endingOrder.size(); ++i) {
        Enemy* megaphoon = megaphoons[static_cast<std::size_t>(c.endingOrder[i])];
        if (c.hit) {
            Toucher shot(100000.0f);
            megaphoon->onCollision(&shot, kNowhere, kNowhere, false);
        } else {
            megaphoon->setY(800.0f);
            step(0.02f);
        }
        ASSERT_FALSE(megaphoon->isAlive());
        EntityManager::getInstance()->removeDead();
        EXPECT_EQ(playing(), c.playingAfterEachEnd[i]) << "after end " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MegaphoonScreams,
    ::testing::Values(
        ScreamsCase{"two_first_ends_first_hit", {0, 1}, true, {0, 0}},
        ScreamsCase{"two_last_ends_first_hit", {1, 0}, true, {1, 0}},
        ScreamsCase{"two_first_ends_first_gone", {0, 1}, false, {0, 0}},
        ScreamsCase{"two_last_ends_first_gone", {1, 0}, false, {1, 0}},
        ScreamsCase{"three_in_order_hit", {0, 1, 2}, true, {1, 0, 0}},
        ScreamsCase{"three_reversed_hit", {2, 1, 0}, true, {2, 1, 0}},
        ScreamsCase{"three_middle_first_hit", {1, 0, 2}, true, {1, 0, 0}},
        ScreamsCase{"three_first_then_last_hit", {0, 2, 1}, true, {1, 1, 0}},
        ScreamsCase{"three_in_order_gone", {0, 1, 2}, false, {1, 0, 0}},
        ScreamsCase{"three_reversed_gone", {2, 1, 0}, false, {2, 1, 0}},
        ScreamsCase{"three_last_then_first_gone", {2, 0, 1}, false, {2, 1, 0}},
        ScreamsCase{"three_middle_then_last_gone", {1, 2, 0}, false, {1, 1, 0}}),
    CaseName());

// Two megaphoons scream in the running level when the player leaves it with Escape: the
// screams end with the level, as the music does.
TEST_F(MegaphoonTest, LeavingTheRunningScreenStopsEveryScream)
{
    ASSERT_TRUE(m_game->startNewGame());
    setting("RiseDelay", "0");
    setting("SpawnEnemyDelay", "1000");
    Sound* scream = SoundCache::getInstance()->getSound("scream.wav");
    std::vector<platform::AudioChannel> plays;
    for (float x : {380.0f, 580.0f}) {
        Enemy* megaphoon = makeMegaphoon();
        megaphoon->setPosition(Vector2(x, 100.0f));
        ASSERT_TRUE(m_game->runUntil(
            [megaphoon] {
                auto* alarming = dynamic_cast<MegaphoonAlarmingController*>(megaphoon->getController());
                return alarming != nullptr && alarming->isScreamStarted();
            },
            300));
        plays.push_back(scream->getChannel());
    }
    Sound* music = SoundCache::getInstance()->getSound("Lumo 4 beta 4.mp3");
    const platform::AudioChannel tune = music->getChannel();
    for (const platform::AudioChannel& play : plays) {
        bool on = false;
        play.isPlaying(&on);
        ASSERT_TRUE(on);
    }

    m_game->tap(SDLK_ESCAPE);
    ASSERT_TRUE(m_game->isIn<StartMenuState>());
    plays.push_back(tune);
    for (const platform::AudioChannel& play : plays) {
        bool on = true;
        play.isPlaying(&on);
        EXPECT_FALSE(on);
    }
}

TEST_F(MegaphoonTest, KeepingAWallContactHoldsItInPausesForever)
{
    struct Case {
        const char* name;
        bool alarming;
    };
    for (const Case& c : {Case{"lying", false}, Case{"alarming", true}}) {
        SCOPED_TRACE(c.name);
        Enemy* megaphoon = c.alarming ? makeAlarming() : makeMegaphoon();
        // The contacts follow the updates in every frame, as in play.
        for (int i = 0; i < 300; ++i) {
            step(0.02f);
            hitByWall(megaphoon);
            ASSERT_NE(stateOf<MegaphoonHitController>(megaphoon), nullptr) << "frame " << i;
        }
        EXPECT_TRUE(calledIn().empty());
        EXPECT_FALSE(screaming());
        megaphoon->setAlive(false);
        EntityManager::getInstance()->removeDead();
    }
}

TEST_F(MegaphoonTest, AKillingShotStillStartsThePauseAndTheHeldStateIsFreed)
{
    Enemy* megaphoon = makeMegaphoon();
    step(0.02f);
    Toucher shot(100000.0f);
    megaphoon->onCollision(&shot, kNowhere, kNowhere, false);
    EXPECT_FALSE(megaphoon->isAlive());
    EXPECT_NE(stateOf<MegaphoonHitController>(megaphoon), nullptr);
    EntityManager::getInstance()->removeDead();
    EXPECT_EQ(countInLayer<Enemy>(1), 0u);
}

}
