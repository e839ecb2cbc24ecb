// The game executable started from folders other than its own: it finds its data beside itself
// unless the working folder holds game data of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/ChildProcess.h"
#include "support/PresentLog.h"
#include "support/VirtualDisplay.h"
#include "tests/platform/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const double kStartTimeout = 60.0;

struct Elsewhere {
    const char* name;
    // Folders made in the empty working folder before the start.
    std::vector<std::string> folders;
    // Started through a link in the working folder rather than by its own path.
    bool throughLink;
};

class StartedFromElsewhere : public testing::TestWithParam<Elsewhere> {};

TEST_P(StartedFromElsewhere, RunsOnTheDataBesideIt)
{
    if (!VirtualDisplay::available()) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    // A display of its own, where no other copy of the game runs.
    VirtualDisplay display;
    ASSERT_TRUE(display.ready());
    const Elsewhere& start = GetParam();
    const TempFolder folder;
    for (const std::string& made : start.folders) {
        fs::create_directories(folder.path(made));
    }
    std::string program = builtGamePath();
    if (start.throughLink) {
        fs::create_symlink(program, folder.path("quenbrak"));
        program = folder.path("quenbrak");
    }
    const PresentLog presents;
    ChildProcess::Environment environment = display.gameEnvironment();
    environment.push_back(presents.environment());
    ChildProcess game({program}, folder.path(), environment);

    // The first present follows the sound pack, the settings and the splash picture.
    EXPECT_TRUE(presents.waitFor(game, 1, kStartTimeout)) << game.errorOutput();
    EXPECT_TRUE(game.running()) << game.errorOutput();
    EXPECT_EQ(game.errorOutput().find("warning"), std::string::npos) << game.errorOutput();
}

INSTANTIATE_TEST_SUITE_P(
    Folders, StartedFromElsewhere,
    testing::Values(
        Elsewhere{"AnEmptyFolder", {}, false},
        // as a link on the path or a desktop entry starts it
        Elsewhere{"ALinkInAnEmptyFolder", {}, true},
        // levels or sounds alone are not the game's data
        Elsewhere{"AFolderWithLevelsAndSound", {"levels", "Sound"}, false}),
    CaseName());

// A Data folder, named in any case, makes the working folder the game's: the game keeps to it
// and misses the sound pack that lies beside the executable. (Its failure box shows on the
// offscreen driver, where it waits for nobody.)
TEST(StartedFromElsewhere, KeepsToAWorkingFolderWithData)
{
    const TempFolder folder;
    fs::create_directories(folder.path("data"));
    ChildProcess game({builtGamePath()}, folder.path());

    ASSERT_TRUE(game.waitForExit(kStartTimeout));
    EXPECT_EQ(game.exitStatus(), 1);
    EXPECT_NE(game.errorOutput().find("warning: PKFile: Unable to load Sound\\sound.pk"), std::string::npos)
        << game.errorOutput();
}

}
