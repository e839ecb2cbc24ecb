/*
 * Pulls a chain link towards the entity ahead of it. Each update turns the centre-to-centre vector
 * into a target velocity, blends the current velocity towards it, damps the result and moves the
 * link. The rest distance and speed settings start at zero and have to be set before the spring
 * acts; until then the target is a small constant drift.
 */
#include "game/controllers/PlayerChainController.h"

#include <string>

#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "game/entities/PlayerChain.h"

namespace {

const Vector2 Drift(0.01f, 0.01f);

// v scaled to the given length; a vector without direction hangs straight down.
Vector2 along(Vector2 v, float length)
{
    // The negated test catches a NaN length as well as zero.
    if (!(v.length() > 0.0f)) {
        v = Vector2(0.0f, 1.0f);
    }
    v.setLength(length);
    return v;
}

}

PlayerChainController::PlayerChainController()
    : m_pushAway(true), m_nextDistance(0.0f), m_maxVelocity(0.0f), m_maxVelocityDistance(0.0f),
      m_rightBound(0), m_bottomBound(0), m_leftBound(0), m_topBound(0)
{
    setVelocity(Drift);
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("player");
    m_rightBound = NumberReader::coordinate(set, "rightBound");
    m_bottomBound = NumberReader::coordinate(set, "bottomBound");
    m_leftBound = NumberReader::coordinate(set, "leftBound");
    m_topBound = NumberReader::coordinate(set, "topBound");
}

PlayerChainController::~PlayerChainController() = default;

void PlayerChainController::init()
{
}

Vector2 PlayerChainController::targetVelocity(const Vector2& d) const
{
    // A stretch rate needs a positive distance to spread the top speed over.
    if (!(m_maxVelocityDistance > 0.0f)) {
        return Drift;
    }
    Vector2 towards = d;
    // The speed grows linearly with the stretch: with rest distance 20, top speed 300 and distance
    // 100, a gap of 50 gives (50 - 20) * 3 = 90. Nothing caps it, so a gap above 120 asks for more
    // than the top speed.
    const float f = (towards.length() - m_nextDistance) * (m_maxVelocity / m_maxVelocityDistance);
    if (f > 0.0f) {
        return along(d, f);
    }
    // With pushing off, a link that is too close falls through to the drift.
    if (f < 0.0f && m_pushAway) {
        return along(d * -1.0f, -f);
    }
    return Drift;
}

void PlayerChainController::update(float dt)
{
    PlayerChain* link = dynamic_cast<PlayerChain*>(getEntity());
    Entity* ahead = link ? link->getPrevious() : nullptr;
    // Without an entity ahead the link keeps its place and its velocity.
    if (!ahead) {
        return;
    }
    const Vector2 d = ahead->getCenter() - link->getCenter();

    Vector2 velocity = getVelocity();
    const int lowest = m_bottomBound - static_cast<int>(link->getHeight());
    // Below the bound the sideways motion is dropped and each pixel of depth adds 100 to the
    // upward speed, so 3 pixels give 300. The blend below starts from this velocity.
    if (link->getY() > static_cast<float>(lowest)) {
        velocity = Vector2(0.0f, velocity.getY() - (link->getY() - lowest) * 100.0f);
    }

    Vector2 target = targetVelocity(d);
    const float length = velocity.length();
    velocity = velocity + (target - velocity) * dt * 25.0f;
    // The length is blended apart from the direction, because the sum of two differing directions
    // comes out shorter than the blend of their lengths. At dt 0.02 the factor is 0.5, so lengths
    // 100 and 200 give 150.
    const float blended = length + (target.length() - length) * dt * 25.0f;
    if (velocity.length() > 0.0f) {
        velocity.setLength(blended);
    }

    // Damping takes away the share dt of the velocity; beyond one second that would reverse it, so
    // it becomes zero instead.
    if (dt < 1.0f) {
        velocity = velocity - velocity * dt;
    } else {
        velocity = Vector2(0.0f, 0.0f);
    }
    setVelocity(velocity);
    link->setPosition(link->getPosition() + velocity * dt);
}

void PlayerChainController::setPushAway(bool pushAway)
{
    m_pushAway = pushAway;
}

void PlayerChainController::setNextDistance(float distance)
{
    m_nextDistance = distance;
}

void PlayerChainController::setMaxVelocity(float velocity)
{
    m_maxVelocity = velocity;
}

void PlayerChainController::setMaxVelocityDistance(float distance)
{
    m_maxVelocityDistance = distance;
}

float PlayerChainController::getNextDistance()
{
    return m_nextDistance;
}

float PlayerChainController::getMaxVelocity()
{
    return m_maxVelocity;
}

float PlayerChainController::getMaxVelocityDistance()
{
    return m_maxVelocityDistance;
}
