// A sound pack whose music cannot be decoded within the limit: starting a game fails with the
// stream's message, which the entry shows before the game ends.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "game/states/LoadLevelState.h"
#include "game/states/StartMenuState.h"
#include "support/HeadlessGame.h"
#include "support/TempGameFolder.h"
#include "tests/engine/sound/PackBytes.h"
#include "tests/platform/WavBytes.h"

namespace {

std::string shippedPack()
{
    std::ifstream in(TempGameFolder::currentFolder() + "/Sound/sound.pk", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}

TEST(MusicBeyondTheLimit, FailsTheNewGameWithTheStreamMessage)
{
    TempGameFolder folder({"Sound"});
    // 5.6 MB of 8-bit mono samples at 100 Hz: gigabytes at the output rate.
    folder.write("Sound/sound.pk",
                 packbytes::withEntry(shippedPack(), "Lumo 4 beta 4.mp3", pcmWavBytes(100, 1, 8, 5600000)));
    folder.enter();
    {
        HeadlessGame game;
        game.frame();
        game.tap(SDLK_SPACE);
        ASSERT_TRUE(game.isIn<StartMenuState>());
        game.tap(SDLK_UP);
        std::string failure = "no failure";
        try {
            game.tap(SDLK_RETURN);
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
        EXPECT_EQ(failure, "FMOD: createStream failed!");
        EXPECT_TRUE(game.isIn<LoadLevelState>());
    }
    folder.leave();
}
