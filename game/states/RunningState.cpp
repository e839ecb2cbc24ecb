/*
 * Runs play frame by frame and leaves for the menu, the game-over picture or the credits. Escape,
 * the player's death and the level's end each set a flag, and changeScreen(), called from
 * update(), acts on them. GetReadyState hands over level, player and gauge through the setters
 * before the state is entered; exit() frees them, except for the player, which belongs to the
 * entity manager.
 */
#include "game/states/RunningState.h"

#include "engine/app/KeyboardManager.h"
#include "engine/app/VirtualKeyCode.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundCache.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/EntityManager.h"
#include "game/app/Game.h"
#include "game/entities/Player.h"
#include "game/hud/Hud.h"
#include "game/hud/HudSource.h"
#include "game/level/Level.h"
#include "game/level/SpawnQueue.h"
#include "game/states/CreditState.h"
#include "game/states/GameOverState.h"
#include "game/states/StartMenuState.h"

namespace {

const char* const kMusic = "Lumo 4 beta 4.mp3";
const float kMusicVolume = 0.3f;

}

void RunningState::enter(Game* game)
{
    m_music = SoundCache::getInstance()->getSound(kMusic);
    m_music->setVolume(kMusicVolume);
    m_music->play(true);
    m_game = game;
    m_gameOver = false;
    m_spawnQueue = new SpawnQueue;
    m_quit = false;
    m_levelDone = false;
    KeyboardManager::getInstance()->addListener(this);
}

void RunningState::exit()
{
    KeyboardManager::getInstance()->removeListener(this);
    CollisionManager::getInstance()->clear();
    EntityManager::getInstance()->clear();
    m_music->stop();
    // Frees just the entities still waiting; those already in the world are the entity manager's.
    delete m_spawnQueue;
    delete m_hud;
    delete m_hudSource;
    delete m_level;
    m_spawnQueue = nullptr;
    m_hud = nullptr;
    m_hudSource = nullptr;
    m_level = nullptr;
    m_player = nullptr;
}

bool RunningState::changeScreen()
{
    // The order ranks the reasons: Escape beats death, and death beats the end of the level.
    if (m_quit) {
        m_game->changeState(new StartMenuState);
    } else if (m_gameOver) {
        m_game->changeState(new GameOverState);
    } else if (m_levelDone) {
        m_game->changeState(new CreditState);
    } else {
        return false;
    }
    return true;
}

void RunningState::update(float dt)
{
    if (m_level == nullptr) {
        throw "RunningState: Level pointer set to null!";
    }
    if (m_level->isAtEnd()) {
        m_levelDone = true;
    }
    m_level->update(dt);
    if (changeScreen()) {
        // This screen is gone by now and its level freed, so nothing below may run.
        return;
    }

    EntityManager* entities = EntityManager::getInstance();
    entities->update(dt);
    if (m_player == nullptr) {
        throw "RunningState: m_player pointer set to null!";
    }
    // Asked before removeDead(), which may free the player. The flag then makes the next update()
    // leave at changeScreen(), before m_player is used again.
    if (!m_player->isAlive()) {
        m_gameOver = true;
    }
    entities->removeDead();
    CollisionManager::getInstance()->update(dt);
    m_spawnQueue->update(m_level->getScroll());
    // The player's meter went with the player when it was found dead.
    if (!m_gameOver) {
        m_hud->update();
    }
}

void RunningState::render()
{
    if (m_level == nullptr) {
        throw "RunningState: m_level pointer set to null!";
    }
    m_level->render();
    EntityManager::getInstance()->render();
    m_hud->render();
}

void RunningState::keyUp(int virtualKey)
{
    if (virtualKey == orv::VirtualKeyCode::Escape) {
        m_quit = true;
    }
}

void RunningState::setLevel(Level* level)
{
    m_level = level;
}

void RunningState::setPlayer(Player* player)
{
    m_player = player;
}

void RunningState::setHud(Hud* hud, HudSource* source)
{
    m_hud = hud;
    m_hudSource = source;
}
