#pragma once

#include <string>

#include "game/controllers/EnemyController.h"

namespace orv {
class Animation;
class OneTimePlayer;
}

// A state of the cabriolet's cycle: reads the set "cabriolet" and hands the entity on to the
// next state with handOver, which destroys this one.
class CabrioletState : public EnemyController {
protected:
    static std::string text(const std::string& key);
    static float number(const std::string& key);

    // Shows the sheet of key in 80 x 80 frames, played once, as the entity's graphics. The
    // player given is freed (its animation went with the graphics it replaced) and replaced by
    // the new one, which stays this state's.
    orv::Animation* showOnce(const std::string& key, orv::OneTimePlayer*& player);
};
