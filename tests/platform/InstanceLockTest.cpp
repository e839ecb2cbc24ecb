/*
 * Checks that a named lock has one holder at a time, both inside one process and between
 * processes, and that a window class counts as existing while its lock is held. Cases that need
 * another process run a lambda through inChild, which forks and brings the verdict back as an exit
 * status. Lock names carry the process id, so a child has to use the name its parent built.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/Display.h"
#include "platform/InstanceLock.h"
#include "platform/Window.h"

namespace {

using platform::InstanceLock;

std::string uniqueName(const char* what)
{
    return std::string("quenbrak-test-lock-") + what + "-" + std::to_string(getpid());
}

// Runs body in a forked child and returns its exit status.
template <class Body>
int inChild(Body body)
{
    const pid_t child = fork();
    if (child == 0) {
        // _exit skips destructors of the parent's copied objects and the exit handlers, so the
        // child cannot act on state that belongs to the test run.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which no body returns.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstReleases)
{
    InstanceLock first(uniqueName("second"));
    InstanceLock second(first.getName());
    ASSERT_TRUE(first.acquire());
    // Acquiring again while already holding succeeds.
    EXPECT_TRUE(first.acquire());

    EXPECT_FALSE(second.acquire());
    EXPECT_FALSE(second.isHeld());
    EXPECT_TRUE(InstanceLock::isHeldElsewhere(first.getName()));

    first.release();
    EXPECT_FALSE(InstanceLock::isHeldElsewhere(first.getName()));
    EXPECT_TRUE(second.acquire());
}

TEST(InstanceLock, AnotherProcessSeesTheLockAndCannotTakeIt)
{
    InstanceLock lock(uniqueName("process"));
    ASSERT_TRUE(lock.acquire());

    const int status = inChild([&] {
        InstanceLock mine(lock.getName());
        if (lock.isHeld()) {
            return 1; // a forked copy is not the holder
        }
        return (InstanceLock::isHeldElsewhere(lock.getName()) && !mine.acquire()) ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
}

TEST(InstanceLock, EndsWithItsProcessAndIsNotKeptByProgramsItStarted)
{
    const std::string name = uniqueName("inherit");
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);

    // The child takes the lock, starts a long-running program and ends without releasing.
    const int status = inChild([&] {
        close(pipeEnds[0]);
        // Allocated and never deleted, so no destructor releases the lock; only the end of the
        // process can.
        InstanceLock* lock = new InstanceLock(name);
        if (!lock->acquire()) {
            return 1;
        }
        const pid_t sleeper = fork();
        if (sleeper == 0) {
            execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
            _exit(127);
        }
        // The pid goes through the pipe because an exit status keeps just 8 bits.
        return write(pipeEnds[1], &sleeper, sizeof(sleeper)) == static_cast<ssize_t>(sizeof(sleeper)) ? 0 : 3;
    });
    // With this write end closed, a child that failed before starting the sleeper makes read
    // return 0 instead of blocking.
    close(pipeEnds[1]);
    pid_t sleeper = -1;
    ASSERT_EQ(read(pipeEnds[0], &sleeper, sizeof(sleeper)), static_cast<ssize_t>(sizeof(sleeper)));
    close(pipeEnds[0]);
    ASSERT_EQ(status, 0);

    // Give the started program time to exec; it must not hold the name on.
    usleep(200000);
    // Signal 0 delivers nothing and only tests that the process exists.
    EXPECT_EQ(kill(sleeper, 0), 0) << "the started program should still run";
    EXPECT_FALSE(InstanceLock::isHeldElsewhere(name));
    InstanceLock again(name);
    EXPECT_TRUE(again.acquire());
    kill(sleeper, SIGKILL);
}

TEST(InstanceLock, NamesOfDifferentLengthDoNotCollide)
{
    InstanceLock shorter(uniqueName("len"));
    InstanceLock longer(shorter.getName() + "x");
    ASSERT_TRUE(shorter.acquire());
    EXPECT_TRUE(longer.acquire());
}

TEST(WindowExists, IsTrueWhileAnotherHolderHasTheClassLock)
{
    // By default the lock belongs to the user and the display.
    platform::Window::setInstanceLockName("");
    ASSERT_TRUE(platform::Display::open());
    EXPECT_EQ(platform::Window::instanceLockName("ORV9L_2D"),
              "ORV9L_2D." + std::to_string(getuid()) + "." + platform::Display::scope());

    platform::Window::setInstanceLockName(uniqueName("window"));
    EXPECT_FALSE(platform::Window::exists("LockTestClass"));
    {
        // The inner block ends this lock's life before the last check, which expects the class to
        // be free again.
        InstanceLock elsewhere(platform::Window::instanceLockName("LockTestClass"));
        ASSERT_TRUE(elsewhere.acquire());
        EXPECT_TRUE(platform::Window::exists("LockTestClass"));
    }
    EXPECT_FALSE(platform::Window::exists("LockTestClass"));
    platform::Window::setInstanceLockName("");
}

}
