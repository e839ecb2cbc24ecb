#pragma once

#include "engine/world/Controller.h"

// Flies a line shot's tip along its unit velocity at its speed, but only while the tip lies
// inside the screen. A skip request suppresses exactly one move.
class ShotController : public Controller {
public:
    void update(float dt) override;
};
