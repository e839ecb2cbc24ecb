#pragma once

#include "game/controllers/StandardEnemyController.h"

// The standard enemy's fall with the set "standardDeluxe"; while falling it sends a sound wave
// down in front of it in about one frame in a hundred.
class StandardDeluxeController : public StandardEnemyController {
public:
    StandardDeluxeController();

    void update(float dt) override;

    // A wave centred under the enemy, 50 pixels below its top edge.
    void fireSoundwave();

protected:
    EnemyHitController* makeHitController() override;
};
