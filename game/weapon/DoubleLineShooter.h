#pragma once

#include "engine/math/Vector2.h"

class TwistMeter;

// The player's line weapon. So far it keeps its cannon mode and its meter and fires nothing:
// every command the ship's controller gives it is accepted and has no effect yet.
class DoubleLineShooter {
public:
    DoubleLineShooter();
    ~DoubleLineShooter();
    DoubleLineShooter(const DoubleLineShooter&) = delete;
    DoubleLineShooter& operator=(const DoubleLineShooter&) = delete;

    void init();
    // True when the weapon started firing from the given ship centre.
    bool tryFire(const Vector2& shipCentre);
    void cancel();
    void twist(bool left);
    void toggleMode();
    bool isHorizontalMode() const;
    TwistMeter* getTwistMeter() const;
    void update(float dt);

private:
    Vector2 m_shipCentre;
    bool m_horizontalMode;
    TwistMeter* m_twistMeter;
};
