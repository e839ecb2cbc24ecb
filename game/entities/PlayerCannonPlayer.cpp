/*
 * Picks the cannon frame from the ship's bank and the weapon's mode; without a PlayerController or
 * a weapon it falls back to the diagonal column.
 */
#include "game/entities/PlayerCannonPlayer.h"

#include "engine/render/Animation.h"
#include "game/controllers/PlayerController.h"
#include "game/entities/PlayerShipPlayer.h"
#include "game/weapon/DoubleLineShooter.h"

namespace orv {

PlayerCannonPlayer::PlayerCannonPlayer(Controller* controller) : m_controller(nullptr)
{
    setController(controller);
}

void PlayerCannonPlayer::setController(Controller* controller)
{
    m_controller = dynamic_cast<PlayerController*>(controller);
}

void PlayerCannonPlayer::update()
{
    Animation* animation = getAnimation();
    DoubleLineShooter* weapon = m_controller ? m_controller->getWeapon() : nullptr;
    const unsigned column = weapon && weapon->isHorizontalMode() ? 2 : 1;
    const unsigned perRow = animation->getImageWidth() / animation->getFrameWidth();
    // With 3 frames per row, level flight (row 1) in horizontal mode gives 1 * 3 + 2 = 5.
    setFrame(PlayerShipPlayer::bankRow(m_controller) * perRow + column);
}

}
