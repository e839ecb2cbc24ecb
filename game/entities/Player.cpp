/*
 * Builds the ship from the "player" property set and runs its reactions. init needs the controller
 * already set, since the frame pickers and the wall code take it from there. Each frame logic may
 * puff smoke according to lost health, while onCollision sends walls to pushOutOfWall, which
 * changes the controller's velocity, and entities to hitBy, behind a timer. Chain parts that point
 * at the ship register through link, so that the destructor can make them drop it.
 */
#include "game/entities/Player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/app/Timer.h"
#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Animation.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/PlayerController.h"
#include "game/entities/Health.h"
#include "game/entities/ParticleSystem.h"
#include "game/entities/PlayerCannonPlayer.h"
#include "game/entities/PlayerChain.h"
#include "game/entities/PlayerShipPlayer.h"
#include "game/entities/PlayerTrailerHealthParticleSystem.h"

namespace {

const float HalfPi = 1.5707964f;

}

Player::Player()
    : m_playerController(nullptr), m_cannonAnimation(nullptr), m_maxHealth(0.0f),
      m_hitTimer(nullptr), m_smokeTimer(nullptr), m_smokeEmitter(nullptr), m_shipPlayer(nullptr),
      m_cannonPlayer(nullptr)
{
}

Player::~Player()
{
    // forgetPlayer clears the part's pointers without calling unlink, so the list does not change
    // under this loop. A part registered twice is told twice, and the second call finds nothing
    // left to clear.
    for (PlayerChain* chain : m_linked) {
        chain->forgetPlayer(this);
    }
    delete m_health;
    m_health = nullptr;
    delete m_cannonAnimation;
    delete m_shipPlayer;
    delete m_cannonPlayer;
    delete m_hitTimer;
    delete m_smokeTimer;
    delete m_smokeEmitter;
}

bool Player::isPlayer()
{
    return true;
}

void Player::init()
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("player");
    setCollisionRadius(NumberReader::real(set, "CollisionRadius"));
    setX(NumberReader::real(set, "StartX"));
    setY(NumberReader::real(set, "StartY"));

    m_hitTimer = new Timer();
    m_smokeTimer = new Timer();

    Health* record = new Health();
    record->setOwner(this);
    m_health = record;
    if (getController()) {
        getController()->init();
    }
    // Read after the controller's init, so the health left by that step counts as full when the
    // smoke is worked out.
    m_maxHealth = record->getHealth();
    // Null when the controller is of another type; wall contacts then have no effect.
    m_playerController = dynamic_cast<PlayerController*>(getController());

    m_shipPlayer = new orv::PlayerShipPlayer(getController());
    setRenderable(new orv::Animation(set.getValue("Image"), 55, 55, m_shipPlayer));
    m_cannonPlayer = new orv::PlayerCannonPlayer(getController());
    m_cannonAnimation = new orv::Animation("cannon.png", 71, 17, m_cannonPlayer);

    m_smokeEmitter = new PlayerTrailerHealthParticleSystem();
    m_smokeEmitter->setSpeedRange(30);
    m_smokeEmitter->setMinSpeed(25);
    m_smokeEmitter->setSpreadX(3);
    m_smokeEmitter->setSpreadY(10);
}

void Player::addToWorld()
{
    EntityManager::getInstance()->add(this, 255);
    EntityManager::getInstance()->setPlayer(this);
    CollisionManager::getInstance()->add(this, "Player");
}

void Player::logic(float)
{
    // The timers exist only from init on, so a ship that has not been set up does nothing here.
    if (!m_smokeTimer || m_smokeTimer->getElapsedSeconds() <= 0.5) {
        return;
    }
    m_smokeEmitter->setCount(
        PlayerTrailerHealthParticleSystem::smokeCount(m_maxHealth, getHealth()->getHealth()));
    // A whole number of radians, as the burst point only needs to wander around the hull.
    const float angle = static_cast<float>(std::rand() % 628);
    const float radius = static_cast<float>(getHeight() / 2);
    const Vector2 centre = getCenter();
    m_smokeEmitter->setX(centre.getX() + radius * std::cos(angle));
    m_smokeEmitter->setY(centre.getY() + radius * std::sin(angle));
    m_smokeEmitter->emit();
    m_smokeTimer->reset();
}

void Player::renderOverlay()
{
    if (m_cannonAnimation) {
        m_cannonAnimation->render(getX() - 9.0f, getY() + 20.0f);
    }
}

void Player::onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool)
{
    if (!other) {
        pushOutOfWall(point, axis);
        return;
    }
    // Contacts within a second of the last accepted one are dropped whole, spray included. The
    // timer starts in init, so the ship also takes no hit in its first second.
    if (m_hitTimer && m_hitTimer->getElapsedSeconds() > 1.0) {
        hitBy(other);
        m_hitTimer->reset();
    }
}

void Player::pushOutOfWall(const Vector2& point, const Vector2& axis)
{
    if (!m_playerController) {
        return;
    }
    const Vector2 centre = getCenter();
    // A contact at the centre has no wall direction: it cannot crush and pushes nowhere.
    if (axis.length() > 0.0f) {
        // Near 0 when the wall stands at a right angle to the vertical, so only walls within 0.1
        // radian (about 6 degrees) of horizontal can crush.
        const float a = axis.angle(Vector2(0.0f, 1.0f)) - HalfPi;
        // The ship's top edge has to be below this line, with the contact above its centre. With a
        // bottom bound of 600 and a height of 55 the line is 544, so a ship at y 545 is caught.
        const int crushLine =
            m_playerController->getBottomBound() - static_cast<int>(getHeight()) - 1;
        if (a > -0.1f && a < 0.1f && point.getY() < centre.getY() &&
            getY() > static_cast<float>(crushLine)) {
            setAlive(false);
        }
    }
    // Points from the contact to the centre and grows with the overlap: radius 20, distance 15 and
    // push velocity 10 give a length of 50. At distance 0 there is no direction and the push stays
    // zero.
    Vector2 push = centre - point;
    const float distance = push.length();
    if (distance > 0.0f) {
        push.setLength(m_playerController->getPushVelocity() * (getCollisionRadius() - distance));
    }
    const Vector2 velocity = m_playerController->getVelocity();
    // Averaging with the current velocity turns the ship away over several contacts instead of at
    // once; with a zero push it halves the speed.
    m_playerController->setVelocity((velocity + push) * 0.5f);
}

void Player::hitBy(Entity* other)
{
    ParticleSystem spray;
    spray.setSpeedRange(10);
    spray.setMinSpeed(5);
    spray.setCount(100);
    spray.setSpreadX(5);
    spray.setSpreadY(5);
    const Vector2 centre = getCenter();
    spray.setX(centre.getX());
    spray.setY(centre.getY());
    spray.emit();

    // An entity without a health record causes the spray but no damage.
    if (other->getHealth()) {
        getHealth()->takeDamage(other->getHealth()->getDamage());
    }
}

// Duplicates are kept on purpose of the count: a trailer can register once as a chain link and
// once through setPlayer, and each unlink takes back one entry.
void Player::link(PlayerChain* chain)
{
    m_linked.push_back(chain);
}

void Player::unlink(PlayerChain* chain)
{
    const auto found = std::find(m_linked.begin(), m_linked.end(), chain);
    if (found != m_linked.end()) {
        m_linked.erase(found);
    }
}
