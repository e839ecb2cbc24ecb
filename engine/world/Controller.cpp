/*
 * Holds the motion values a derived controller can use and gives the optional hooks empty bodies,
 * so a subclass must supply only update(). Setters store what they get, and nothing here keeps the
 * speed within the maximum. The entity pointer is null until setEntity(), which
 * Entity::setController() calls.
 */
#include "engine/world/Controller.h"

Controller::Controller()
    : m_entity(nullptr),
      m_velocity(),
      m_speed(0.0f),
      m_maxSpeed(0.0f),
      m_acceleration(0.0f),
      m_skipNextMove(false)
{
}

Controller::~Controller() = default;

void Controller::init()
{
}

void Controller::resume()
{
}

void Controller::onCollision(Entity*, const Vector2&, const Vector2&, bool)
{
}

void Controller::setEntity(Entity* entity)
{
    m_entity = entity;
}

Entity* Controller::getEntity()
{
    return m_entity;
}

// Refers to the member itself, so callers can change the velocity in place.
Vector2& Controller::getVelocity()
{
    return m_velocity;
}

void Controller::setVelocity(const Vector2& velocity)
{
    m_velocity = velocity;
}

float Controller::getSpeed() const
{
    return m_speed;
}

void Controller::setSpeed(float speed)
{
    m_speed = speed;
}

float Controller::getMaxSpeed() const
{
    return m_maxSpeed;
}

void Controller::setMaxSpeed(float maxSpeed)
{
    m_maxSpeed = maxSpeed;
}

float Controller::getAcceleration() const
{
    return m_acceleration;
}

void Controller::setAcceleration(float acceleration)
{
    m_acceleration = acceleration;
}

bool Controller::getSkipNextMove() const
{
    return m_skipNextMove;
}

void Controller::setSkipNextMove(bool skip)
{
    m_skipNextMove = skip;
}
