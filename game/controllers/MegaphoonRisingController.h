#pragma once

#include <memory>

#include "game/controllers/EnemyController.h"

namespace orv {
class Animation;
class OneTimePlayer;
}

// The megaphoon getting up: plays the rise sheet once, then starts to alarm. The sheet moves on
// by the wall clock and only while it is drawn.
class MegaphoonRisingController : public EnemyController {
public:
    MegaphoonRisingController();
    ~MegaphoonRisingController() override;

    // Once the rise has played to its end hands over to the alarm and deletes this controller.
    void update(float dt) override;
    void init() override;
    // Shows the rise anew from its first frame.
    void resume() override;
    // Any contact, a wall tile too, starts a hit pause holding this state.
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

    orv::Animation* getAnimation() const;

private:
    // The rise sheet, owned by the enemy while it shows it.
    orv::Animation* m_animation;
    std::unique_ptr<orv::OneTimePlayer> m_player;
};
