/*
 * Turns two end points into a flying segment stored as a midpoint and a half vector. launch()
 * derives both, picks the flight direction and enters the world; from then on the controller moves
 * the midpoint and logic() rebuilds the ends that renderOverlay() draws. Both end points must be
 * added before launch().
 */
#include "game/entities/GeometricLine.h"

#include "engine/render/Renderer.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/MoveAndSpinController.h"
#include "game/entities/Health.h"

namespace {

const float kHalfPi = 1.5707964f;

}

GeometricLine::GeometricLine()
    : m_red(255), m_green(255), m_blue(255), m_width(2.0f), m_spinStep(0.1f), m_angle(kHalfPi),
      m_spinning(false), m_ends(), m_half()
{
}

GeometricLine::~GeometricLine()
{
    m_ends.clear();
}

void GeometricLine::addEndPoint(const Vector2& point)
{
    if (m_ends.size() < 2) {
        m_ends.push_back(point);
    }
}

void GeometricLine::launch(int mode, bool keepAngle)
{
    if (!keepAngle) {
        m_angle = -m_angle;
    }
    // For ends (10,0) and (0,0) the half vector is (5,0), the radius 5 and the midpoint (5,0).
    m_half = (m_ends[0] - m_ends[1]) * 0.5f;
    setCollisionRadius(m_half.length());
    setPosition(m_ends[0] - m_half);

    Vector2 direction = m_half;
    switch (mode) {
    case 0:
        direction.rotate(m_angle);
        addDot(m_half);
        addDot(m_half * -1.0f);
        break;
    case 2:
        direction.rotate(m_angle);
        m_spinning = true;
        break;
    case 1:
        addDot(m_half);
        addDot(m_half * -1.0f);
        break;
    default:
        break;
    }
    // The half vector's length depends on the edge, so without this step longer edges would get a
    // larger velocity.
    direction.normalize();

    Controller* controller = new MoveAndSpinController;
    controller->setVelocity(direction);
    setController(controller);

    EntityManager::getInstance()->add(this, 0);
    CollisionManager::getInstance()->add(this, "PlayerShot");

    Health* record = new Health;
    record->setOwner(this);
    // With damage 0 an enemy that is touched still reacts but loses no health.
    record->setHealth(-1.0f);
    record->setDamage(0.0f);
    delete m_health;
    m_health = record;
}

void GeometricLine::logic(float)
{
    if (m_spinning) {
        // The turn is a fixed 0.1 radians per call, independent of dt.
        m_half.rotate(m_spinStep);
    }
    m_ends[0] = m_position - m_half;
    m_ends[1] = m_position + m_half;
}

void GeometricLine::renderOverlay()
{
    Renderer::getInstance()->drawLines(m_ends, m_width, m_red, m_green, m_blue);
}

void GeometricLine::onCollision(Entity*, const Vector2&, const Vector2&, bool)
{
}

void GeometricLine::setWidth(float width)
{
    m_width = width;
}

void GeometricLine::setColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    m_red = red;
    m_green = green;
    m_blue = blue;
}

const std::deque<Vector2>& GeometricLine::getEnds() const
{
    return m_ends;
}
