/*
 * Runs the weapon's charge as a cycle: tryFire opens a shot, update raises m_value while it lasts,
 * release picks a ceiling, heat climbs to it, and update then drains the value. The flags
 * m_firing, m_ready and m_active tell which phase is running. Twists are counted apart from the
 * charge and share only the per-frame update with it. init must run before the first update, as
 * the stages and limits are zero until then.
 */
#include "game/weapon/TwistMeter.h"

#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "game/weapon/DoubleLineShooter.h"

// The value starts just below zero because tryFire needs it strictly below m_ceiling, which starts
// at 0; starting at 0 would refuse the first shot.
TwistMeter::TwistMeter()
    : m_owner(nullptr), m_twistRecoveryTimer(0.0f), m_ceiling(0.0f), m_firstStage(0.0f),
      m_secondStage(0.0f), m_endStage(0.0f), m_recoveryFactor(0.0f), m_value(-0.01f),
      m_firing(false), m_active(false), m_ready(true), m_maxTwists(0), m_twistsUsed(0)
{
}

void TwistMeter::init(DoubleLineShooter* owner)
{
    m_owner = owner;
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("doubleLineShooter");
    m_firstStage = NumberReader::real(set, "firstStage");
    m_secondStage = NumberReader::real(set, "secondStage");
    m_endStage = NumberReader::real(set, "endStage");
    m_recoveryFactor = NumberReader::real(set, "recoveryFactor");
    m_maxTwists = NumberReader::count(set, "maxTwists");
    m_twistRecoveryTimer = static_cast<float>(NumberReader::count(set, "twistRecoveryTimer"));
}

void TwistMeter::update(float dt)
{
    recoverTwist();
    if (!m_active) {
        return;
    }
    if (m_firing) {
        if (m_value < m_endStage) {
            m_value += dt;
        } else {
            if (m_owner) {
                m_owner->cancel();
            }
            // When cancel has already led to release, m_firing is false and this call returns
            // without picking a ceiling again.
            release();
        }
    } else if (m_ready) {
        m_value -= dt * m_recoveryFactor;
        if (m_value < 0.0f) {
            m_active = false;
        }
    } else {
        heat(dt);
    }
}

void TwistMeter::recoverTwist()
{
    if (m_twistsUsed > 0 && m_twistTimer.getElapsedSeconds() > m_twistRecoveryTimer) {
        m_twistTimer.reset();
        --m_twistsUsed;
    }
}

// Heats up to the ceiling; on passing it the value is held there and the ceiling steps down.
void TwistMeter::heat(float dt)
{
    m_value += dt;
    if (m_value <= m_ceiling) {
        return;
    }
    m_value = m_ceiling;
    m_ready = true;
    // With stages 1, 2 and 3, a release at 1.5 heats to 2 and leaves a ceiling of 1, so the next
    // shot waits until the value drains below 1. After heating only to 1, it waits for a value
    // below 0.
    if (m_ceiling < m_secondStage) {
        m_ceiling = 0.0f;
    } else if (m_ceiling < m_endStage) {
        m_ceiling = m_firstStage;
    } else {
        m_ceiling = m_secondStage;
    }
}

bool TwistMeter::tryFire()
{
    if (!m_ready || !(m_value < m_ceiling)) {
        return false;
    }
    m_ready = false;
    m_active = true;
    m_firing = true;
    return true;
}

void TwistMeter::release()
{
    if (!m_firing) {
        return;
    }
    m_firing = false;
    if (m_value < m_firstStage) {
        m_ceiling = m_firstStage;
    } else if (m_value < m_secondStage) {
        m_ceiling = m_secondStage;
    } else if (m_value < m_endStage) {
        m_ceiling = m_endStage;
    } else {
        m_value = m_endStage;
        m_ceiling = m_endStage;
    }
}

bool TwistMeter::tryTwist()
{
    if (m_twistsUsed >= m_maxTwists) {
        return false;
    }
    ++m_twistsUsed;
    // Restarts the wait for twists spent earlier too, so steady twisting holds recovery back.
    m_twistTimer.reset();
    return true;
}

void TwistMeter::resetTwists()
{
    m_twistsUsed = 0;
}

float TwistMeter::getValue() const
{
    return m_value;
}

float TwistMeter::getEndStage() const
{
    return m_endStage;
}

std::uint32_t TwistMeter::getTwistsLeft() const
{
    return m_maxTwists - m_twistsUsed;
}
