#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/StopSignal.h"

namespace {

const int kStatus = 7;

struct StopCase {
    const char* what;
    int signal;
    bool ignoredAtStart;
    int status;
};

// The status of a forked child that asks stop requests to end it with kStatus and then sends
// itself the signal; it ends with 0 when the signal does nothing.
int statusAfter(const StopCase& stop)
{
    const pid_t child = fork();
    if (child == 0) {
        if (stop.ignoredAtStart) {
            std::signal(stop.signal, SIG_IGN);
        }
        platform::StopSignal::exitWith(kStatus);
        raise(stop.signal);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StopSignal, EndsTheProcessWithTheStatusUnlessTheSignalWasIgnoredFromTheStart)
{
    const StopCase cases[] = {
        {"Ctrl-C", SIGINT, false, kStatus},
        {"SIGTERM", SIGTERM, false, kStatus},
        {"Ctrl-C ignored from the start", SIGINT, true, 0},
        {"SIGTERM ignored from the start", SIGTERM, true, 0},
    };
    for (const StopCase& stop : cases) {
        EXPECT_EQ(statusAfter(stop), stop.status) << stop.what;
    }
}

}
