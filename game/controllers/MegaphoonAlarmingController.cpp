/*
 * Alarms in a loop and calls in enemies at an interval. init and resume only prepare the sheet,
 * the delay and the sound; update creates the timer, spawns and starts the scream. A contact
 * passes the enemy to a hit pause and clears m_scream, which resume fetches again before the next
 * update uses it.
 */
#include "game/controllers/MegaphoonAlarmingController.h"

#include <cstdlib>

#include "engine/app/Timer.h"
#include "engine/render/Animation.h"
#include "engine/render/LoopPlayer.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundCache.h"
#include "engine/world/Entity.h"
#include "game/controllers/MegaphoonHitController.h"
#include "game/controllers/MegaphoonSettings.h"
#include "game/entities/EntityFactory.h"

namespace {

// Called-in enemies start with their top edge above the screen.
const float kCallInY = -50.0f;
const int kCallInWidth = 1000;

}

// One timer serves the whole class: two alarming megaphoons with a delay of 3 seconds bring about
// one enemy every 3 seconds, not two.
std::unique_ptr<Timer> MegaphoonAlarmingController::s_spawnTimer;

MegaphoonAlarmingController::MegaphoonAlarmingController()
    : m_spawnEnemyDelay(0.0f), m_scream(nullptr), m_screamStarted(false)
{
}

MegaphoonAlarmingController::~MegaphoonAlarmingController()
{
    if (m_scream != nullptr) {
        m_scream->stop();
    }
    m_play.stop();
}

void MegaphoonAlarmingController::init()
{
    resume();
}

void MegaphoonAlarmingController::resume()
{
    m_spawnEnemyDelay = MegaphoonSettings::number("SpawnEnemyDelay");
    auto player = std::make_unique<orv::LoopPlayer>();
    show(new orv::Animation(MegaphoonSettings::text("AlarmAnimation"), MegaphoonSettings::FrameWidth,
                            MegaphoonSettings::FrameHeight, player.get()));
    // The previous player is freed only here, once no sheet shown by this state uses it.
    m_player = std::move(player);
    m_scream = SoundCache::getInstance()->getSound(MegaphoonSettings::text("ScreamSound"));
    m_screamStarted = false;
}

void MegaphoonAlarmingController::update(float)
{
    if (!s_spawnTimer) {
        s_spawnTimer = std::make_unique<Timer>();
    }
    // The timer runs on while no megaphoon alarms, so a later one may call in an enemy at its
    // first update. Time beyond the delay is dropped by the reset, not made up with extra enemies.
    if (s_spawnTimer->getElapsedSeconds() > m_spawnEnemyDelay) {
        callInEnemy();
        s_spawnTimer->reset();
    }
    if (!m_screamStarted) {
        m_scream->play(true);
        // Taken right after play, while the latest play is still this state's own.
        m_play = m_scream->getChannel();
        m_screamStarted = true;
    }
}

void MegaphoonAlarmingController::callInEnemy()
{
    std::unique_ptr<Entity> enemy(EntityFactory::getInstance()->create("enemy"));
    // Gives whole positions from 0 to 999.
    enemy->setX(static_cast<float>(std::rand() % kCallInWidth));
    enemy->setY(kCallInY);
    enemy->init();
    enemy.release()->addToWorld();
}

void MegaphoonAlarmingController::onCollision(Entity*, const Vector2&, const Vector2&, bool)
{
    // Unlike handOver, this keeps the state alive inside the pause, so its members may still be
    // used below.
    startHitPause(new MegaphoonHitController(this));
    m_scream->stop();
    m_play.stop();
    // Stopped once is enough: a held state that ends with its enemy must not stop the scream
    // another megaphoon has started since.
    m_scream = nullptr;
}

float MegaphoonAlarmingController::getSpawnEnemyDelay() const
{
    return m_spawnEnemyDelay;
}

Sound* MegaphoonAlarmingController::getScream() const
{
    return m_scream;
}

bool MegaphoonAlarmingController::isScreamStarted() const
{
    return m_screamStarted;
}

Timer* MegaphoonAlarmingController::getSpawnTimer()
{
    return s_spawnTimer.get();
}

void MegaphoonAlarmingController::resetSpawnTimer()
{
    s_spawnTimer.reset();
}
