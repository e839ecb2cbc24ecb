#pragma once

#include <cstdint>

namespace platform {

// The high-resolution counter the main loop and every Timer read. Tests switch it to a manual
// clock that moves only when told, so the game can be stepped frame by frame.
class PerformanceCounter {
public:
    static std::int64_t query();
    static std::int64_t frequency();

    // While the manual clock is on, query() returns a value that only advanceSeconds() moves.
    static void useManualClock(bool on);
    static bool usesManualClock();
    static void advanceSeconds(double seconds);
};

}
