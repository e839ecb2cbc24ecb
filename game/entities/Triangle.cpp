/*
 * Builds a player's shot entirely in init: sprite, controller, world entry and health record.
 * setRotation and setSize only store values, so they must be called before init to have an effect.
 * init enters the group "PlayerShot" itself, whereas the inherited addToWorld would use
 * "EnemyShot".
 */
#include "game/entities/Triangle.h"

#include <cmath>
#include <string>

#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Sprite.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/MoveUpController.h"
#include "game/entities/Health.h"

Triangle::Triangle() : m_rotation(0.0f), m_size(0.0f), m_sprite(nullptr)
{
}

Triangle::~Triangle() = default;

void Triangle::init()
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("Triangle");
    const float velocity = NumberReader::real(set, "Velocity");
    const float acceleration = NumberReader::real(set, "Acceleration");

    m_sprite = new orv::Sprite("Triangle.png");
    m_sprite->setWidth(m_size);
    m_sprite->setHeight(m_size);
    // The root of twice the squared leg is the hypotenuse: legs of 30 give a radius of about 42.4.
    setCollisionRadius(std::sqrt(2.0f * m_size * m_size));
    // The picture's right angle sits at its top-left corner with the legs along the top and left
    // edges; the sprite turns clockwise for a positive angle, the shape's rotation the other way.
    m_sprite->setRotation(-m_rotation, true);
    setRenderable(m_sprite);

    Controller* controller = new MoveUpController;
    setController(controller);
    controller->setAcceleration(acceleration);
    // Screen y grows downwards, so the negated velocity points up.
    controller->setVelocity(Vector2(0.0f, -velocity));

    EntityManager::getInstance()->add(this, 0);
    CollisionManager::getInstance()->add(this, "PlayerShot");

    Health* record = new Health;
    record->setOwner(this);
    // Frees the record made by the Shot constructor; the Shot destructor later frees this
    // replacement.
    delete m_health;
    m_health = record;
    m_health->setDamage(NumberReader::real(set, "DamageInflict"));
    m_health->setHealth(-1.0f);
}

// Overrides the version in Shot, which would pass the contact on to the controller.
void Triangle::onCollision(Entity*, const Vector2&, const Vector2&, bool)
{
}

void Triangle::setRotation(float radians)
{
    m_rotation = radians;
}

void Triangle::setSize(float size)
{
    m_size = size;
}
