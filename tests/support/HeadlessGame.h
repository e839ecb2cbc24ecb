#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "platform/ImageCodec.h"

class Game;
class State;

// The real Game under the headless drivers, driven through the real main loop one pass at a
// time with the manual test clock. Keys go in as SDL key events, the way a keyboard sends them.
//
//   HeadlessGame game;                       // splash screen, first frame not yet run
//   game.frame();                            // one frame of 1/60 s
//   game.tap(SDLK_DOWN);                     // press and release, then one frame
//   EXPECT_TRUE(game.isIn<StartMenuState>());
//   game.runFor(3.1);                        // 3.1 s of frames on the test clock
//   platform::Pixels shot = game.screen();   // the last frame drawn
//
// Each object takes an instance-lock name of its own, so tests may run side by side and one
// process may build several games in turn.
class HeadlessGame {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    HeadlessGame();
    // Deletes the game unless the test did (destroy) or it failed; then empties what the game
    // leaves for the process's end (collision manager, window, message queue).
    ~HeadlessGame();

    Game& game();
    State* state();
    template <class S>
    bool isIn()
    {
        return dynamic_cast<S*>(state()) != nullptr;
    }

    // One pass of the main loop: a message if one waits, else a frame. False once the quit
    // message has been taken (the loop would end there).
    bool pass();
    // Advances the clock by dt, then runs passes until one of them ran a frame. False when the
    // loop ended first.
    bool frame(double dt = kFrameTime);
    bool frames(int count, double dt = kFrameTime);
    // Frames of dt until the clock has moved by at least seconds.
    bool runFor(double seconds, double dt = kFrameTime);
    // Frames until done() holds, at most maxFrames; returns done().
    bool runUntil(const std::function<bool()>& done, int maxFrames, double dt = kFrameTime);
    bool quitTaken() const;

    // Queue key events; they reach the listeners in the passes that follow.
    void keyDown(SDL_Keycode key);
    void keyUp(SDL_Keycode key);
    // Press and release, then one frame, so the screen acts on the key.
    bool tap(SDL_Keycode key);
    // From the splash: any key, "New game", then through the get-ready pause. True once the
    // running level has begun.
    bool startNewGame();
    // The window system reports that the window gained the focus.
    void focusGained();

    // The back buffer as the last frame left it.
    platform::Pixels screen() const;

    // Deletes the game now, as the entry does after the loop.
    void destroy();

private:
    void pushKey(Uint32 type, SDL_Keycode key);

    Game* m_game = nullptr;
    bool m_quit = false;
};
