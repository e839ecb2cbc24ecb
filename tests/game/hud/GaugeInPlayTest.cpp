// The gauge in the real game: shown through the get-ready pause and over the running level.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <sstream>
#include <string>

#include "game/states/GetReadyState.h"
#include "game/states/RunningState.h"
#include "game/states/StartMenuState.h"
#include "platform/ImageCodec.h"
#include "support/HeadlessGame.h"
#include "support/ScreenCheck.h"
#include "support/TempGameFolder.h"

namespace {

// A long open level without walls or enemies, so the ship stays alive while it fires.
std::string openLevel()
{
    std::ostringstream level;
    level << ":Levelinfo\nMapScrollingSpeed 20\nCreateBackgroundLayer ground.png\nCreateCollisionLayer walls.png\n";
    // Two grids of 40 rows by 16 columns, the first all 1 and the second all 0, in the order of
    // the two Create lines above; the zeros leave the level without walls.
    for (int tile : {1, 0}) {
        level << ":Layer\n";
        for (int row = 0; row < 40; ++row) {
            for (int column = 0; column < 16; ++column) {
                level << tile << (column < 15 ? " " : "\n");
            }
        }
    }
    level << ":End\n";
    return level.str();
}

// Runs a whole game inside a temporary folder with its own level and entity list. The files must
// be written and the folder entered before the game is built, and the teardown goes the other way
// round.
class GaugeInPlay : public testing::Test {
protected:
    GaugeInPlay() : m_folder({"levels", "Data/entities.txt"})
    {
        m_folder.write("levels/level01.lvl", openLevel());
        m_folder.write("Data/entities.txt", "#nothing_waits\n");
        m_folder.enter();
        m_game = std::make_unique<HeadlessGame>();
    }

    ~GaugeInPlay() override
    {
        // The game has to go while its folder is still the current one; left to the member's own
        // destructor, it would go only after the folder had been left.
        m_game.reset();
        m_folder.leave();
    }

    // Goes through the menus by key presses as a player would, and stops in the get-ready pause.
    // It returns void because a failing ASSERT leaves the function with a plain return.
    void startGame()
    {
        m_game->frame();
        m_game->tap(SDLK_SPACE);
        ASSERT_TRUE(m_game->isIn<StartMenuState>());
        m_game->tap(SDLK_RETURN);
        m_game->frame();
        ASSERT_TRUE(m_game->isIn<GetReadyState>());
    }

    // The hood's front and the four pieces of the screen frame where the gauge puts them, each
    // but where a later one covers it.
    static void expectHoodAndFrame(const platform::Pixels& screen)
    {
        const platform::Pixels right = loadPicture("Data/frame_right.png");
        const platform::Pixels bottom = loadPicture("Data/frame_bottom.png");
        const platform::Pixels top = loadPicture("Data/frame_top.png");
        // The lamp is drawn over the hood's front here, so this square is left out of the hood's
        // check.
        const PixelRect lamp{65, 260, 24, 24};
        const PixelRect topStrip{0, 0, 1024, top.height};
        const PixelRect rightStrip{1024 - right.width, 0, right.width, 768};
        const PixelRect bottomStrip{0, 768 - bottom.height, 1024, bottom.height};
        EXPECT_TRUE(showsPicture(screen, loadPicture("Data/hood_02_top.png"), 40, 236, {lamp}));
        // The excluded strips follow the drawing order left, top, right, bottom: each piece is
        // checked without the parts that later pieces cover, and the bottom one, drawn last, is
        // checked whole.
        EXPECT_TRUE(showsPicture(screen, loadPicture("Data/frame_left.png"), 0, 0, {topStrip, bottomStrip}));
        EXPECT_TRUE(showsPicture(screen, top, 0, 0, {rightStrip}));
        EXPECT_TRUE(showsPicture(screen, right, 1024 - right.width, 0, {bottomStrip}));
        EXPECT_TRUE(showsPicture(screen, bottom, 0, 768 - bottom.height));
    }

    // The full bar as it shows between the hood front's opaque parts, which lie over it.
    static platform::Pixels visibleBar()
    {
        platform::Pixels bar = loadPicture("Data/fill.png");
        const platform::Pixels front = loadPicture("Data/hood_02_top.png");
        for (int y = 0; y < bar.height; ++y) {
            for (int x = 0; x < bar.width; ++x) {
                // The bar is drawn at (47, 250) and the hood's front at (40, 236), so bar pixel
                // (x, y) lies under front pixel (x + 7, y + 14). The top byte is the front's
                // alpha; anything but fully transparent counts as covering.
                if ((front.argbAt(x + 7, y + 14) >> 24) != 0) {
                    // Clears the alpha, the fourth of the pixel's four bytes, to take the pixel
                    // out of the picture to be compared.
                    bar.rgba[(static_cast<std::size_t>(y) * bar.width + x) * 4 + 3] = 0;
                }
            }
        }
        return bar;
    }

    // Declared before the game, so it is built first and destroyed last.
    TempGameFolder m_folder;
    std::unique_ptr<HeadlessGame> m_game;
};

TEST_F(GaugeInPlay, StartsFullThroughThePauseAndFallsWhileTheShipFires)
{
    startGame();
    const platform::Pixels fill = visibleBar();
    const platform::Pixels fullLamp = loadPicture("Data/hood_05_fulllamp.png");
    const platform::Pixels ready = m_game->screen();
    expectHoodAndFrame(ready);
    EXPECT_TRUE(showsPicture(ready, fill, 47, 250)) << "a full bar during the pause";
    EXPECT_TRUE(showsPicture(ready, fullLamp, 65, 260)) << "both twists left";

    // No key is pressed here: the pause ends by itself as time passes.
    ASSERT_TRUE(m_game->runUntil([this] { return m_game->isIn<RunningState>(); }, 20, 0.5));
    m_game->frames(3, 0.02);
    const platform::Pixels running = m_game->screen();
    expectHoodAndFrame(running);
    EXPECT_TRUE(showsPicture(running, fill, 47, 250)) << "drawn over the level, still full";

    m_game->keyDown(SDLK_x);
    // The key is held for 30 x 0.02 = 0.6 s, and the screen is taken before it is released, so the
    // bar has had no time to recover.
    m_game->frames(30, 0.02);
    const platform::Pixels firing = m_game->screen();
    m_game->keyUp(SDLK_x);
    m_game->frame(0.02);
    // Makes sure the picture was taken in play and not after the ship was lost.
    ASSERT_TRUE(m_game->isIn<RunningState>());
    expectHoodAndFrame(firing);
    EXPECT_FALSE(showsPicture(firing, fill, 47, 250)) << "the charge has lowered the bar";
    // Firing lowers the bar without using up a twist, so the lamp has to look as it did in the
    // pause.
    EXPECT_TRUE(showsPicture(firing, fullLamp, 65, 260));
}

}
