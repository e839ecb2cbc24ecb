#pragma once

#include "engine/render/AnimationPlayer.h"

class Controller;
class PlayerController;

namespace orv {

// Frame picker of the cannon sheet: the row follows the ship's horizontal motion like the
// ship's, the column shows the cannons diagonal (1) or sideways in horizontal mode (2).
class PlayerCannonPlayer final : public AnimationPlayer {
public:
    explicit PlayerCannonPlayer(Controller* controller);

    void update() override;
    // Keeps the controller when it is a PlayerController, else none.
    void setController(Controller* controller);

private:
    PlayerController* m_controller;
};

}
