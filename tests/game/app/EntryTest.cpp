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
    [](const testing::TestParamInfo<FailedStart>& info) { return std::string(info.param.name); });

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

}
