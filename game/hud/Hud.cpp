/*
 * Holds the overlay's sprites and draws them in a fixed order, later ones over earlier ones.
 * update copies the twist count and the charge from the source, and render works only from those
 * copies, so update has to run first for the gauge to be current.
 */
#include "game/hud/Hud.h"

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "game/hud/HudSource.h"

namespace {

const float kBarHeight = 276.0f;
const float kBarOffsetX = 7.0f;
const float kBarOffsetY = 14.0f;
const float kLampOffsetX = 25.0f;
const float kLampOffsetY = 24.0f;

std::unique_ptr<orv::Sprite> load(const char* name)
{
    return std::make_unique<orv::Sprite>(name);
}

}

Hud::Hud(HudSource* source) : m_source(source), m_lamp(0), m_fillHeight(0.0f), m_x(0), m_y(0)
{
    m_bottom = load("hood_01_bottom.png");
    m_top = load("hood_02_top.png");
    m_emptyLamp = load("hood_03_emptylamp.png");
    m_halfLamp = load("hood_04_halflamp.png");
    m_fullLamp = load("hood_05_fulllamp.png");
    m_frameLeft = load("frame_left.png");
    m_frameRight = load("frame_right.png");
    m_frameTop = load("frame_top.png");
    m_frameBottom = load("frame_bottom.png");
    m_fill = load("fill.png");
    m_x = 40;
    m_y = 236;
}

Hud::~Hud() = default;

void Hud::update()
{
    m_lamp = static_cast<std::int32_t>(m_source->getTwistsLeft());
    m_fillHeight = m_source->getFillFraction() * kBarHeight;
    // The sprite gets whole pixels while m_fillHeight keeps its fraction for render: a fraction of
    // 0.3 gives 82.8, drawn 82 high.
    m_fill->setHeight(static_cast<float>(static_cast<int>(m_fillHeight)));
}

orv::Sprite* Hud::lamp() const
{
    switch (m_lamp) {
    case 0:
        return m_emptyLamp.get();
    case 1:
        return m_halfLamp.get();
    case 2:
        return m_fullLamp.get();
    // With more than two twists left, render draws no lamp.
    default:
        return nullptr;
    }
}

void Hud::render()
{
    const float x = static_cast<float>(m_x);
    const float y = static_cast<float>(m_y);
    m_bottom->render(x, y);
    // Shifted down by the missing height, so the bar's foot stays in place: half full, it starts
    // at y + 138 + 14. It is drawn before the top picture, which can therefore cover its edges.
    m_fill->render(x + kBarOffsetX, y + (kBarHeight - m_fillHeight) + kBarOffsetY);
    m_top->render(x, y);
    if (orv::Sprite* shown = lamp()) {
        shown->render(x + kLampOffsetX, y + kLampOffsetY);
    }
    m_frameLeft->render(0.0f, 0.0f);
    m_frameTop->render(0.0f, 0.0f);
    m_frameRight->render(static_cast<float>(Screen::Width - m_frameRight->getWidth()), 0.0f);
    m_frameBottom->render(0.0f, static_cast<float>(Screen::Height - m_frameBottom->getHeight()));
}
