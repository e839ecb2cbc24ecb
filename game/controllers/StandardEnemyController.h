#pragma once

#include <string>

#include "game/controllers/EnemyController.h"

// Falls straight down at the set's "Velocity" with its looping "Animation"; a touch by an
// entity starts the hit pause.
class StandardEnemyController : public EnemyController {
public:
    StandardEnemyController();

    void update(float dt) override;
    // Graphics and speed through resume(), then "Damage" and "Health" into the health record.
    void init() override;
    // Reads "Velocity" again and starts the animation anew.
    void resume() override;
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

protected:
    explicit StandardEnemyController(const std::string& setName);

    // The hit pause of this kind, holding this controller.
    virtual EnemyHitController* makeHitController();

private:
    std::string m_setName;
};
