#pragma once

#include <cstdint>

// Wall-clock stopwatch on the performance counter: seconds since the last reset.
class Timer {
public:
    Timer();

    void reset();
    double getElapsedSeconds() const;

private:
    std::int64_t m_startCount;
    std::int64_t m_frequency;
};
