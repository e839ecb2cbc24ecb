#pragma once

#include "engine/world/Controller.h"

// Flies the entity along its velocity (pixels per second), gaining the acceleration along the
// current direction, until it leaves the screen.
class MoveAndSpinController : public Controller {
public:
    void update(float dt) override;
};
