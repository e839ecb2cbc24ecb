#include "platform/FramePacer.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "platform/PerformanceCounter.h"

using platform::FramePacer;

namespace {

const std::int64_t kSecond = platform::PerformanceCounter::frequency();
const std::int64_t kMillisecond = kSecond / 1000;
const std::int64_t kPeriod = kSecond / 60;
const std::int64_t kStart = 1000 * kSecond;

}

// Each present is held to the next refresh of the schedule set by the first one. One that comes
// a little late goes at once and the schedule holds; one later by a period or more goes at once
// and sets a new schedule, without a burst of presents to catch up.
TEST(FramePacer, HoldsPresentsToAnAbsoluteSchedule)
{
    struct Step {
        const char* what;
        std::int64_t asked;
        std::int64_t presented;
    };
    const Step steps[] = {
        {"the first present goes at once", kStart, kStart},
        {"a quick frame waits for the refresh", kStart + 5 * kMillisecond, kStart + kPeriod},
        {"the wait's overshoot is not carried on", kStart + kPeriod + 9 * kMillisecond, kStart + 2 * kPeriod},
        {"just before the refresh", kStart + 3 * kPeriod - 1, kStart + 3 * kPeriod},
        {"on the refresh itself, at once", kStart + 4 * kPeriod, kStart + 4 * kPeriod},
        {"a little late, at once", kStart + 5 * kPeriod + 2 * kMillisecond, kStart + 5 * kPeriod + 2 * kMillisecond},
        {"and the schedule holds", kStart + 5 * kPeriod + 4 * kMillisecond, kStart + 6 * kPeriod},
        {"a period late, at once", kStart + 8 * kPeriod, kStart + 8 * kPeriod},
        {"the schedule starts from the late one", kStart + 8 * kPeriod + kMillisecond, kStart + 9 * kPeriod},
        {"after a stall of seconds, at once", kStart + 10 * kSecond, kStart + 10 * kSecond},
        {"and no burst follows the stall", kStart + 10 * kSecond + kMillisecond, kStart + 10 * kSecond + kPeriod},
    };
    FramePacer pacer;
    for (const Step& step : steps) {
        EXPECT_EQ(pacer.schedule(step.asked), step.presented) << step.what;
    }
}

// Frames of varying length, each woken a little late and now and then one slower than the
// period, still present a minute of refreshes in exactly a minute.
TEST(FramePacer, NeitherDriftsNorFallsBehind)
{
    FramePacer pacer;
    std::int64_t presented = pacer.schedule(kStart);
    for (int frame = 1; frame <= 3600; ++frame) {
        const std::int64_t overshoot = (frame % 7) * kMillisecond / 10;
        const std::int64_t work = frame % 50 == 25 ? kPeriod + 3 * kMillisecond : (frame % 13) * kMillisecond;
        presented = pacer.schedule(presented + overshoot + work);
    }
    EXPECT_EQ(presented, kStart + 3600 * kPeriod);
}

TEST(FramePacer, PeriodFollowsTheRefreshRate)
{
    struct Case {
        int rate;
        std::int64_t period;
    };
    const Case cases[] = {
        {60, kSecond / 60},
        {144, kSecond / 144},
        {75, kSecond / 75},
        // unknown
        {0, kSecond / 60},
        {-1, kSecond / 60},
    };
    for (const Case& c : cases) {
        FramePacer pacer(c.rate);
        pacer.schedule(kStart);
        EXPECT_EQ(pacer.schedule(kStart + 1), kStart + c.period) << c.rate << " Hz";
    }
    FramePacer changed(60);
    changed.setRefreshRate(120);
    changed.schedule(kStart);
    EXPECT_EQ(changed.schedule(kStart + 1), kStart + kSecond / 120);
}
