// A sound pack whose music cannot be decoded within the limit: starting a game fails with the
// stream's message, which the entry shows before the game ends.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/states/LoadLevelState.h"
#include "game/states/StartMenuState.h"
#include "platform/DataPath.h"
#include "support/HeadlessGame.h"
#include "support/TempGameFolder.h"
#include "tests/engine/sound/PackBytes.h"
#include "tests/platform/WavBytes.h"

namespace {

// Read from the built game folder, the working folder of the tests.
std::string shippedPack()
{
    std::vector<unsigned char> bytes;
    platform::DataPath::readAll("Sound\\sound.pk", bytes);
    return std::string(bytes.begin(), bytes.end());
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
