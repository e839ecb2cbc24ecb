/*
 * Shows one picture and times it with its own Timer, reset in enter(); update() ignores the frame
 * time it is given and goes to the start menu once the limit is passed.
 */
#include "game/states/GameOverState.h"

#include "engine/app/Timer.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Sprite.h"
#include "game/app/Game.h"
#include "game/states/StartMenuState.h"

namespace {

const double kShowSeconds = 3.0;

}

void GameOverState::enter(Game* game)
{
    PropertySet set = *PropertySetManager::getInstance()->getPropertySet("gameover");
    m_image = new orv::Sprite(set.getValue("Image"));
    m_game = game;
    m_timer = new Timer;
    m_timer->reset();
}

void GameOverState::exit()
{
    delete m_timer;
    delete m_image;
    m_timer = nullptr;
    m_image = nullptr;
}

void GameOverState::update(float)
{
    // Strictly greater: at exactly 3.0 s the picture still stays.
    if (m_timer->getElapsedSeconds() > kShowSeconds) {
        m_game->changeState(new StartMenuState);
    }
}

void GameOverState::render()
{
    m_image->render(0.0f, 0.0f);
}
