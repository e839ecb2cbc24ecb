/*
 * Runs a two-item menu. keyUp() moves the selection or sets a start or quit flag, update() acts on
 * the flags, and render() shows the selection by drawing one item with its glow picture.
 */
#include "game/states/StartMenuState.h"

#include "engine/app/Application.h"
#include "engine/app/KeyboardManager.h"
#include "engine/app/VirtualKeyCode.h"
#include "engine/render/Sprite.h"
#include "game/app/Game.h"
#include "game/states/LoadLevelState.h"

namespace {

const char* const kNewGame = "graphics\\menugraphics\\newgame.png";
const char* const kNewGameGlow = "graphics\\menugraphics\\newgameglow.png";
const char* const kExit = "graphics\\menugraphics\\exit.png";
const char* const kExitGlow = "graphics\\menugraphics\\exitglow.png";

}

void StartMenuState::enter(Game* game)
{
    m_game = game;
    m_startGame = false;
    m_quit = false;
    m_selection = 0;
    m_background = new orv::Sprite("startimage.png");
    // Matches the selection of 0: the new-game item glows.
    m_newGameItem = new orv::Sprite(kNewGameGlow);
    m_exitItem = new orv::Sprite(kExit);
    KeyboardManager::getInstance()->addListener(this);
}

void StartMenuState::exit()
{
    KeyboardManager::getInstance()->removeListener(this);
    delete m_background;
    delete m_newGameItem;
    delete m_exitItem;
    m_background = m_newGameItem = m_exitItem = nullptr;
}

void StartMenuState::update(float)
{
    if (m_quit) {
        KeyboardManager::getInstance()->removeListener(this);
        orv::Application::quit();
    }
    if (m_startGame) {
        m_game->changeState(new LoadLevelState);
    }
}

// Makes both item sprites anew from the current selection, after deleting the old ones. render()
// calls it each frame, so keyUp() has to change just the number for the glow to move.
void StartMenuState::replaceItems()
{
    bool first = m_selection == 0;
    delete m_newGameItem;
    delete m_exitItem;
    m_newGameItem = new orv::Sprite(first ? kNewGameGlow : kNewGame);
    m_exitItem = new orv::Sprite(first ? kExit : kExitGlow);
}

void StartMenuState::render()
{
    replaceItems();
    m_background->render(0.0f, 0.0f);
    m_newGameItem->render(500.0f, 580.0f);
    m_exitItem->render(500.0f, 650.0f);
}

void StartMenuState::keyUp(int virtualKey)
{
    if (virtualKey == orv::VirtualKeyCode::Up) {
        --m_selection;
    } else if (virtualKey == orv::VirtualKeyCode::Down) {
        ++m_selection;
    } else if (virtualKey == orv::VirtualKeyCode::Return) {
        // The selection was limited at the end of the previous key, so it is 0 or 1 here.
        if (m_selection == 0) {
            m_startGame = true;
        } else if (m_selection == 1) {
            m_quit = true;
        }
    }
    // There is no wrap-around: Down on 1 gives 2 and returns to 1, Up on 0 gives -1 and returns to
    // 0.
    if (m_selection >= 2) {
        m_selection = 1;
    } else if (m_selection < 0) {
        m_selection = 0;
    }
}
