#pragma once

#include <cstdint>

namespace platform {

// Holds presents to the refreshes of a display, for a renderer that does not wait for them
// itself. The refreshes follow an absolute schedule one period apart, so waits neither drift nor
// add up. A present that comes late goes at once: less than a period late, the schedule holds and
// the next frame makes up the time; later than that, the schedule starts afresh from it.
class FramePacer {
public:
    static constexpr int kDefaultRefreshRate = 60;

    // In Hz; a rate of 0 or less (unknown) is taken as the default.
    explicit FramePacer(int refreshRate = kDefaultRefreshRate);
    void setRefreshRate(int refreshRate);

    // The counter value until which a present asked for at now is held; moves the schedule on.
    std::int64_t schedule(std::int64_t now);
    // Sleeps until the next refresh on the performance counter; never on its manual clock.
    void wait();

private:
    std::int64_t m_period;
    std::int64_t m_next;
    bool m_started;
};

}
