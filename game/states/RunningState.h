#pragma once

#include "engine/app/KeyboardListener.h"
#include "game/app/State.h"

class Hud;
class HudSource;
class Level;
class Player;
class Sound;
class SpawnQueue;

// The frame of play: level, entities, collisions and spawning, until Escape, the player's
// death or the end of the level. Owns the level and the gauge from the hand-over on.
class RunningState : public State, public orv::KeyboardListener {
public:
    void enter(Game* game) override;
    void exit() override;
    void update(float dt) override;
    void render() override;

    void keyUp(int virtualKey) override;

    void setLevel(Level* level);
    void setPlayer(Player* player);
    void setHud(Hud* hud, HudSource* source);

private:
    // Makes the screen change a finished frame calls for; true when this screen is gone.
    bool changeScreen();

    Game* m_game = nullptr;
    HudSource* m_hudSource = nullptr;
    Hud* m_hud = nullptr;
    Level* m_level = nullptr;
    Player* m_player = nullptr;
    bool m_quit = false;
    bool m_gameOver = false;
    bool m_levelDone = false;
    Sound* m_music = nullptr;
    SpawnQueue* m_spawnQueue = nullptr;
};
