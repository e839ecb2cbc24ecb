/*
 * Serves a nanosecond count from the steady clock or, while the manual clock is on, from one
 * stored count shared by every caller.
 */
#include "platform/PerformanceCounter.h"

#include <chrono>

namespace platform {
namespace {

constexpr std::int64_t kTicksPerSecond = 1000000000;

struct ManualClock {
    bool on = false;
    std::int64_t ticks = 0;
};

ManualClock& manual()
{
    static ManualClock clock;
    return clock;
}

}

std::int64_t PerformanceCounter::query()
{
    if (manual().on) {
        return manual().ticks;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

std::int64_t PerformanceCounter::frequency()
{
    return kTicksPerSecond;
}

void PerformanceCounter::useManualClock(bool on)
{
    // Only the switch from off to on copies the real time, so readings carry on from there; a
    // repeated call keeps the ticks already advanced.
    if (on && !manual().on) {
        manual().ticks = query();
    }
    manual().on = on;
}

bool PerformanceCounter::usesManualClock()
{
    return manual().on;
}

void PerformanceCounter::advanceSeconds(double seconds)
{
    // Half a second adds 500000000 ticks; a fraction of a tick is cut off.
    manual().ticks += static_cast<std::int64_t>(seconds * kTicksPerSecond);
}

}
