#pragma once

#include <memory>

#include "game/controllers/EnemyController.h"

namespace orv {
class LoopPlayer;
}

// The megaphoon lying still, its first state: loops the lying sheet and rises once it has lain
// longer than the rise delay, counted in frame time without its hit pauses.
class MegaphoonController : public EnemyController {
public:
    MegaphoonController();
    ~MegaphoonController() override;

    // Sums dt; past the rise delay hands over to the rise and deletes this controller.
    void update(float dt) override;
    // Resumes, then fills in the enemy's damage and health.
    void init() override;
    // Reads the velocity and the rise delay and shows the lying sheet from its first frame;
    // the lying time counts on.
    void resume() override;
    // Any contact, a wall tile too, starts a hit pause holding this state.
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

    float getElapsed() const;
    float getRiseDelay() const;

private:
    float m_elapsed;
    float m_riseDelay;
    // Drives the lying sheet, which the enemy owns.
    std::unique_ptr<orv::LoopPlayer> m_player;
};
