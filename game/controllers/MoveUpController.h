#pragma once

#include "engine/world/Controller.h"

// Flies the entity up the screen, faster by the acceleration (pixels per second squared), until
// it is wholly above the top edge.
class MoveUpController : public Controller {
public:
    void update(float dt) override;
};
