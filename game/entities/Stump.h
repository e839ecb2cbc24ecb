#pragma once

#include "engine/world/Entity.h"

namespace orv {
class Sprite;
}

// The remains of a destroyed gun tower: a still picture that drifts down with the map and
// goes once it is well below the screen.
class Stump : public Entity {
public:
    Stump();
    // Frees the sprite once; the entity part is left nothing to free.
    ~Stump() override;

    // The sprite of "tower_standard_stump.png" becomes the renderable.
    void init() override;
    void logic(float dt) override;

private:
    orv::Sprite* m_sprite;
};
