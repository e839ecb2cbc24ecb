#pragma once

#include <memory>

#include "support/HeadlessGame.h"
#include "support/TempGameFolder.h"

// What a game lacks: a key of one set of the settings (set and key), or a file (a path such as
// "Data/x.png"); the fields not used are null.
struct Lack {
    const char* set;
    const char* key;
    const char* file;
};

// The real game, headless, in a temporary copy of the built game folder that lacks one thing:
// a key of one set of the settings, or one file. The copy is the working folder while the game
// lives; the game waits on its splash screen.
//
//   GameWithout broken({"playerchain", "NextDistance", nullptr});
//   broken.game().startNewGame();   // fails where the key is first read
class GameWithout {
public:
    explicit GameWithout(const Lack& lack);
    ~GameWithout();

    HeadlessGame& game();

    GameWithout(const GameWithout&) = delete;
    GameWithout& operator=(const GameWithout&) = delete;

private:
    TempGameFolder m_folder;
    std::unique_ptr<HeadlessGame> m_game;
};
