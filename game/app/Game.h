#pragma once

#include "engine/app/Application.h"
#include "engine/app/KeyboardListener.h"

class State;

// The game's application object: holds the one current screen and forwards each frame to it.
class Game : public orv::Application, public orv::KeyboardListener {
public:
    Game();
    ~Game() override;

    void update(float dt) override;
    void render() override;

    // Leaves the current screen, destroys it and enters next. Called by a screen as the last
    // act of its update: the calling screen no longer exists when this returns.
    void changeState(State* next);
    State* getState() const;

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    State* m_current;
};
