/*
 * Draws the still level for a pause, then passes level, player and gauge to RunningState.
 * setLevel() and setPlayer() have to be called before enter(), which builds the gauge from the
 * player. Nothing here updates the level or the entities, which is what keeps them frozen.
 */
#include "game/states/GetReadyState.h"

#include "engine/app/Timer.h"
#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Sprite.h"
#include "engine/world/EntityManager.h"
#include "game/app/Game.h"
#include "game/entities/Player.h"
#include "game/hud/Hud.h"
#include "game/hud/HudSource.h"
#include "game/level/Level.h"
#include "game/states/RunningState.h"

namespace {

const double kPauseSeconds = 3.0;

PropertySet getReadySet()
{
    return *PropertySetManager::getInstance()->getPropertySet("getready");
}

}

void GetReadyState::enter(Game* game)
{
    m_game = game;
    m_timer = new Timer;
    m_image = new orv::Sprite(getReadySet().getValue("Image"));
    m_hudSource = new HudSource(m_player);
    m_hud = new Hud(m_hudSource);
    // Filled once, since render() draws the gauge during the pause and update() does not refresh
    // it.
    m_hud->update();
    // The scroll is static and outlives a game, so it has to be restarted for each one.
    Level::m_scroll = 0.0f;
}

void GetReadyState::exit()
{
    delete m_timer;
    delete m_image;
    m_timer = nullptr;
    m_image = nullptr;
    // Still held only when the game ends during the pause: the running screen never took them.
    delete m_level;
    delete m_hud;
    delete m_hudSource;
    m_level = nullptr;
    m_hud = nullptr;
    m_hudSource = nullptr;
}

void GetReadyState::update(float)
{
    if (m_timer->getElapsedSeconds() > kPauseSeconds) {
        RunningState* next = new RunningState;
        next->setLevel(m_level);
        next->setPlayer(m_player);
        next->setHud(m_hud, m_hudSource);
        // Cleared before the change of state, so that exit() deletes nothing that RunningState now
        // owns.
        m_level = nullptr;
        m_hud = nullptr;
        m_hudSource = nullptr;
        m_game->changeState(next);
    }
}

void GetReadyState::render()
{
    if (m_level == nullptr) {
        throw "RunningState: m_level pointer set to null!";
    }
    // Drawn back to front: map, entities, picture, gauge.
    m_level->render();
    EntityManager::getInstance()->render();
    PropertySet set = getReadySet();
    m_image->render(NumberReader::real(set, "StartX"), NumberReader::real(set, "StartY"));
    m_hud->render();
}

void GetReadyState::setLevel(Level* level)
{
    m_level = level;
}

void GetReadyState::setPlayer(Player* player)
{
    m_player = player;
}
