#pragma once

#include "engine/world/Controller.h"

// A damped spring that keeps a chain link at its rest distance behind the entity ahead, and
// lifts it back above the bottom bound. Velocities are in pixels per second.
class PlayerChainController : public Controller {
public:
    PlayerChainController();
    ~PlayerChainController() override;

    void update(float dt) override;
    void init() override;

    // True: a link closer than the rest distance backs away; the trailer only slows down.
    void setPushAway(bool pushAway);
    void setNextDistance(float distance);
    void setMaxVelocity(float velocity);
    void setMaxVelocityDistance(float distance);
    float getNextDistance();
    float getMaxVelocity();
    float getMaxVelocityDistance();

    // The velocity the spring aims for, given d = centre ahead - own centre.
    Vector2 targetVelocity(const Vector2& d) const;

private:
    bool m_pushAway;
    float m_nextDistance;
    float m_maxVelocity;
    float m_maxVelocityDistance;
    int m_rightBound;
    int m_bottomBound;
    int m_leftBound;
    int m_topBound;
};
