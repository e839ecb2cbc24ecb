#pragma once

#include <memory>

#include "game/controllers/EnemyController.h"
#include "platform/AudioChannel.h"

class Sound;
class Timer;

namespace orv {
class LoopPlayer;
}

// The megaphoon alarming, its last state: loops the alarm sheet and the scream and calls in an
// enemy from above the screen whenever the spawn timer, shared by every alarming megaphoon of
// the run, has passed the spawn delay.
class MegaphoonAlarmingController : public EnemyController {
public:
    MegaphoonAlarmingController();
    // Stops the scream's latest play unless a hit pause has stopped it already, and the play
    // this state started, which may not be the latest one.
    ~MegaphoonAlarmingController() override;

    // Starts the shared timer on the first call of the run, calls in an enemy once it shows
    // more than the spawn delay, and starts the scream if it is not playing yet.
    void update(float dt) override;
    void init() override;
    // Reads the spawn delay and the scream again and shows the alarm sheet from its first
    // frame; the scream starts again at the next update.
    void resume() override;
    // Any contact, a wall tile too, starts a hit pause holding this state and stops the scream's
    // latest play and this state's own.
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

    float getSpawnEnemyDelay() const;
    Sound* getScream() const;
    bool isScreamStarted() const;

    // The shared spawn timer, null until the first alarming update of the run.
    static Timer* getSpawnTimer();
    // Forgets the shared spawn timer, so the next alarming update starts a new one.
    static void resetSpawnTimer();

private:
    void callInEnemy();

    float m_spawnEnemyDelay;
    // Owned by the sound cache; null while a hit pause holds this state.
    Sound* m_scream;
    bool m_screamStarted;
    // The scream's play this state started; every alarming megaphoon plays the same sound, which
    // remembers only the latest play.
    platform::AudioChannel m_play;
    std::unique_ptr<orv::LoopPlayer> m_player;

    static std::unique_ptr<Timer> s_spawnTimer;
};
