#pragma once

#include "engine/app/KeyboardListener.h"
#include "game/app/State.h"

namespace orv {
class Sprite;
}

// The start menu: a new game or the end of the program, chosen with Up, Down and Enter.
class StartMenuState : public State, public orv::KeyboardListener {
public:
    void enter(Game* game) override;
    void exit() override;
    void update(float dt) override;
    void render() override;

    void keyUp(int virtualKey) override;

private:
    void replaceItems();

    Game* m_game = nullptr;
    orv::Sprite* m_background = nullptr;
    orv::Sprite* m_newGameItem = nullptr;
    orv::Sprite* m_exitItem = nullptr;
    bool m_startGame = false;
    bool m_quit = false;
    // 0: the new-game item, 1: the exit item.
    int m_selection = 0;
};
