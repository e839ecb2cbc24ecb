#pragma once

#include "game/controllers/EnemyHitController.h"

// The cabriolet's hit pause: "HitImage" for half a second of frame time, then the interrupted
// attack resumes.
class CabrioletHitController : public EnemyHitController {
public:
    explicit CabrioletHitController(Controller* previous);

    void init() override;
};
