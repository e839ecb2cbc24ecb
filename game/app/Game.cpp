/*
 * Starts the application from its settings file and runs one state at a time, passing it each
 * update and render. The game owns the current state: it enters a state after storing it, and
 * exits it before deleting it. The shared managers are emptied and destroyed with the game.
 */
#include "game/app/Game.h"

#include <string>

#include "engine/app/KeyboardManager.h"
#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureManager.h"
#include "engine/sound/SoundCache.h"
#include "engine/world/EntityManager.h"
#include "game/app/State.h"
#include "game/entities/EntityFactory.h"
#include "game/states/LoadState.h"

namespace {

// Longest step in seconds a state is given: a frame of 0.1 advances it by 0.02, so a stall slows
// the game instead of making it jump.
const float kMaxFrameTime = 0.02f;

bool readFullscreen()
{
    PropertySet screenMode = *PropertySetManager::getInstance()->getPropertySet("screenMode");
    return NumberReader::flag(screenMode, "fullscreen");
}

}

Game::Game()
    : orv::Application(), orv::KeyboardListener(), m_current(nullptr)
{
    // Loaded first, because the video mode below depends on a setting.
    PropertySetManager::getInstance()->loadFile("data.txt");
    setVideoMode(Screen::Width, Screen::Height, readFullscreen());
    orv::Application::setWindowTitle("Quenbrak");
    orv::Application::showCursor(false);
    m_current = new LoadState;
    m_current->enter(this);
}

Game::~Game()
{
    // The state goes while the managers still exist; these are all cleared before the first is
    // destroyed.
    m_current->exit();
    delete m_current;
    m_current = nullptr;

    PropertySetManager::getInstance()->clear();
    EntityManager::getInstance()->clear();
    SoundCache::getInstance()->clear();
    TextureManager::getInstance()->clear();

    SoundCache::destroy();
    PropertySetManager::destroy();
    EntityManager::destroy();
    EntityFactory::destroy();
    TextureManager::destroy();
    KeyboardManager::destroy();
}

void Game::update(float dt)
{
    if (dt > kMaxFrameTime) {
        dt = kMaxFrameTime;
    }
    m_current->update(dt);
}

void Game::render()
{
    m_current->render();
}

// Takes ownership of next, which must not be the current state. A state that calls this from its
// own update is deleted before the call returns, so it must not touch its members afterwards.
void Game::changeState(State* next)
{
    m_current->exit();
    delete m_current;
    m_current = next;
    m_current->enter(this);
}

State* Game::getState() const
{
    return m_current;
}
