#pragma once

#include "engine/render/AnimationPlayer.h"

namespace orv {

// Plays the frames once and stays on the last, finished.
class OneTimePlayer final : public AnimationPlayer {
public:
    void update() override;
};

}
