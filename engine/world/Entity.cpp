/*
 * Joins a position, a drawable and a controller into one object with a per-frame step and a draw
 * call, while subclasses add behaviour by overriding the empty hooks. Contact tests read the
 * centre, radius and previous position. The centre depends on the size that setRenderable()
 * cached.
 */
#include "engine/world/Entity.h"

#include "engine/render/Renderable.h"
#include "engine/world/Controller.h"
#include "game/level/Level.h"

Entity::Entity()
    : m_health(nullptr),
      m_controller(nullptr),
      m_previousPosition(),
      m_renderable(nullptr),
      m_position(),
      m_center(),
      m_collisionRadius(0.0f),
      m_width(0),
      m_height(0),
      m_alive(true),
      m_dots()
{
}

Entity::~Entity()
{
    delete m_controller;
    m_controller = nullptr;
    delete m_renderable;
    m_renderable = nullptr;
}

void Entity::update(float dt)
{
    m_position.y += Level::m_scrollSpeed * dt;
    // Saved after the scroll is added, because PolygonContactGroup takes the step from previous to
    // current position as the movement. With a scroll speed of 60 and dt 0.5, y goes from 100 to
    // 130; if the controller then sets 125, the movement is -5.
    m_previousPosition = m_position;
    if (m_controller) {
        m_controller->update(dt);
    }
    logic(dt);
}

Vector2& Entity::getCenter()
{
    // Works from the cached size, not getWidth(). At x 10, a width of 33 puts the centre at 26.5.
    m_center = m_position + Vector2(m_width * 0.5f, m_height * 0.5f);
    return m_center;
}

void Entity::setAlive(bool alive)
{
    m_alive = alive;
}

bool Entity::isPlayer()
{
    return false;
}

void Entity::init()
{
}

void Entity::addToWorld()
{
}

void Entity::logic(float)
{
}

void Entity::renderOverlay()
{
}

void Entity::onCollision(Entity*, const Vector2&, const Vector2&, bool)
{
}

float Entity::getX() const
{
    return m_position.x;
}

float Entity::getY() const
{
    return m_position.y;
}

void Entity::setX(float x)
{
    m_position.x = x;
}

void Entity::setY(float y)
{
    m_position.y = y;
}

void Entity::setPosition(const Vector2& position)
{
    m_position = position;
}

void Entity::setPreviousPosition(const Vector2& position)
{
    m_previousPosition = position;
}

void Entity::setCollisionRadius(float radius)
{
    m_collisionRadius = radius;
}

unsigned Entity::getWidth() const
{
    return m_renderable ? static_cast<unsigned>(m_renderable->getWidth()) : m_width;
}

unsigned Entity::getHeight() const
{
    return m_renderable ? static_cast<unsigned>(m_renderable->getHeight()) : m_height;
}

Health* Entity::getHealth()
{
    return m_health;
}

Controller* Entity::getController()
{
    return m_controller;
}

void Entity::setController(Controller* controller)
{
    // The caller must keep or delete the replaced controller, since the destructor deletes just
    // the one attached at that time.
    m_controller = controller;
    if (controller) {
        controller->setEntity(this);
    }
}

void Entity::setRenderable(orv::Renderable* renderable)
{
    m_renderable = renderable;
    if (renderable) {
        m_width = static_cast<unsigned>(renderable->getWidth());
        m_height = static_cast<unsigned>(renderable->getHeight());
    } else {
        m_width = 0;
        m_height = 0;
    }
}

void Entity::render()
{
    if (m_renderable) {
        m_renderable->render(m_position.x, m_position.y);
    }
    renderOverlay();
}

void Entity::addDot(const Vector2& dot)
{
    m_dots.push_back(dot);
}

void Entity::addDot(float x, float y)
{
    m_dots.push_back(Vector2(x, y));
}
