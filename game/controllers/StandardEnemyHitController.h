#pragma once

#include <string>

#include "game/controllers/EnemyHitController.h"

// The standard enemy's hit pause with the "HitImage" of the set "standard".
class StandardEnemyHitController : public EnemyHitController {
public:
    explicit StandardEnemyHitController(Controller* previous);

    void init() override;

protected:
    StandardEnemyHitController(Controller* previous, const std::string& setName);

private:
    std::string m_setName;
};
