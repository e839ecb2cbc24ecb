#pragma once

#include "engine/world/Controller.h"

// The cabriolet's tree: shows "TreeImage" in entity layer 0 and does nothing else.
class CabrioletTreeController : public Controller {
public:
    void update(float dt) override;
    // Gives the tree its image, then puts it into the world as its last step; the entity must
    // be set already.
    void init() override;
};
