// The game executable as a child process: how it ends, and what it says when it fails.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/ChildProcess.h"
#include "support/TempGameFolder.h"
#include "support/VirtualDisplay.h"

namespace {

const double kStartTimeout = 60.0;

struct FailedStart {
    const char* name;
    const char* what;
    std::vector<std::string> leftOut;
    const char* message;
};

class EntryFailure : public testing::TestWithParam<FailedStart> {};

// Each failure of the start, whatever its type, ends in the message and a failure status.
TEST_P(EntryFailure, ShowsTheMessageAndFails)
{
    const FailedStart& start = GetParam();
    TempGameFolder folder(start.leftOut);
    ChildProcess game({builtGamePath()}, folder.path());

    ASSERT_TRUE(game.waitForExit(kStartTimeout)) << start.what;
    EXPECT_NE(game.exitStatus(), 0) << start.what;
    EXPECT_NE(game.exitStatus(), -1) << start.what << ": ended by a signal";
    EXPECT_NE(game.errorOutput().find(std::string("warning: ") + start.message), std::string::npos)
        << start.what << "\n" << game.errorOutput();
}

INSTANTIATE_TEST_SUITE_P(
    Starts, EntryFailure,
    testing::Values(
        // A std::string from the property sets.
        FailedStart{"NoSettingsFile", "no settings file", {"Data/data.txt"}, "Propertyset screenMode does not exist!"},
        // A std::runtime_error from the sound pack reader.
        FailedStart{"NoSoundPack", "no sound pack", {"Sound"}, "PKFile: Unable to load Sound\\sound.pk"}),
    CaseName());

// A first copy runs in a real window: a second copy on the same display is refused with the
// message and a failure status while the first goes on, and the first then quits from its menu
// with status 0.
TEST(Entry, SecondCopyIsRefusedAndTheFirstQuitsFromTheMenu)
{
    if (!onPath("Xvfb") || !onPath("xdotool")) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    VirtualDisplay display;
    ASSERT_TRUE(display.ready());

    ChildProcess first({builtGamePath()}, ".", display.gameEnvironment());
    ASSERT_TRUE(display.xdotool({"search", "--sync", "--name", "^Quenbrak$"})) << first.errorOutput();

    ChildProcess second({builtGamePath()}, ".", display.gameEnvironment());
    ASSERT_TRUE(second.waitForErrorOutput("warning: Application::setVideoMode only one call is allowed!",
                                          kStartTimeout))
        << second.errorOutput();
    EXPECT_TRUE(first.running());
    // Its box waits for a button; a stop request ends it with the failure's status.
    second.signal(SIGTERM);
    ASSERT_TRUE(second.waitForExit(kStartTimeout));
    EXPECT_EQ(second.exitStatus(), 1);
    EXPECT_TRUE(first.running());

    // Space leaves the splash (the focus alone may have done so; the menu ignores it).
    ASSERT_TRUE(display.xdotool({"search", "--name", "^Quenbrak$", "windowfocus", "--sync"}));
    ASSERT_TRUE(display.xdotool({"key", "--delay", "300", "space", "Down", "Return"}));
    ASSERT_TRUE(first.waitForExit(kStartTimeout)) << first.errorOutput();
    EXPECT_EQ(first.exitStatus(), 0) << first.errorOutput();
}

// A failure during play, here while the level is built: the message in the box, a failure
// status, and the game, which is not torn down, is not reported as leaked.
TEST(Entry, AFailureInPlayShowsTheMessageAndLeavesNoLeakReport)
{
    if (!VirtualDisplay::available()) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    VirtualDisplay display;
    ASSERT_TRUE(display.ready());

    TempGameFolder folder({"Data/chain_part2.png"});
    ChildProcess game({builtGamePath()}, folder.path(), display.gameEnvironment());
    ASSERT_TRUE(display.xdotool({"search", "--sync", "--name", "^Quenbrak$"})) << game.errorOutput();
    ASSERT_TRUE(display.xdotool({"search", "--name", "^Quenbrak$", "windowfocus", "--sync"}));
    // Out of the splash, then "New game".
    ASSERT_TRUE(display.xdotool({"key", "--delay", "300", "space", "Return"}));
    // The box waits for its button. It is the one window without a class besides the root
    // window, and Return closes it once it has the focus.
    for (int attempt = 0; attempt < 120 && !game.waitForExit(0.5); ++attempt) {
        if (display.xdotool({"search", "--maxdepth", "1", "--classname", "^$", "windowfocus", "%2"})) {
            display.xdotool({"key", "Return"});
        }
    }
    ASSERT_TRUE(game.waitForExit(kStartTimeout)) << game.errorOutput();
    EXPECT_NE(game.exitStatus(), 0);
    EXPECT_NE(game.exitStatus(), -1);
    EXPECT_NE(game.errorOutput().find("warning: Unable to load image chain_part2.png"), std::string::npos)
        << game.errorOutput();
    EXPECT_EQ(game.errorOutput().find("LeakSanitizer"), std::string::npos) << game.errorOutput();
}

}
