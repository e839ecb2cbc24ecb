// Building a game that fails on the way: the failure reaches the entry, and every part of the
// player's group built so far is either in the world or freed.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "game/states/LoadLevelState.h"
#include "game/states/StartMenuState.h"
#include "platform/LeakChecker.h"
#include "support/CaseName.h"
#include "support/GameWithout.h"

namespace {

struct FailedStep {
    const char* name;
    Lack lack;
    const char* message;
};

void PrintTo(const FailedStep& step, std::ostream* out)
{
    *out << step.name;
}

class LoadLevelFailure : public testing::TestWithParam<FailedStep> {};

TEST_P(LoadLevelFailure, LeavesNothingBehind)
{
    GameWithout broken(GetParam().lack);
    HeadlessGame& game = broken.game();
    game.frame();
    game.tap(SDLK_SPACE);
    ASSERT_TRUE(game.isIn<StartMenuState>());
    game.tap(SDLK_UP);
    std::string failure;
    try {
        game.tap(SDLK_RETURN);
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
    EXPECT_EQ(failure, GetParam().message);
    EXPECT_TRUE(game.isIn<LoadLevelState>());
    EXPECT_FALSE(platform::LeakChecker::leaksFound());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, LoadLevelFailure,
    testing::Values(
        // The first link, once its spring is made, and once the spring is attached.
        FailedStep{"FirstLinkSpring", {"playerchain", "NextDistance", nullptr},
                   "Value for key NextDistance not in PropertySet playerchain!"},
        FailedStep{"FirstLinkPicture", {"playerchain", "ChainImage", nullptr},
                   "Value for key ChainImage not in PropertySet playerchain!"},
        // The trailer, once it is built as a link, and at its last setting.
        FailedStep{"TrailerRadius", {"playerchain", "CollisionRadius", nullptr},
                   "Value for key CollisionRadius not in PropertySet playerchain!"},
        FailedStep{"TrailerHealth", {"playerchain", "TrailerHealth", nullptr},
                   "Value for key TrailerHealth not in PropertySet playerchain!"},
        // The ship, at its first setting, in its weapon, and after its controller.
        FailedStep{"ShipRadius", {"player", "CollisionRadius", nullptr},
                   "Value for key CollisionRadius not in PropertySet player!"},
        FailedStep{"ShipWeapon", {"doubleLineShooter", "pitchX", nullptr},
                   "Value for key pitchX not in PropertySet doubleLineShooter!"},
        FailedStep{"ShipPicture", {"player", "Image", nullptr}, "Value for key Image not in PropertySet player!"},
        // Every part is in the world: hanging the links, and the second link's picture.
        FailedStep{"HangingTheLinks", {"playerchain", "StartX", nullptr},
                   "Value for key StartX not in PropertySet playerchain!"},
        FailedStep{"SecondLinkPicture", {nullptr, nullptr, "Data/chain_part2.png"},
                   "Unable to load image chain_part2.png"}),
    CaseName());

}
