#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace orv {
class Renderable;
}
class Controller;
class Health;

// The base of every object in the world: a rectangle with a drawable, a collision circle or
// outline, an alive flag and a per-frame update driven by its current controller.
class Entity {
public:
    Entity();
    // Deletes the controller, then the renderable; the health record is left to its maker.
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Drifts down with the level, saves the previous position, runs the controller, then logic.
    virtual void update(float dt);
    // The top-left corner plus half the cached size; rewrites the cache and returns it.
    virtual Vector2& getCenter();
    virtual void setAlive(bool alive);
    virtual bool isPlayer();
    virtual void init();
    virtual void addToWorld();
    virtual void logic(float dt);
    virtual void renderOverlay();
    // other is null for a wall tile; point and axis are valid only during the call.
    virtual void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce);

    float getX() const;
    float getY() const;
    void setX(float x);
    void setY(float y);
    Vector2& getPosition();
    void setPosition(const Vector2& position);
    Vector2& getPreviousPosition();
    void setPreviousPosition(const Vector2& position);
    float getCollisionRadius() const;
    void setCollisionRadius(float radius);
    // The current renderable's size when one is set, else the cached size.
    unsigned getWidth() const;
    unsigned getHeight() const;
    bool isAlive() const;
    Health* getHealth();
    Controller* getController();
    // Attaches the controller without deleting or notifying the one it replaces.
    void setController(Controller* controller);
    // Stores the renderable and caches its size; the replaced one is not deleted.
    void setRenderable(orv::Renderable* renderable);
    // Draws the renderable at the top-left corner, then the overlay.
    void render();
    std::vector<Vector2>& getDots();
    // Appends one outline point, relative to the centre.
    void addDot(const Vector2& dot);
    void addDot(float x, float y);

protected:
    Health* m_health;
    Controller* m_controller;
    Vector2 m_previousPosition;
    orv::Renderable* m_renderable;
    Vector2 m_position;
    Vector2 m_center;
    float m_collisionRadius;
    unsigned m_width;
    unsigned m_height;
    bool m_alive;
    std::vector<Vector2> m_dots;
};

// The getters the collision tests call for every pair.
inline Vector2& Entity::getPosition()
{
    return m_position;
}

inline Vector2& Entity::getPreviousPosition()
{
    return m_previousPosition;
}

inline float Entity::getCollisionRadius() const
{
    return m_collisionRadius;
}

inline bool Entity::isAlive() const
{
    return m_alive;
}

inline std::vector<Vector2>& Entity::getDots()
{
    return m_dots;
}
