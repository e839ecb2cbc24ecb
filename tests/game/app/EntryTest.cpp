// The game executable as a child process: how it ends, and what it says when it fails.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempGameFolder.h"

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
    [](const testing::TestParamInfo<FailedStart>& info) { return std::string(info.param.name); });

// An X server of its own, so the game gets real key events from the window system.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        for (int attempt = 0; attempt < 20 && m_server == nullptr; ++attempt) {
            int number = 200 + (getpid() + attempt * 7) % 5000;
            std::string name = ":" + std::to_string(number);
            auto server = std::make_unique<ChildProcess>(
                std::vector<std::string>{"Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, ".");
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            for (int wait = 0; wait < 500 && server->running(); ++wait) {
                if (std::filesystem::exists(socket)) {
                    m_server = std::move(server);
                    m_name = name;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
    }

    bool ready() const
    {
        return m_server != nullptr;
    }

    const std::string& name() const
    {
        return m_name;
    }

    // Runs xdotool with the arguments on this display; true when it succeeded in time.
    bool xdotool(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), "xdotool");
        ChildProcess tool(arguments, ".", {{"DISPLAY", m_name}});
        return tool.waitForExit(kStartTimeout) && tool.exitStatus() == 0;
    }

private:
    std::unique_ptr<ChildProcess> m_server;
    std::string m_name;
};

// A leak sanitizer suppression list for a child, removed with the object.
class SuppressionFile {
public:
    explicit SuppressionFile(const std::string& content)
        : m_path((std::filesystem::temp_directory_path() / ("quenbrak-leaks-" + std::to_string(getpid()))).string())
    {
        std::ofstream(m_path) << content;
    }
    ~SuppressionFile()
    {
        std::remove(m_path.c_str());
    }
    const std::string& path() const
    {
        return m_path;
    }

private:
    std::string m_path;
};

// A first copy runs in a real window: a second copy is refused with the message and a failure
// status while the first goes on, and the first then quits from its menu with status 0.
TEST(Entry, SecondCopyIsRefusedAndTheFirstQuitsFromTheMenu)
{
    if (!onPath("Xvfb") || !onPath("xdotool")) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    VirtualDisplay display;
    ASSERT_TRUE(display.ready());

    // The window system's session bus library leaks on its own; sanitized builds look past it.
    const SuppressionFile suppressions("leak:libdbus-1.so\n");
    ChildProcess first({builtGamePath()}, ".",
                       {{"DISPLAY", display.name()},
                        {"SDL_VIDEODRIVER", "x11"},
                        {"LSAN_OPTIONS", "suppressions=" + suppressions.path()}});
    ASSERT_TRUE(display.xdotool({"search", "--sync", "--name", "^Quenbrak$"})) << first.errorOutput();

    ChildProcess second({builtGamePath()}, ".", {{"SDL_VIDEODRIVER", "offscreen"}});
    ASSERT_TRUE(second.waitForExit(kStartTimeout));
    EXPECT_NE(second.exitStatus(), 0);
    EXPECT_NE(second.exitStatus(), -1);
    EXPECT_NE(second.errorOutput().find("warning: Application::setVideoMode only one call is allowed!"),
              std::string::npos)
        << second.errorOutput();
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
    if (!onPath("Xvfb") || !onPath("xdotool")) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    VirtualDisplay display;
    ASSERT_TRUE(display.ready());

    TempGameFolder folder({"Data/chain_part2.png"});
    const SuppressionFile suppressions("leak:libdbus-1.so\n");
    ChildProcess game({builtGamePath()}, folder.path(),
                      {{"DISPLAY", display.name()},
                       {"SDL_VIDEODRIVER", "x11"},
                       {"LSAN_OPTIONS", "suppressions=" + suppressions.path()}});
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
