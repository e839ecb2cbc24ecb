/*
 * Advances the ship's animation column by a timer and picks its row from the controller's motion;
 * the cannon's picker shares bankRow, so hull and cannon bank together.
 */
#include "game/entities/PlayerShipPlayer.h"

#include "engine/app/Timer.h"
#include "engine/render/Animation.h"
#include "engine/world/Controller.h"

namespace orv {

PlayerShipPlayer::PlayerShipPlayer(Controller* controller) : m_controller(nullptr), m_column(0)
{
    setController(controller);
}

void PlayerShipPlayer::setController(Controller* controller)
{
    m_controller = controller;
}

// Sideways motion within 0.1 either way counts as level, as does a missing controller, so tiny
// drifts do not make the picture flicker.
unsigned PlayerShipPlayer::bankRow(Controller* controller)
{
    if (!controller) {
        return 1;
    }
    const float vx = controller->getVelocity().getX();
    const float speed = controller->getSpeed();
    if (vx < -0.1f && speed > 0.1f) {
        return 0;
    }
    if (vx > 0.1f && speed > 0.1f) {
        return 2;
    }
    return 1;
}

void PlayerShipPlayer::update()
{
    Animation* animation = getAnimation();
    // Column 0 occurs only before the first update, which starts the timer and shows column 1.
    // After that 4 frames run 1, 2, 3, 4, 1.
    if (m_column == 0) {
        getTimer()->reset();
        m_column = 1;
    } else if (getTimer()->getElapsedSeconds() >= animation->getFrameTime()) {
        ++m_column;
        if (m_column > animation->getFrameCount()) {
            m_column = 1;
        }
        getTimer()->reset();
    }
    const unsigned perRow = animation->getImageWidth() / animation->getFrameWidth();
    setFrame(bankRow(m_controller) * perRow + m_column);
}

}
