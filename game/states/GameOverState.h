#pragma once

#include "game/app/State.h"

class Timer;
namespace orv {
class Sprite;
}

// The game-over picture, shown for just over 3 s of wall-clock time; no key skips it.
class GameOverState : public State {
public:
    void enter(Game* game) override;
    void exit() override;
    void update(float dt) override;
    void render() override;

private:
    orv::Sprite* m_image = nullptr;
    Timer* m_timer = nullptr;
    Game* m_game = nullptr;
};
