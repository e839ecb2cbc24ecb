/*
 * Checks Timer against the manual PerformanceCounter, whose time moves only through
 * advanceSeconds(), so elapsed times can be compared without waiting or tolerance for delays.
 */
#include <gtest/gtest.h>

#include "engine/app/Timer.h"
#include "platform/PerformanceCounter.h"

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { platform::PerformanceCounter::useManualClock(true); }
    void TearDown() override { platform::PerformanceCounter::useManualClock(false); }
};

TEST_F(TimerTest, CountsSecondsOfTheCounterSinceItsLastReset)
{
    Timer timer;
    EXPECT_DOUBLE_EQ(timer.getElapsedSeconds(), 0.0);
    platform::PerformanceCounter::advanceSeconds(1.25);
    EXPECT_DOUBLE_EQ(timer.getElapsedSeconds(), 1.25);

    timer.reset();
    EXPECT_DOUBLE_EQ(timer.getElapsedSeconds(), 0.0);
    // The reset drops the earlier 1.25, so the timer must read 3.5 and not 4.75.
    platform::PerformanceCounter::advanceSeconds(3.5);
    EXPECT_DOUBLE_EQ(timer.getElapsedSeconds(), 3.5);
}

}
