#pragma once

#include "game/controllers/CabrioletState.h"

// The cabriolet's first state: at its first update it plants its tree where it stands and
// starts waiting.
class CabrioletCreateTreeController : public CabrioletState {
public:
    void update(float dt) override;
    void init() override;
};
