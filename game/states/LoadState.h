#pragma once

#include "engine/app/KeyboardListener.h"
#include "game/app/State.h"

class Image;

// The splash picture shown at start; any key release leads to the start menu.
class LoadState : public State, public orv::KeyboardListener {
public:
    void enter(Game* game) override;
    void exit() override;
    void update(float dt) override;
    void render() override;

    void keyUp(int virtualKey) override;

private:
    bool m_keyReleased = false;
    Image* m_image = nullptr;
    Game* m_game = nullptr;
};
