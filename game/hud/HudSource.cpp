/*
 * Finds the twist meter once, at construction, and answers later queries from that pointer, so the
 * meter must outlive this object.
 */
#include "game/hud/HudSource.h"

#include "engine/world/Entity.h"
#include "game/controllers/PlayerController.h"
#include "game/weapon/DoubleLineShooter.h"
#include "game/weapon/TwistMeter.h"

HudSource::HudSource(Entity* player)
    : m_meter(static_cast<PlayerController*>(player->getController())->getWeapon()->getTwistMeter())
{
}

std::uint32_t HudSource::getTwistsLeft() const
{
    return m_meter->getTwistsLeft();
}

float HudSource::getFillFraction() const
{
    // A value of 30 with an end stage of 120 leaves 0.75 of the bar.
    const float fraction = m_meter->getValue() / m_meter->getEndStage();
    if (fraction < 0.0f) {
        return 1.0f;
    }
    if (fraction <= 1.0f) {
        return 1.0f - fraction;
    }
    return 0.0f;
}
