#pragma once

#include <memory>

#include "engine/world/Controller.h"

class Timer;

namespace orv {
class Animation;
class LoopPlayer;
class OneTimePlayer;
}

// The gun tower's own behaviour: waits the fire delay on the wall clock, plays the fire
// animation once and fires one shot straight down when it ends. It never moves the tower and
// keeps its animations and their players for its whole life.
class StandardTowerController : public Controller {
public:
    // Reads "Image", "FireDelay" and "FireAnimation" of the set "standardtower".
    StandardTowerController();
    ~StandardTowerController() override;

    // dt is not used: both delays run on the wall clock.
    void update(float dt) override;
    // Shows the idle animation, waits and restarts the fire timer; the fire animation keeps its frame.
    void init() override;

    // A "standardTowerShot" at (x + 40, y + 55) of the tower, moving at (0, "Velocity").
    void fireShot();

    static constexpr int kFiring = 0;
    static constexpr int kWaiting = 1;

    int getState() const;
    float getFireDelay() const;
    orv::Animation* getIdleAnimation() const;
    orv::Animation* getFireAnimation() const;

private:
    std::unique_ptr<orv::LoopPlayer> m_idlePlayer;
    std::unique_ptr<orv::OneTimePlayer> m_firePlayer;
    std::unique_ptr<orv::Animation> m_idleAnimation;
    std::unique_ptr<orv::Animation> m_fireAnimation;
    float m_fireDelay;
    std::unique_ptr<Timer> m_fireTimer;
    int m_state;
};
