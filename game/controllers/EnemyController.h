#pragma once

#include "engine/world/Controller.h"

class Enemy;
class EnemyHitController;

namespace orv {
class Renderable;
}

// A behaviour of an enemy: it shows its graphics through the enemy, which frees them, and may
// hand the enemy to a hit pause that holds this controller until it gives the enemy back.
class EnemyController : public Controller {
public:
    // The entity driven, which is always an Enemy.
    Enemy* getEnemy();

protected:
    // Makes renderable the enemy's graphics and deletes the ones it replaces.
    void show(orv::Renderable* renderable);
    // Attaches the hit controller in this controller's place and initialises it; this
    // controller waits, held by it, until its resume() is called.
    void startHitPause(EnemyHitController* hit);
    // Attaches next in this controller's place, initialises it and deletes this controller, also
    // when next's init throws: nothing of this controller may be touched after the call.
    void handOver(Controller* next);
};
