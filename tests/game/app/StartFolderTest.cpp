// The game executable started from folders other than its own: it finds its data beside itself
// unless the working folder holds game data of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/PresentLog.h"
#include "tests/platform/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const double kStartTimeout = 60.0;

struct StartFolder {
    const char* name;
    // Folders made in the empty working folder before the start.
    std::vector<std::string> folders;
    // Started through a link in the working folder rather than by its own path.
    bool throughLink;
    // The failure shown, or null when the game runs.
    const char* failure;
};

class StartedFrom : public testing::TestWithParam<StartFolder> {};

TEST_P(StartedFrom, FindsItsData)
{
    const StartFolder& start = GetParam();
    const fs::path built = builtGamePath();
    const TempFolder folder;
    for (const std::string& made : start.folders) {
        fs::create_directories(folder.path(made));
    }
    std::string program = built.string();
    if (start.throughLink) {
        program = folder.path("quenbrak");
        fs::create_symlink(built, program);
    }
    const PresentLog presents;
    ChildProcess game({program}, folder.path(), {presents.environment()});

    if (start.failure == nullptr) {
        // The first present follows the sound pack, the settings and the splash picture.
        EXPECT_TRUE(presents.waitFor(game, 1, kStartTimeout)) << game.errorOutput();
        EXPECT_TRUE(game.running()) << game.errorOutput();
        EXPECT_EQ(game.errorOutput().find("warning"), std::string::npos) << game.errorOutput();
    } else {
        ASSERT_TRUE(game.waitForExit(kStartTimeout));
        EXPECT_EQ(game.exitStatus(), 1);
        EXPECT_NE(game.errorOutput().find(std::string("warning: ") + start.failure), std::string::npos)
            << game.errorOutput();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, StartedFrom,
    testing::Values(
        StartFolder{"AnEmptyFolder", {}, false, nullptr},
        // as a link on the path or a desktop entry starts it
        StartFolder{"ALinkInAnEmptyFolder", {}, true, nullptr},
        // levels or sounds alone are not the game's data
        StartFolder{"AFolderWithLevelsAndSound", {"levels", "Sound"}, false, nullptr},
        // a Data folder, named in any case, is: the game keeps to it and misses its sound pack
        StartFolder{"AFolderWithData", {"data"}, false, "PKFile: Unable to load Sound\\sound.pk"}),
    [](const testing::TestParamInfo<StartFolder>& info) { return std::string(info.param.name); });

}
