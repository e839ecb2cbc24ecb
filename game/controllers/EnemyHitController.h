#pragma once

#include "game/controllers/EnemyController.h"

// The hit pause: shows a hit image (made by the subclass's init()) for 0.5 s of summed frame
// time, then gives the enemy back to the interrupted controller, resumes it and deletes itself.
// It never moves the enemy, and contacts during the pause change nothing. While the pause lasts
// it holds the interrupted controller and frees it if it is itself deleted with the enemy.
class EnemyHitController : public EnemyController {
public:
    static constexpr float PauseSeconds = 0.5f;

    explicit EnemyHitController(Controller* previous);
    ~EnemyHitController() override;

    // Sums dt; from 0.5 s on hands back and deletes this controller: nothing of it may be
    // touched after a call that ends the pause.
    void update(float dt) override;
    void resume() override;
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

    Controller* getPrevious();
    float getElapsed() const;

protected:
    Controller* m_previous;
    float m_elapsed;
};
