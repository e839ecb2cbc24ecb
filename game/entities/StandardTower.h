#pragma once

#include <memory>

#include "game/entities/Enemy.h"

class StandardTowerController;
class StandardTowerHitController;
class Timer;

// The stationary gun tower. It owns its two controllers for its whole life and switches
// between them itself: the tower controller waits and fires, the hit controller shows the hit
// image until the hit delay has passed on the wall clock since the latest contact. Killed by
// damage it leaves a stump; past the bottom of the screen it just goes.
class StandardTower : public Enemy {
public:
    // Builds the hit controller, then the tower controller; both read the set "standardtower".
    StandardTower();
    // Detaches the controller and the renderable, which belong to the controllers.
    ~StandardTower() override;

    void init() override;
    // Layer 0, beneath the other enemies, and the group "Enemy".
    void addToWorld() override;
    void logic(float dt) override;
    // Wall tiles are ignored; any entity starts or restarts the hit pause and may do damage.
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

    // A stump at the tower's top-left corner, on layer 0, in no collision group.
    void spawnStump();

    StandardTowerController* getTowerController() const;
    StandardTowerHitController* getHitController() const;
    float getHitDelay() const;

private:
    std::unique_ptr<StandardTowerHitController> m_hitController;
    std::unique_ptr<StandardTowerController> m_towerController;
    std::unique_ptr<Timer> m_hitTimer;
    float m_hitDelay;
};
