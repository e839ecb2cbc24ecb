#pragma once

#include "game/app/State.h"

class Level;
class Player;

// Builds one game: the player with its chain and trailer, the level and the collision pairs.
// Hands them to the get-ready pause in its first update.
class LoadLevelState : public State {
public:
    void enter(Game* game) override;
    void exit() override;
    void update(float dt) override;
    void render() override;

private:
    void buildPlayer();

    Game* m_game = nullptr;
    Level* m_level = nullptr;
    Player* m_player = nullptr;
};
