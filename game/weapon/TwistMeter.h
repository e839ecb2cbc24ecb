#pragma once

#include <cstdint>

class DoubleLineShooter;

// The weapon's charge value and twist budget. Only the start values and the readings the gauge
// takes are here so far; charging, stages and twist recovery come with the weapon itself.
class TwistMeter {
public:
    TwistMeter();

    void init(DoubleLineShooter* owner);
    void update(float dt);
    bool tryFire();
    void release();
    bool tryTwist();

    float getValue() const;
    float getEndStage() const;
    std::uint32_t getTwistsLeft() const;

private:
    DoubleLineShooter* m_owner;
    float m_endStage;
    float m_value;
    std::uint32_t m_maxTwists;
    std::uint32_t m_twistsUsed;
};
