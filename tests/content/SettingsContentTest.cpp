/*
 * Checks the settings file against the table of keys and against the ranges that the values must
 * keep. All tests share one loaded copy and only read it, so their order does not matter. The
 * first tests compare the file with the table in both directions; the later ones fetch numbers
 * through num(), which reports an absent value itself, and then compare them with limits or with
 * each other.
 */
#include "content/SettingsFile.h"
#include "content/SettingsTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

namespace
{
const SettingsFile& shipped()
{
    static const SettingsFile file = SettingsFile::load("Data/data.txt");
    return file;
}

class SettingsContent : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so a missing file gives one clear
    // message per test and not one for each key.
    void SetUp() override { ASSERT_TRUE(shipped().exists()) << "Data/data.txt is missing from the game folder"; }

    // A missing or non-numeric value is recorded as a failure without ending the test. NAN then
    // makes the comparisons with limits fail too, so it can't pass for a valid number.
    double num(const char* set, const char* key) const
    {
        const std::optional<double> v = shipped().number(set, key);
        EXPECT_TRUE(v.has_value()) << set << " " << key;
        return v.value_or(NAN);
    }
};
}

TEST_F(SettingsContent, ParsesWithoutProblems)
{
    for (const std::string& problem : shipped().problems()) {
        ADD_FAILURE() << problem;
    }
}

TEST_F(SettingsContent, EverySetAndKeyThatTheGameReadsIsPresentWithAValueOfItsKind)
{
    for (const SettingsKey& entry : settingsTable()) {
        SCOPED_TRACE(entry.set + " " + entry.key);
        const std::optional<std::string> value = shipped().value(entry.set, entry.key);
        // Fatal because *value is read below; the first missing key therefore ends the whole test.
        ASSERT_TRUE(value.has_value()) << "missing";
        const std::optional<double> n = shipped().number(entry.set, entry.key);
        switch (entry.kind) {
        case SettingsKey::Kind::Flag:
            EXPECT_TRUE(n && (*n == 0.0 || *n == 1.0)) << *value;
            break;
        case SettingsKey::Kind::Number:
            EXPECT_TRUE(n && std::isfinite(*n)) << *value;
            break;
        case SettingsKey::Kind::Int:
            // 3.0 counts as an integer, 3.5 does not.
            EXPECT_TRUE(n && std::trunc(*n) == *n) << *value;
            break;
        case SettingsKey::Kind::Image:
        case SettingsKey::Kind::Sound:
            // A file name that reads as a number is refused, which catches a number put in place
            // of a name.
            EXPECT_FALSE(n.has_value()) << "a name, not a number: " << *value;
            break;
        }
    }
}

// The reverse of the test above: each pair in the file must be in the table, so a misspelled key
// is reported here under the name it was given.
TEST_F(SettingsContent, HoldsNoSetOrKeyThatNothingReads)
{
    std::set<std::pair<std::string, std::string>> known;
    for (const SettingsKey& entry : settingsTable()) {
        known.insert({entry.set, entry.key});
    }
    for (const auto& [set, keys] : shipped().sets()) {
        for (const auto& key : keys) {
            EXPECT_TRUE(known.count({set, key.first})) << "unknown, likely a typo: " << set << " " << key.first;
        }
    }
}

TEST_F(SettingsContent, TheWindowOpensInAWindow)
{
    EXPECT_EQ(num("screenMode", "fullscreen"), 0.0);
}

// Values that are divisors, radii or rates: zero or less crashes, hangs or freezes the game.
TEST_F(SettingsContent, DivisorsRadiiAndSpeedsArePositive)
{
    const std::pair<const char*, const char*> positive[] = {
        {"player", "CollisionRadius"},      {"playerchain", "CollisionRadius"},
        {"soundwave", "CollisionRadius"},   {"cabriolet", "CollisionRadius"},
        {"cabrioletNut", "CollisionRadius"}, {"standardtower", "CollisionRadius"},
        {"standardtowershot", "CollisionRadius"}, {"player", "Health"},
        {"playerchain", "TrailerHealth"},   {"playerchain", "MaxVelocityDistance"},
        {"player", "MaxVelocity"},          {"player", "Acceleration"},
        {"doubleLineShooter", "recoveryFactor"}, {"doubleLineShooter", "endStage"},
        {"lineShot", "Velocity"},           {"Triangle", "MinLength"},
        {"Square", "MinLength"},            {"Pentagon", "MinLength"},
        {"Hexagon", "MinLength"},           {"Square", "Width"},
        {"Pentagon", "Width"},              {"Hexagon", "Width"},
        {"soundwave", "Velocity"},          {"cabrioletNut", "Velocity"},
        {"standardtowershot", "Velocity"},  {"megaphoon", "SpawnEnemyDelay"},
    };
    for (const auto& [set, key] : positive) {
        EXPECT_GT(num(set, key), 0.0) << set << " " << key;
    }
}

// Negative values here are undefined behaviour or make an entity untouchable.
TEST_F(SettingsContent, CountsHealthsAndAccelerationsAreNotNegative)
{
    const std::pair<const char*, const char*> nonNegative[] = {
        {"soundwave", "Health"}, {"cabrioletNut", "Health"}, {"standardtowershot", "Health"},
        {"lineShot", "MaxSmallBounces"}, {"doubleLineShooter", "twistRecoveryTimer"},
        {"Square", "Acceleration"}, {"Pentagon", "Acceleration"}, {"Hexagon", "Acceleration"},
    };
    for (const auto& [set, key] : nonNegative) {
        EXPECT_GE(num(set, key), 0.0) << set << " " << key;
    }
    // Stricter than the loop above, where 0 is allowed: this value must be at least 1.
    EXPECT_GE(num("player", "Retardation"), 1.0) << "the ship never slows down, so it can never fire again";
}

TEST_F(SettingsContent, ChargeStagesRiseAndTheGaugeHasALampForEveryTwistCount)
{
    // Together these demand 0 < firstStage < secondStage < endStage, so two equal stages fail.
    EXPECT_GT(num("doubleLineShooter", "firstStage"), 0.0);
    EXPECT_LT(num("doubleLineShooter", "firstStage"), num("doubleLineShooter", "secondStage"));
    EXPECT_LT(num("doubleLineShooter", "secondStage"), num("doubleLineShooter", "endStage"));
    const double twists = num("doubleLineShooter", "maxTwists");
    EXPECT_GE(twists, 0.0);
    // Twist counts 0, 1 and 2 are the ones that have a lamp.
    EXPECT_LE(twists, 2.0);
}

TEST_F(SettingsContent, ColoursAreBytes)
{
    for (const char* polygon : {"Square", "Pentagon", "Hexagon"}) {
        for (const char* channel : {"R", "G", "B"}) {
            const double v = num(polygon, channel);
            EXPECT_TRUE(v >= 0.0 && v <= 255.0) << polygon << " " << channel << " " << v;
        }
    }
}

// StartX and StartY are the ship's top left corner, so the far edge is 55 further on: with
// rightBound 1024, StartX can be 969 at most. The last check adds half the ship, half the
// trailer's height and three link distances: y 500 with NextDistance 30 reaches 500 + 27.5 + 25 +
// 90 = 642.5, which bottomBound must not be below.
TEST_F(SettingsContent, TheShipStartsInsideItsBoundsWithRoomForTheChain)
{
    const double left = num("player", "leftBound"), right = num("player", "rightBound");
    const double top = num("player", "topBound"), bottom = num("player", "bottomBound");
    const double ship = 55.0;
    EXPECT_GE(left, 0.0);
    EXPECT_GE(top, 0.0);
    EXPECT_LE(right, 1024.0);
    EXPECT_LE(bottom, 768.0);
    EXPECT_LT(left + ship, right);
    EXPECT_LT(top + ship, bottom);
    const double x = num("player", "StartX"), y = num("player", "StartY");
    EXPECT_GE(x, left);
    EXPECT_LE(x + ship, right);
    EXPECT_GE(y, top);
    EXPECT_LE(y + ship, bottom);
    // Fails only when both parts are zero; a chain direction along one axis is fine.
    EXPECT_FALSE(num("playerchain", "StartX") == 0.0 && num("playerchain", "StartY") == 0.0)
        << "a zero chain direction cannot be given a length";
    // Ship centre, two links and the trailer's centre, each a rest distance apart, hanging down.
    EXPECT_LE(y + ship / 2 + 25.0 + 3 * num("playerchain", "NextDistance"), bottom);
}

// Half the outline is 70 x 25, so its corners lie about 74.3 from the centre: a radius of 75
// passes, 74 fails.
TEST_F(SettingsContent, TheTrailerCircleCoversItsOutline)
{
    // The circle is the pre-test for the 140 x 50 outline; a smaller one misses its corners.
    EXPECT_GE(num("playerchain", "CollisionRadius"), std::hypot(70.0, 25.0));
}
