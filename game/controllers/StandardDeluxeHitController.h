#pragma once

#include "game/controllers/StandardEnemyHitController.h"

// The deluxe enemy's hit pause with the "HitImage" of the set "standardDeluxe".
class StandardDeluxeHitController : public StandardEnemyHitController {
public:
    explicit StandardDeluxeHitController(Controller* previous);
};
