#pragma once

#include "engine/app/KeyboardListener.h"
#include "game/app/State.h"

namespace orv {
class Sprite;
}

// The credits picture after a level played to its end; Escape leads back to the start menu.
class CreditState : public State, public orv::KeyboardListener {
public:
    void enter(Game* game) override;
    void exit() override;
    void update(float dt) override;
    void render() override;

    void keyUp(int virtualKey) override;

private:
    orv::Sprite* m_image = nullptr;
    bool m_done = false;
    Game* m_game = nullptr;
};
