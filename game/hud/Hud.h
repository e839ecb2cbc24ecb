#pragma once

#include <cstdint>
#include <memory>

class HudSource;
namespace orv {
class Sprite;
}

// The overlay of the running level: the screen frame and, on the left, the hood with the
// weapon's charge bar and the lamp for the twists left.
class Hud {
public:
    // Loads the ten pictures; a missing one throws from the texture cache.
    explicit Hud(HudSource* source);
    ~Hud();
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    // Reads the source: the lamp and the bar's height.
    void update();
    // Draws the hood, bar, lamp and frame with the values of the last update.
    void render();

private:
    orv::Sprite* lamp() const;

    HudSource* m_source;
    std::int32_t m_lamp;
    float m_fillHeight;
    std::int32_t m_x;
    std::int32_t m_y;
    std::unique_ptr<orv::Sprite> m_bottom;
    std::unique_ptr<orv::Sprite> m_fill;
    std::unique_ptr<orv::Sprite> m_top;
    std::unique_ptr<orv::Sprite> m_emptyLamp;
    std::unique_ptr<orv::Sprite> m_halfLamp;
    std::unique_ptr<orv::Sprite> m_fullLamp;
    std::unique_ptr<orv::Sprite> m_frameLeft;
    std::unique_ptr<orv::Sprite> m_frameRight;
    std::unique_ptr<orv::Sprite> m_frameTop;
    std::unique_ptr<orv::Sprite> m_frameBottom;
};
