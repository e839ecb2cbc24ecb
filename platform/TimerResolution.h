#pragma once

namespace platform {

// The system timer's resolution while the main loop runs. Linux timers need no raising, so
// both calls only report success.
class TimerResolution {
public:
    static bool beginPeriod(unsigned milliseconds);
    static bool endPeriod(unsigned milliseconds);
};

}
