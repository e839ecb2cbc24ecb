/*
 * Turns key events into movement and firing for the ship. The key handlers keep the summed arrow
 * input and the fire request, and pass twist, mode and cancel on to the weapon; update then moves,
 * applies the bounds, tries to fire and advances the weapon, in that order. A successful shot
 * freezes the ship, and left and right twist the weapon until the fire key is released or the
 * weapon is cancelled. init needs the entity to be set, since it fills the health record.
 */
#include "game/controllers/PlayerController.h"

#include <cmath>
#include <string>

#include "engine/app/KeyboardManager.h"
#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/world/Entity.h"
#include "game/entities/Health.h"
#include "game/weapon/DoubleLineShooter.h"

namespace {

// Indexed by key code minus KeyLeft, which relies on the codes running left, up, right, down
// without gaps. Up is negative y.
const Vector2 ArrowDirections[4] = {Vector2(-1.0f, 0.0f), Vector2(0.0f, -1.0f),
                                    Vector2(1.0f, 0.0f), Vector2(0.0f, 1.0f)};

}

PlayerController::PlayerController()
    : m_moved(false), m_fireRequested(false), m_frozen(false), m_input(0.0f, 0.0f),
      m_pushVelocity(0.0f), m_retardation(0.0f), m_weapon(nullptr), m_rightBound(0),
      m_bottomBound(0), m_leftBound(0), m_topBound(0), m_held{false, false, false, false}
{
    KeyboardManager::getInstance()->addListener(static_cast<orv::KeyboardListener*>(this));
    setVelocity(Vector2(0.0f, 0.0f));
    // These limits hold only until init replaces them with the values of the property set.
    setAcceleration(10.0f);
    setMaxSpeed(30.0f);
}

PlayerController::~PlayerController()
{
    // Pairs with the constructor, so that the manager does not call a destroyed controller.
    KeyboardManager::getInstance()->removeListener(static_cast<orv::KeyboardListener*>(this));
    delete m_weapon;
}

void PlayerController::init()
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("player");
    setMaxSpeed(NumberReader::real(set, "MaxVelocity"));
    setAcceleration(NumberReader::real(set, "Acceleration"));
    m_pushVelocity = NumberReader::real(set, "PushVelocity");
    m_rightBound = NumberReader::coordinate(set, "rightBound");
    m_bottomBound = NumberReader::coordinate(set, "bottomBound");
    m_leftBound = NumberReader::coordinate(set, "leftBound");
    m_topBound = NumberReader::coordinate(set, "topBound");
    // The fraction is cut off, so 2.9 acts as 2.
    m_retardation = std::trunc(NumberReader::real(set, "Retardation"));

    // A second init replaces the weapon of the first; on the first one the pointer is null and the
    // delete does nothing.
    delete m_weapon;
    m_weapon = new DoubleLineShooter();
    m_weapon->init();

    const float damage = NumberReader::real(set, "Damage");
    const float health = NumberReader::real(set, "Health");
    Health* record = getEntity()->getHealth();
    record->setDamage(damage);
    record->setHealth(health);
}

void PlayerController::update(float dt)
{
    if (!m_frozen) {
        move(dt);
    }
    // Runs for a frozen ship too, and before tryFire, because passing the bottom bound drops the
    // fire request.
    keepInBounds();
    tryFire();
    if (m_weapon) {
        m_weapon->update(dt);
    }
}

void PlayerController::move(float dt)
{
    // Scaling to unit length keeps diagonals from accelerating faster: (1, 1) becomes about (0.71,
    // 0.71). Opposite arrows cancel out and leave no direction to scale.
    Vector2 direction = m_input;
    if (direction.length() > 0.0f) {
        direction.setLength(1.0f);
    }
    Vector2 velocity = getVelocity() + direction * getAcceleration() * dt;
    // Retardation works on the length alone, whether or not an arrow is held: length 5, dt 0.1 and
    // retardation 20 leave 3.
    float speed = velocity.length() - dt * m_retardation;
    if (speed > getMaxSpeed()) {
        speed = getMaxSpeed();
    }
    velocity.setLength(speed);
    setVelocity(velocity);
    setSpeed(speed);

    Entity* ship = getEntity();
    ship->setPosition(ship->getPosition() + velocity);
}

void PlayerController::keepInBounds()
{
    Entity* ship = getEntity();
    // The bounds are tested on whole pixels, read once before the first clamp.
    const int ix = NumberReader::truncate(ship->getX());
    const int iy = NumberReader::truncate(ship->getY());
    const int width = static_cast<int>(ship->getWidth());
    const int height = static_cast<int>(ship->getHeight());
    if (ix < m_leftBound) {
        ship->setX(static_cast<float>(m_leftBound));
    }
    if (iy < m_topBound) {
        ship->setY(static_cast<float>(m_topBound));
    }
    if (ix > m_rightBound - width) {
        ship->setX(static_cast<float>(m_rightBound - width));
    }
    if (iy > m_bottomBound - height) {
        // Only the bottom edge ends firing and lifts the freeze; the other three just put the ship
        // back.
        cancelWeapon();
        ship->setY(static_cast<float>(m_bottomBound - height));
    }
}

void PlayerController::tryFire()
{
    // The request stays waiting while the ship does 0.1 or more, so holding the fire key shoots
    // once the ship has slowed down.
    if (!m_fireRequested || !m_weapon || static_cast<double>(getSpeed()) >= 0.1) {
        return;
    }
    // A refusal by the weapon leaves the request set, and the next update tries again.
    if (m_weapon->tryFire(getEntity()->getCenter())) {
        m_fireRequested = false;
        m_frozen = true;
    }
}

void PlayerController::press(int arrow, const Vector2& direction)
{
    // Repeated key-down events for a held arrow must not add its direction twice, or one release
    // could not take it back.
    if (!m_held[arrow]) {
        m_held[arrow] = true;
        m_input = m_input + direction;
    }
}

void PlayerController::release(int arrow, const Vector2& direction)
{
    if (m_held[arrow]) {
        m_held[arrow] = false;
        m_input = m_input - direction;
    }
}

void PlayerController::keyDown(int virtualKey)
{
    m_moved = false;
    switch (virtualKey) {
    case KeyLeft:
    case KeyRight: {
        const bool left = virtualKey == KeyLeft;
        // m_moved stays false for a frozen ship, so twisting does not reach the cancelWeapon call
        // at the end.
        if (m_frozen) {
            if (m_weapon) {
                m_weapon->twist(left);
            }
        } else {
            m_moved = true;
        }
        // The arrow is recorded even while frozen, so the ship sets off that way if it is still
        // held when the freeze ends.
        const int arrow = virtualKey - KeyLeft;
        press(arrow, ArrowDirections[arrow]);
        break;
    }
    case KeyUp:
    case KeyDown: {
        const int arrow = virtualKey - KeyLeft;
        press(arrow, ArrowDirections[arrow]);
        m_moved = true;
        break;
    }
    case KeyFire:
        m_fireRequested = true;
        break;
    case KeyMode:
        if (m_weapon) {
            m_weapon->toggleMode();
        }
        break;
    default:
        break;
    }
    // Steering takes priority over firing: it drops a waiting request, and up or down also ends a
    // freeze.
    if (m_moved) {
        cancelWeapon();
    }
}

void PlayerController::keyUp(int virtualKey)
{
    switch (virtualKey) {
    case KeyLeft:
    case KeyUp:
    case KeyRight:
    case KeyDown: {
        const int arrow = virtualKey - KeyLeft;
        release(arrow, ArrowDirections[arrow]);
        break;
    }
    case KeyFire:
        // The weapon is cancelled before m_frozen is cleared, since the flag tells whether it was
        // firing.
        if (m_frozen && m_weapon) {
            m_weapon->cancel();
        }
        m_frozen = false;
        m_fireRequested = false;
        break;
    case FocusRegained:
        // The sum and the held flags are cleared together; with a flag left set, a later release
        // would subtract a direction that is no longer in the sum.
        m_input = Vector2(0.0f, 0.0f);
        for (bool& held : m_held) {
            held = false;
        }
        break;
    default:
        break;
    }
}

void PlayerController::cancelWeapon()
{
    if ((m_frozen || m_fireRequested) && m_weapon) {
        m_weapon->cancel();
    }
    m_frozen = false;
    m_fireRequested = false;
}

// The weapon stays owned by this controller, and the pointer ends with the next init or setWeapon.
DoubleLineShooter* PlayerController::getWeapon()
{
    return m_weapon;
}

// Takes ownership and initialises the new weapon. Null leaves the ship unarmed, which update and
// the key handlers allow for.
void PlayerController::setWeapon(DoubleLineShooter* weapon)
{
    delete m_weapon;
    m_weapon = weapon;
    if (m_weapon) {
        m_weapon->init();
    }
}

float PlayerController::getPushVelocity()
{
    return m_pushVelocity;
}

int PlayerController::getBottomBound()
{
    return m_bottomBound;
}
