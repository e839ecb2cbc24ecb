#pragma once

#include "engine/render/AnimationPlayer.h"

namespace orv {

// Plays the frames over and over; never finishes.
class LoopPlayer final : public AnimationPlayer {
public:
    void update() override;
};

}
