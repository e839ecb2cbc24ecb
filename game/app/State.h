#pragma once

class Game;

// One screen of the game. The Game owns the current screen; a screen releases everything it
// holds in exit(), and the Game destroys it right after.
class State {
public:
    virtual void enter(Game* game) = 0;
    virtual void exit() = 0;
    virtual void update(float dt) = 0;
    virtual void render() = 0;
    virtual ~State() = default;
};
