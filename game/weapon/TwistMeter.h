#pragma once

#include <cstdint>

#include "engine/app/Timer.h"

class DoubleLineShooter;

// The line weapon's charge value and twist budget. The value moves by frame time: it rises while
// the lines are fired, goes on rising after a release up to a ceiling picked from three stages,
// and must drain below the next ceiling before another shot is allowed. Spent twists come back
// one at a time on a wall-clock timer.
class TwistMeter {
public:
    TwistMeter();

    // Reads the set "doubleLineShooter".
    void init(DoubleLineShooter* owner);
    // Once per frame; may call the owner's cancel when a shot has used the whole charge.
    void update(float dt);
    // True when a shot may start; it then starts the charge.
    bool tryFire();
    // The fire has stopped: picks the ceiling to heat up to.
    void release();
    // Spends one twist when one is left.
    bool tryTwist();
    void resetTwists();

    float getValue() const;
    float getEndStage() const;
    std::uint32_t getTwistsLeft() const;

private:
    void recoverTwist();
    void heat(float dt);

    DoubleLineShooter* m_owner;
    float m_twistRecoveryTimer;
    Timer m_twistTimer;
    float m_ceiling;
    float m_firstStage;
    float m_secondStage;
    float m_endStage;
    float m_recoveryFactor;
    float m_value;
    bool m_firing;
    bool m_active;
    bool m_ready;
    std::uint32_t m_maxTwists;
    std::uint32_t m_twistsUsed;
};
