/*
 * Measures elapsed seconds as the counter ticks since the start divided by the counter's
 * frequency.
 */
#include "engine/app/Timer.h"

#include "platform/PerformanceCounter.h"

Timer::Timer()
    : m_startCount(0), m_frequency(0)
{
    m_startCount = platform::PerformanceCounter::query();
    m_frequency = platform::PerformanceCounter::frequency();
    // Read again so that the time taken by the frequency query is not counted.
    m_startCount = platform::PerformanceCounter::query();
}

void Timer::reset()
{
    m_startCount = platform::PerformanceCounter::query();
}

double Timer::getElapsedSeconds() const
{
    const std::int64_t now = platform::PerformanceCounter::query();
    return static_cast<double>(now - m_startCount) / static_cast<double>(m_frequency);
}
