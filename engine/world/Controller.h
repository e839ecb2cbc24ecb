#pragma once

#include "engine/math/Vector2.h"

class Entity;

// The behaviour attached to one entity; the entity is not owned.
class Controller {
public:
    Controller();
    virtual ~Controller();
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    virtual void update(float dt) = 0;
    // Called once right after the controller has been attached.
    virtual void init();
    // Called when a temporary controller hands the entity back to this one.
    virtual void resume();
    virtual void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce);

    void setEntity(Entity* entity);
    Entity* getEntity();
    Vector2& getVelocity();
    void setVelocity(const Vector2& velocity);
    float getSpeed() const;
    void setSpeed(float speed);
    float getMaxSpeed() const;
    void setMaxSpeed(float maxSpeed);
    float getAcceleration() const;
    void setAcceleration(float acceleration);
    bool getSkipNextMove() const;
    void setSkipNextMove(bool skip);

protected:
    Entity* m_entity;
    Vector2 m_velocity;
    float m_speed;
    float m_maxSpeed;
    float m_acceleration;
    bool m_skipNextMove;
};
