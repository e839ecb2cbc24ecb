#pragma once

#include "game/app/State.h"

class Hud;
class HudSource;
class Level;
class Player;
class Timer;
namespace orv {
class Sprite;
}

// The level frozen at its start for just over 3 s, under a picture telling the player to get ready.
class GetReadyState : public State {
public:
    void enter(Game* game) override;
    void exit() override;
    void update(float dt) override;
    void render() override;

    void setLevel(Level* level);
    void setPlayer(Player* player);

private:
    Game* m_game = nullptr;
    orv::Sprite* m_image = nullptr;
    Level* m_level = nullptr;
    Player* m_player = nullptr;
    Timer* m_timer = nullptr;
    HudSource* m_hudSource = nullptr;
    Hud* m_hud = nullptr;
};
