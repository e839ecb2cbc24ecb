#pragma once

#include <memory>

#include "engine/world/Controller.h"

namespace orv {
class Sprite;
}

// The gun tower's hit pause: shows the hit image while attached. The tower itself ends the
// pause, so update does nothing.
class StandardTowerHitController : public Controller {
public:
    // Makes the sprite of "HitImage" of the set "standardtower".
    StandardTowerHitController();
    ~StandardTowerHitController() override;

    void update(float dt) override;
    // Makes the hit sprite the entity's renderable.
    void init() override;

    orv::Sprite* getSprite() const;

private:
    std::unique_ptr<orv::Sprite> m_sprite;
};
