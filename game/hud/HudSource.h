#pragma once

#include <cstdint>

class Entity;
class TwistMeter;

// What the gauge shows, read from the twist meter of the player's weapon.
class HudSource {
public:
    // The player's controller must be its PlayerController with a weapon.
    explicit HudSource(Entity* player);

    std::uint32_t getTwistsLeft() const;
    // The charge bar's height as a fraction: 1 at or below no charge, 0 at the end stage and above.
    float getFillFraction() const;

private:
    TwistMeter* m_meter;
};
