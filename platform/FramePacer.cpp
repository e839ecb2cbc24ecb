/*
 * Spaces presents one refresh period apart by keeping the counter value of the next refresh and
 * sleeping until it.
 */
#include "platform/FramePacer.h"

#include <chrono>
#include <thread>

#include "platform/PerformanceCounter.h"

namespace platform {

FramePacer::FramePacer(int refreshRate)
    : m_period(0), m_next(0), m_started(false)
{
    setRefreshRate(refreshRate);
}

void FramePacer::setRefreshRate(int refreshRate)
{
    const int rate = refreshRate > 0 ? refreshRate : kDefaultRefreshRate;
    m_period = PerformanceCounter::frequency() / rate;
}

// With a period of 10, calls at 100, 103 and 125 return 100, 110 and 125 and leave m_next at 130;
// a call at 140 then starts afresh.
std::int64_t FramePacer::schedule(std::int64_t now)
{
    if (!m_started || now >= m_next + m_period) {
        m_started = true;
        m_next = now + m_period;
        return now;
    }
    const std::int64_t refresh = now > m_next ? now : m_next;
    m_next += m_period;
    return refresh;
}

void FramePacer::wait()
{
    // Returning before schedule() leaves the schedule unmoved.
    if (PerformanceCounter::usesManualClock()) {
        return;
    }
    const std::int64_t now = PerformanceCounter::query();
    const std::int64_t until = schedule(now);
    if (until > now) {
        const std::int64_t nanoseconds = (until - now) * 1000000000 / PerformanceCounter::frequency();
        std::this_thread::sleep_for(std::chrono::nanoseconds(nanoseconds));
    }
}

}
