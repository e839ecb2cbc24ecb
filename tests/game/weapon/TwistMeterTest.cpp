#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "game/weapon/TwistMeter.h"
#include "platform/PerformanceCounter.h"
#include "support/CaseName.h"

namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

// Stages of whole eighths and a frame time of an eighth keep every sum exact; draining takes
// 0.25 a frame.
Settings meterSettings()
{
    return {{"firstStage", "0.5"},     {"secondStage", "1.0"}, {"endStage", "1.5"},
            {"recoveryFactor", "2"},   {"maxTwists", "2"},     {"twistRecoveryTimer", "2.7"}};
}

const float kFrame = 0.125f;

class TwistMeterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::PerformanceCounter::useManualClock(true);
        load(meterSettings());
    }

    void TearDown() override { PropertySetManager::getInstance()->clear(); }

    static void load(const Settings& values)
    {
        PropertySetManager::getInstance()->clear();
        PropertySet set;
        set.setName("doubleLineShooter");
        for (const auto& [key, value] : values) {
            set.setValue(key, value);
        }
        PropertySetManager::getInstance()->addPropertySet(set);
    }

    static Settings with(const std::string& key, const std::string& value)
    {
        Settings settings = meterSettings();
        for (auto& entry : settings) {
            if (entry.first == key) {
                entry.second = value;
            }
        }
        return settings;
    }

    void step(int frames, float dt = kFrame)
    {
        for (int i = 0; i < frames; ++i) {
            m_meter.update(dt);
        }
    }

    TwistMeter m_meter;
};

TEST_F(TwistMeterTest, FreshMeterAllowsTheFirstShotAtOnce)
{
    m_meter.init(nullptr);
    EXPECT_FLOAT_EQ(m_meter.getValue(), -0.01f);
    EXPECT_FLOAT_EQ(m_meter.getEndStage(), 1.5f);
    EXPECT_EQ(m_meter.getTwistsLeft(), 2u);
    EXPECT_TRUE(m_meter.tryFire());
    // While firing no second shot starts, and the value rises by the frame time.
    EXPECT_FALSE(m_meter.tryFire());
    step(2);
    EXPECT_FLOAT_EQ(m_meter.getValue(), -0.01f + 2 * kFrame);
}

TEST_F(TwistMeterTest, RestingMeterKeepsItsValue)
{
    m_meter.init(nullptr);
    step(10);
    EXPECT_FLOAT_EQ(m_meter.getValue(), -0.01f);
    m_meter.release();
    EXPECT_TRUE(m_meter.tryFire());
}

// A shot of some frames, released: the meter heats up to the first stage above the value, never
// past it, then drains; the next shot is allowed only strictly below the stage under that peak.
struct ChargeCase {
    const char* name;
    int framesFired;
    float peak;
    float nextCeiling;
};

class TwistMeterCharge : public TwistMeterTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(TwistMeterCharge, HeatsToTheStageAboveThenDrainsBelowTheStageUnder)
{
    const ChargeCase& c = GetParam();
    m_meter.init(nullptr);
    // Start from exactly 0: fire, drain the first shot away, fire again.
    ASSERT_TRUE(m_meter.tryFire());
    step(1);
    m_meter.release();
    for (int i = 0; i < 40 && !m_meter.tryFire(); ++i) {
        step(1);
    }
    const float start = m_meter.getValue();
    ASSERT_LT(start, 0.0f);

    step(c.framesFired);
    m_meter.release();
    bool reached = false;
    for (int i = 0; i < 40 && !reached; ++i) {
        step(1);
        ASSERT_LE(m_meter.getValue(), c.peak) << c.name;
        EXPECT_FALSE(m_meter.tryFire()) << c.name;
        reached = m_meter.getValue() == c.peak;
    }
    ASSERT_TRUE(reached) << c.name;

    bool fired = false;
    for (int i = 0; i < 40 && !fired; ++i) {
        step(1);
        const float value = m_meter.getValue();
        fired = m_meter.tryFire();
        EXPECT_EQ(fired, value < c.nextCeiling) << c.name << " at " << value;
    }
    EXPECT_TRUE(fired) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TwistMeterCharge,
    // The second shot starts at -0.25 + kFrame x frames.
    ::testing::Values(ChargeCase{"below the first stage", 4, 0.5f, 0.0f},
                      ChargeCase{"exactly the first stage", 6, 1.0f, 0.5f},
                      ChargeCase{"between first and second", 7, 1.0f, 0.5f},
                      ChargeCase{"exactly the second stage", 10, 1.5f, 1.0f},
                      ChargeCase{"the whole charge", 15, 1.5f, 1.0f}),
    CaseName());

TEST_F(TwistMeterTest, ChargeThatPassesTheEndStageIsClampedToIt)
{
    m_meter.init(nullptr);
    ASSERT_TRUE(m_meter.tryFire());
    // -0.01 + 0.2 x 8 = 1.59: the value passes the end stage by less than one frame.
    step(8, 0.2f);
    EXPECT_GT(m_meter.getValue(), 1.5f);
    EXPECT_LT(m_meter.getValue(), 1.5f + 0.2f);
    // The next frame finds the whole charge used and lets go by itself.
    step(1, 0.2f);
    EXPECT_FLOAT_EQ(m_meter.getValue(), 1.5f);
    // One frame of heating at the end stage; then it drains and the second stage is the ceiling.
    step(1, 0.2f);
    EXPECT_FLOAT_EQ(m_meter.getValue(), 1.5f);
    EXPECT_FALSE(m_meter.tryFire());
    step(1, 0.2f);
    EXPECT_FLOAT_EQ(m_meter.getValue(), 1.1f);
    EXPECT_FALSE(m_meter.tryFire());
    step(1, 0.2f);
    EXPECT_TRUE(m_meter.tryFire());
}

TEST_F(TwistMeterTest, ReleaseWhileNotFiringChangesNothing)
{
    m_meter.init(nullptr);
    ASSERT_TRUE(m_meter.tryFire());
    step(2);
    m_meter.release();
    // Heated up to the first stage and clamped there; the ceiling is now 0.
    step(3);
    ASSERT_FLOAT_EQ(m_meter.getValue(), 0.5f);
    // A second release must not pick a ceiling above the heated value.
    m_meter.release();
    EXPECT_FALSE(m_meter.tryFire());
}

TEST_F(TwistMeterTest, TwistsComeBackOneAtATimeAfterTheWholeSecondsOfTheTimer)
{
    m_meter.init(nullptr);
    EXPECT_TRUE(m_meter.tryTwist());
    EXPECT_TRUE(m_meter.tryTwist());
    EXPECT_FALSE(m_meter.tryTwist());
    EXPECT_EQ(m_meter.getTwistsLeft(), 0u);

    // 2.7 in the file is 2 seconds, and the timer must run strictly longer.
    platform::PerformanceCounter::advanceSeconds(2.0);
    step(1);
    EXPECT_EQ(m_meter.getTwistsLeft(), 0u);
    platform::PerformanceCounter::advanceSeconds(0.01);
    step(1);
    EXPECT_EQ(m_meter.getTwistsLeft(), 1u);
    // The recovery restarted the timer: the second twist needs another full interval.
    step(3);
    platform::PerformanceCounter::advanceSeconds(1.9);
    step(1);
    EXPECT_EQ(m_meter.getTwistsLeft(), 1u);
    platform::PerformanceCounter::advanceSeconds(0.2);
    step(1);
    EXPECT_EQ(m_meter.getTwistsLeft(), 2u);
}

TEST_F(TwistMeterTest, AtMostOneTwistComesBackPerFrame)
{
    m_meter.init(nullptr);
    m_meter.tryTwist();
    m_meter.tryTwist();
    platform::PerformanceCounter::advanceSeconds(10.0);
    step(1);
    EXPECT_EQ(m_meter.getTwistsLeft(), 1u);
}

TEST_F(TwistMeterTest, EveryTwistRestartsTheRecoveryInterval)
{
    m_meter.init(nullptr);
    m_meter.tryTwist();
    platform::PerformanceCounter::advanceSeconds(1.5);
    m_meter.tryTwist();
    platform::PerformanceCounter::advanceSeconds(1.5);
    step(1);
    EXPECT_EQ(m_meter.getTwistsLeft(), 0u);
    platform::PerformanceCounter::advanceSeconds(0.6);
    step(1);
    EXPECT_EQ(m_meter.getTwistsLeft(), 1u);
}

TEST_F(TwistMeterTest, ResetGivesEveryTwistBack)
{
    m_meter.init(nullptr);
    m_meter.tryTwist();
    m_meter.tryTwist();
    m_meter.resetTwists();
    EXPECT_EQ(m_meter.getTwistsLeft(), 2u);
}

// Twist budget and recovery time are whole numbers of at least 0.
struct WholeNumberCase {
    const char* name;
    const char* maxTwists;
    const char* recovery;
    unsigned twists;
    double recoveredAfter;
};

class TwistMeterWholeNumbers : public TwistMeterTest,
                               public ::testing::WithParamInterface<WholeNumberCase> {};

TEST_P(TwistMeterWholeNumbers, BudgetAndRecoveryAreTruncated)
{
    const WholeNumberCase& c = GetParam();
    Settings settings = with("maxTwists", c.maxTwists);
    for (auto& entry : settings) {
        if (entry.first == "twistRecoveryTimer") {
            entry.second = c.recovery;
        }
    }
    load(settings);
    m_meter.init(nullptr);
    EXPECT_EQ(m_meter.getTwistsLeft(), c.twists) << c.maxTwists;
    for (unsigned i = 0; i < c.twists; ++i) {
        EXPECT_TRUE(m_meter.tryTwist());
    }
    EXPECT_FALSE(m_meter.tryTwist());
    if (c.twists == 0) {
        return;
    }
    platform::PerformanceCounter::advanceSeconds(c.recoveredAfter - 0.01);
    step(1);
    EXPECT_EQ(m_meter.getTwistsLeft(), 0u) << c.recovery;
    platform::PerformanceCounter::advanceSeconds(0.02);
    step(1);
    EXPECT_EQ(m_meter.getTwistsLeft(), 1u) << c.recovery;
}

INSTANTIATE_TEST_SUITE_P(Table, TwistMeterWholeNumbers,
                         ::testing::Values(WholeNumberCase{"fractional recovery", "2", "2.7", 2, 2.0},
                                           WholeNumberCase{"fractional budget", "3.9", "1", 3, 1.0},
                                           WholeNumberCase{"negative recovery", "1", "-4", 1, 0.01},
                                           WholeNumberCase{"recovery not a number", "1", "many", 1, 0.01},
                                           WholeNumberCase{"negative budget", "-2", "3", 0, 0.0},
                                           WholeNumberCase{"no budget", "0", "3", 0, 0.0}),
                         CaseName());

// Beyond the unsigned range the budget is its nearest end; no number at all is refused.
TEST_F(TwistMeterTest, BudgetBeyondItsRangeIsClamped)
{
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"1e20", 4294967295u}, {"inf", 4294967295u}, {"-1e20", 0u}, {"-inf", 0u}};
    for (const auto& [budget, twists] : cases) {
        load(with("maxTwists", budget));
        m_meter.init(nullptr);
        EXPECT_EQ(m_meter.getTwistsLeft(), twists) << budget;
    }
    load(with("twistRecoveryTimer", "1e39"));
    m_meter.init(nullptr);
    EXPECT_TRUE(m_meter.tryTwist());
    platform::PerformanceCounter::advanceSeconds(1e6);
    step(1);
    EXPECT_EQ(m_meter.getTwistsLeft(), 1u);
}

TEST_F(TwistMeterTest, RefusesSettingsThatAreNoNumberOrBeyondAFloat)
{
    const std::pair<const char*, const char*> cases[] = {
        {"maxTwists", "nan"}, {"twistRecoveryTimer", "nan"}, {"firstStage", "inf"},
        {"endStage", "1e39"}, {"recoveryFactor", "-nan"}};
    for (const auto& [key, value] : cases) {
        load(with(key, value));
        try {
            m_meter.init(nullptr);
            ADD_FAILURE() << key << " " << value << " was accepted";
        } catch (const std::string& text) {
            EXPECT_EQ(text, std::string("Value ") + value + " for key " + key +
                                " in PropertySet doubleLineShooter is out of range!");
        }
    }
}

TEST_F(TwistMeterTest, MissingKeyThrowsItsMessage)
{
    Settings settings = meterSettings();
    settings.pop_back();
    load(settings);
    try {
        m_meter.init(nullptr);
        FAIL() << "no exception";
    } catch (const std::string& text) {
        EXPECT_EQ(text, "Value for key twistRecoveryTimer not in PropertySet doubleLineShooter!");
    }
}

}
