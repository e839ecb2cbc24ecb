// The game executable on a desktop as a user meets it: with no display, stopped by Ctrl-C or
// SIGTERM on each screen and in its warning box, and one copy per display.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/ImageCodec.h"
#include "support/CaseName.h"
#include "support/ChildProcess.h"
#include "support/ScreenCheck.h"
#include "support/TempGameFolder.h"
#include "support/VirtualDisplay.h"

namespace {

const double kStartTimeout = 60.0;
// A stop request ends the game at once; the bound only keeps a fault from hanging the test.
const double kStopTimeout = 10.0;

const char* const kRefused = "warning: Application::setVideoMode only one call is allowed!";

bool needsDesktopTools()
{
    return !onPath("Xvfb") || !onPath("xdotool");
}

// Every message on standard error is a whole line.
testing::AssertionResult endsItsLines(const std::string& output)
{
    if (output.empty() || output.back() == '\n') {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "standard error ends without a newline:\n" << output;
}

std::string signalName(int number)
{
    return number == SIGINT ? "Sigint" : "Sigterm";
}

// Ends a running game with the signal; true when it ended in time.
bool stop(ChildProcess& game, int number)
{
    game.signal(number);
    return game.waitForExit(kStopTimeout);
}

struct NoDisplay {
    const char* name;
    ChildProcess::Environment environment;
};

class NoDisplayStart : public testing::TestWithParam<NoDisplay> {};

// Without a window system to reach, the game names the problem and fails; it never falls back to
// drawing where nobody sees it.
TEST_P(NoDisplayStart, StopsWithTheMessage)
{
    ChildProcess::Environment environment = GetParam().environment;
    environment.push_back({"SDL_VIDEODRIVER", ""});
    ChildProcess game({builtGamePath()}, ".", environment);

    ASSERT_TRUE(game.waitForExit(kStartTimeout)) << "still running without a display";
    EXPECT_EQ(game.exitStatus(), 1) << game.errorOutput();
    EXPECT_NE(game.errorOutput().find("warning: Application::setVideoMode no display to open the window on!"),
              std::string::npos)
        << game.errorOutput();
    EXPECT_TRUE(endsItsLines(game.errorOutput()));
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, NoDisplayStart,
    testing::Values(NoDisplay{"NoneNamed", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}},
                    // Names of displays that nothing serves.
                    NoDisplay{"NoneThere",
                              {{"DISPLAY", ":4999.0"}, {"WAYLAND_DISPLAY", "quenbrak-no-compositor"}}}),
    CaseName());

// What the screen shows on each screen of the game.
bool showsSplash(const platform::Pixels& screen)
{
    return showsPicture(screen, loadPicture("Data/splash.png"), 0, 0);
}

bool showsMenu(const platform::Pixels& screen)
{
    return showsPicture(screen, loadPicture("Data/startimage.png"), 0, 0, {{500, 580, 524, 188}});
}

// The level runs once the pause's picture has gone and the gauge is drawn over the level.
bool showsRunningLevel(const platform::Pixels& screen)
{
    const PixelRect lamp{65, 260, 24, 24};
    return showsPicture(screen, loadPicture("Data/hood_02_top.png"), 40, 236, {lamp}) &&
           !showsPicture(screen, loadPicture("Data/getready.png"), 312, 334);
}

struct GameScreen {
    const char* name;
    std::vector<std::string> keys;
    std::function<bool(const platform::Pixels&)> shows;
};

const GameScreen kScreens[] = {
    {"Splash", {}, showsSplash},
    {"Menu", {"space"}, showsMenu},
    {"RunningLevel", {"space", "Return"}, showsRunningLevel},
};

class StopInAWindow : public testing::TestWithParam<std::tuple<GameScreen, int>> {};

// In a window a stop request is the window system's quit: the game closes and tears down as when
// its window is closed, with status 0, whatever screen it shows.
TEST_P(StopInAWindow, EndsTheGameNormally)
{
    if (needsDesktopTools()) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    const GameScreen& screen = std::get<0>(GetParam());
    const int signal = std::get<1>(GetParam());
    VirtualDisplay display;
    ASSERT_TRUE(display.ready());
    ChildProcess game({builtGamePath()}, ".", display.gameEnvironment());
    ASSERT_TRUE(display.xdotool({"search", "--sync", "--name", "^Quenbrak$"})) << game.errorOutput();
    if (!screen.keys.empty()) {
        std::vector<std::string> keys = {"key", "--delay", "300"};
        keys.insert(keys.end(), screen.keys.begin(), screen.keys.end());
        ASSERT_TRUE(display.xdotool({"search", "--name", "^Quenbrak$", "windowfocus", "--sync"}));
        ASSERT_TRUE(display.xdotool(keys));
    }
    ASSERT_TRUE(pollUntil([&] { return screen.shows(display.capture()); }, kStartTimeout))
        << screen.name << " never shown\n" << game.errorOutput();

    ASSERT_TRUE(stop(game, signal)) << "still running after the signal";
    EXPECT_EQ(game.exitStatus(), 0) << game.errorOutput();
    EXPECT_TRUE(endsItsLines(game.errorOutput()));
}

INSTANTIATE_TEST_SUITE_P(Desktop, StopInAWindow, testing::Combine(testing::ValuesIn(kScreens),
                                                                  testing::Values(SIGINT, SIGTERM)),
                         [](const testing::TestParamInfo<std::tuple<GameScreen, int>>& info) {
                             return std::string(std::get<0>(info.param).name) + "By" +
                                    signalName(std::get<1>(info.param));
                         });

struct BoxedFailure {
    const char* name;
    // A first copy already plays on the display.
    bool secondCopy;
    std::vector<std::string> leftOut;
    const char* message;
    int signal;
};

class StopDuringTheBox : public testing::TestWithParam<BoxedFailure> {};

// The warning box waits for its button and reads no quit; a stop request still ends the program
// at once with the failure's status, and takes the box away.
TEST_P(StopDuringTheBox, EndsWithTheFailureStatus)
{
    if (needsDesktopTools()) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    const BoxedFailure& failure = GetParam();
    VirtualDisplay display;
    ASSERT_TRUE(display.ready());
    std::unique_ptr<ChildProcess> first;
    if (failure.secondCopy) {
        first = std::make_unique<ChildProcess>(std::vector<std::string>{builtGamePath()}, ".",
                                               display.gameEnvironment());
        ASSERT_TRUE(display.xdotool({"search", "--sync", "--name", "^Quenbrak$"})) << first->errorOutput();
    }
    TempGameFolder folder(failure.leftOut);
    ChildProcess game({builtGamePath()}, folder.path(), display.gameEnvironment());
    ASSERT_TRUE(game.waitForErrorOutput(failure.message, kStartTimeout)) << game.errorOutput();
    ASSERT_TRUE(pollUntil([&] { return display.showsWindow("warning"); }, kStartTimeout)) << "no box shown";

    ASSERT_TRUE(stop(game, failure.signal)) << "still waiting in the box after the signal";
    EXPECT_EQ(game.exitStatus(), 1);
    EXPECT_TRUE(pollUntil([&] { return !display.showsWindow("warning"); }, kStopTimeout)) << "the box stays";
    EXPECT_TRUE(endsItsLines(game.errorOutput()));
    if (first) {
        EXPECT_TRUE(first->running()) << "the first copy is not disturbed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, StopDuringTheBox,
    testing::Values(BoxedFailure{"RefusedCopy", true, {}, kRefused, SIGTERM},
                    BoxedFailure{"FailedStart", false, {"Data/data.txt"},
                                 "warning: Propertyset screenMode does not exist!", SIGINT}),
    CaseName());

// One copy per display: copies on two displays both play, while a copy on a display that already
// has one is refused, however the display's name is spelt.
TEST(Desktop, OneCopyPlaysOnEachDisplay)
{
    if (needsDesktopTools()) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    VirtualDisplay one;
    VirtualDisplay two;
    ASSERT_TRUE(one.ready() && two.ready());
    ChildProcess onOne({builtGamePath()}, ".", one.gameEnvironment());
    ASSERT_TRUE(one.xdotool({"search", "--sync", "--name", "^Quenbrak$"})) << onOne.errorOutput();
    ChildProcess onTwo({builtGamePath()}, ".", two.gameEnvironment());
    ASSERT_TRUE(pollUntil([&] { return two.showsWindow("Quenbrak") || !onTwo.running(); }, kStartTimeout));
    ASSERT_TRUE(onTwo.running()) << onTwo.errorOutput();

    for (const std::string& spelling : {"unix" + one.name(), one.name() + ".0"}) {
        ChildProcess::Environment environment = one.gameEnvironment();
        environment.push_back({"DISPLAY", spelling});
        ChildProcess again({builtGamePath()}, ".", environment);
        EXPECT_TRUE(again.waitForErrorOutput(kRefused, kStartTimeout)) << spelling << "\n" << again.errorOutput();
        again.signal(SIGTERM);
        ASSERT_TRUE(again.waitForExit(kStopTimeout)) << spelling;
        EXPECT_EQ(again.exitStatus(), 1) << spelling;
    }

    EXPECT_TRUE(onOne.running());
    EXPECT_TRUE(onTwo.running());
    ASSERT_TRUE(stop(onOne, SIGTERM));
    ASSERT_TRUE(stop(onTwo, SIGTERM));
    EXPECT_EQ(onOne.exitStatus(), 0) << onOne.errorOutput();
    EXPECT_EQ(onTwo.exitStatus(), 0) << onTwo.errorOutput();
}

// Whether the process holds its window's lock: the window exists and frames follow.
bool holdsWindowLock(pid_t pid)
{
    std::ifstream sockets("/proc/net/unix");
    const std::string suffix = "/" + std::to_string(pid);
    std::string line;
    while (std::getline(sockets, line)) {
        if (line.find("@ORV9L_2D.") != std::string::npos && line.size() >= suffix.size() &&
            line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0) {
            return true;
        }
    }
    return false;
}

// Named on purpose, the offscreen driver draws where nobody sees it; a stop request still ends
// the game at once, whatever renderer it would otherwise pick.
TEST(Desktop, StopEndsTheGameOnTheOffscreenDriver)
{
    ChildProcess game({builtGamePath()}, ".", {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_RENDER_DRIVER", ""}});
    ASSERT_TRUE(pollUntil([&] { return holdsWindowLock(game.pid()); }, kStartTimeout)) << game.errorOutput();
    // Let frames pile up for a while, as a game left running would.
    EXPECT_FALSE(game.waitForExit(2.0)) << game.errorOutput();

    ASSERT_TRUE(stop(game, SIGTERM)) << "still running after the signal";
    EXPECT_EQ(game.exitStatus(), 0) << game.errorOutput();
}

}
