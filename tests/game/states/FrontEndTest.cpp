// The splash, the start menu, game over and the credits in the real game, headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "game/app/Game.h"
#include "game/states/CreditState.h"
#include "game/states/GameOverState.h"
#include "game/states/LoadLevelState.h"
#include "game/states/LoadState.h"
#include "game/states/StartMenuState.h"
#include "support/HeadlessGame.h"
#include "support/ScreenCheck.h"

namespace {

// Indexed by item from top to bottom, then by 0 for plain or 1 for highlighted.
const char* const kMenuItems[2][2] = {
    // {plain, highlighted}
    {"Data/graphics/menugraphics/newgame.png", "Data/graphics/menugraphics/newgameglow.png"},
    {"Data/graphics/menugraphics/exit.png", "Data/graphics/menugraphics/exitglow.png"},
};

// The Image value is relative to the Data folder, hence the prefix.
std::string pictureOf(const char* set)
{
    return "Data/" + PropertySetManager::getInstance()->getPropertySet(set)->getValue("Image");
}

// The menu as it must look with the given item selected.
testing::AssertionResult showsMenu(const platform::Pixels& screen, int selection)
{
    const platform::Pixels background = loadPicture("Data/startimage.png");
    // The rectangle starts at 500, 580, where the first item is drawn, and reaches 1024, 768, so
    // it also covers the second item at 650. That area is checked item by item below.
    testing::AssertionResult result = showsPicture(screen, background, 0, 0, {{500, 580, 524, 188}});
    if (!result) {
        return result << " (menu background)";
    }
    const int top[2] = {580, 650};
    for (int item = 0; item < 2; ++item) {
        const platform::Pixels picture = loadPicture(kMenuItems[item][item == selection ? 1 : 0]);
        // The background goes along because the items are drawn over it.
        result = showsPicture(screen, picture, 500, top[item], {}, &background);
        if (!result) {
            return result << " (item " << item << ", selection " << selection << ")";
        }
    }
    return testing::AssertionSuccess();
}

// A failed ASSERT returns from this helper only; the calling test carries on after it.
void reachMenu(HeadlessGame& game)
{
    game.frame();
    ASSERT_TRUE(game.tap(SDLK_SPACE));
    ASSERT_TRUE(game.isIn<StartMenuState>());
}

TEST(SplashScreen, ShowsItsPictureUntilAKeyIsReleased)
{
    HeadlessGame game;
    game.frame();
    EXPECT_TRUE(showsPicture(game.screen(), loadPicture(pictureOf("startimage")), 0, 0));

    // The key stays down for three frames, so a splash that reacted to the press would already be
    // gone at the check.
    game.keyDown(SDLK_a);
    game.frames(3);
    EXPECT_TRUE(game.isIn<LoadState>()) << "a key held down does not count";

    game.keyUp(SDLK_a);
    game.frame();
    EXPECT_TRUE(game.isIn<StartMenuState>());
    EXPECT_TRUE(showsMenu(game.screen(), 0));
}

// Any key, and the window regaining the focus, leave the splash in the next frame.
TEST(SplashScreen, AnyReleaseOrRegainedFocusLeadsToTheMenu)
{
    const SDL_Keycode keys[] = {SDLK_RETURN, SDLK_ESCAPE, SDLK_x, SDLK_LEFT, SDLK_CAPSLOCK,
                                SDLK_KP_PLUS, SDLK_KP_PERIOD, SDLK_COMMA, SDLK_MINUS, SDLK_PERIOD,
                                SDLK_F13, SDLK_LGUI, SDLK_KP_00};
    // Each key needs a game of its own, since the first release leaves the splash for good.
    for (SDL_Keycode key : keys) {
        HeadlessGame game;
        game.frame();
        game.tap(key);
        EXPECT_TRUE(game.isIn<StartMenuState>()) << SDL_GetKeyName(key);
    }
    HeadlessGame game;
    game.frame();
    game.focusGained();
    game.frame();
    EXPECT_TRUE(game.isIn<StartMenuState>()) << "focus regained";
}

TEST(StartMenu, UpAndDownMoveTheHighlightWithoutWrapping)
{
    struct Step {
        SDL_Keycode key;
        int selection;
    };
    // The second Down stays on 1 and the second Up in a row stays on 0, which shows both ends stop
    // the highlight. The x in between must leave it alone.
    const Step steps[] = {
        {SDLK_UP, 0}, {SDLK_DOWN, 1}, {SDLK_DOWN, 1}, {SDLK_UP, 0}, {SDLK_UP, 0}, {SDLK_x, 0}, {SDLK_DOWN, 1},
    };

    HeadlessGame game;
    reachMenu(game);
    EXPECT_TRUE(showsMenu(game.screen(), 0)) << "the first item is selected at first";
    int index = 0;
    for (const Step& step : steps) {
        game.tap(step.key);
        EXPECT_TRUE(showsMenu(game.screen(), step.selection)) << "after step " << index << " ("
                                                               << SDL_GetKeyName(step.key) << ")";
        ++index;
    }
}

TEST(StartMenu, EnterOnTheSecondItemQuits)
{
    HeadlessGame game;
    reachMenu(game);
    game.tap(SDLK_DOWN);

    game.keyDown(SDLK_RETURN);
    EXPECT_TRUE(game.frames(3)) << "a held Enter does nothing";

    game.keyUp(SDLK_RETURN);
    // The release is handled in this frame; the loop reports the end by returning false from the
    // next one.
    game.frame();
    EXPECT_FALSE(game.frame()) << "the loop takes the quit message";
    EXPECT_TRUE(game.quitTaken());
}

TEST(StartMenu, EnterOnTheFirstItemStartsAGame)
{
    HeadlessGame game;
    reachMenu(game);
    // Up on the first item changes nothing, so Enter still acts on item 0.
    game.tap(SDLK_UP);
    game.tap(SDLK_RETURN);
    EXPECT_FALSE(game.isIn<StartMenuState>());
    EXPECT_TRUE(game.isIn<LoadLevelState>());
}

// Game over stays just over 3 s of wall-clock time, whatever the keys and frame times.
TEST(GameOverScreen, StaysThreeSecondsThenShowsTheMenu)
{
    HeadlessGame game;
    game.frame();
    // Enters the screen directly, with no level played first; the frame after it draws the
    // picture.
    game.game().changeState(new GameOverState);
    game.frame();
    EXPECT_TRUE(showsPicture(game.screen(), loadPicture(pictureOf("gameover")), 0, 0));

    // None of these keys may cut the wait short, including Escape, which does end the credits.
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_RETURN, SDLK_SPACE}) {
        game.tap(key);
    }
    // Slow frames: the capped frame time must not stretch the wait.
    game.runFor(2.9, 0.1);
    EXPECT_TRUE(game.isIn<GameOverState>());
    // 2.9 s is still short of the limit; another 0.2 s makes 3.1 s and passes it.
    game.runFor(0.2, 0.1);
    EXPECT_TRUE(game.isIn<StartMenuState>());
    EXPECT_TRUE(showsMenu(game.screen(), 0));
}

TEST(CreditsScreen, OnlyEscapeLeadsBackToTheMenu)
{
    HeadlessGame game;
    game.frame();
    game.game().changeState(new CreditState);
    game.frame();
    EXPECT_TRUE(showsPicture(game.screen(), loadPicture(pictureOf("credits")), 0, 0));

    // The state is checked after each key, so a failure names the key that left the screen.
    for (SDL_Keycode key : {SDLK_RETURN, SDLK_SPACE, SDLK_UP, SDLK_DOWN, SDLK_x, SDLK_z}) {
        game.tap(key);
        EXPECT_TRUE(game.isIn<CreditState>()) << SDL_GetKeyName(key);
    }
    // Five seconds is well beyond the three after which game over ends by itself, so a similar
    // timer here would show.
    game.runFor(5.0, 0.1);
    EXPECT_TRUE(game.isIn<CreditState>()) << "the credits wait for Escape";

    game.tap(SDLK_ESCAPE);
    EXPECT_TRUE(game.isIn<StartMenuState>());
}

}
