#pragma once

#include "engine/render/AnimationPlayer.h"

class Controller;

namespace orv {

// Frame picker of the ship sheet: the row follows the ship's horizontal motion (0 banking left,
// 1 level, 2 banking right), the column cycles through the row at the animation's frame time.
class PlayerShipPlayer final : public AnimationPlayer {
public:
    explicit PlayerShipPlayer(Controller* controller);

    void update() override;
    void setController(Controller* controller);

    // The sheet row for the controller's velocity and speed.
    static unsigned bankRow(Controller* controller);

private:
    Controller* m_controller;
    unsigned m_column;
};

}
