/*
 * Fires pairs of lines from two cannons beside the ship and turns the closed figures they draw
 * into a triangle or a set of flying edges. tryFire() and twist() first ask the TwistMeter, which
 * init() creates, so nothing fires before init(). update() has each line look for a polygon, alone
 * and then together with the other, and makeShape() picks the figure by the number of corners. The
 * shooter and its current lines point at each other, so letting a line go means cutting both
 * links.
 */
#include "game/weapon/DoubleLineShooter.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundCache.h"
#include "engine/world/Controller.h"
#include "game/entities/GeometricLine.h"
#include "game/entities/Health.h"
#include "game/entities/LineShot.h"
#include "game/entities/Triangle.h"
#include "game/weapon/TwistMeter.h"

namespace {

const float QuarterPi = 0.7853982f;
// The square root of one half: (0.7071, 0.7071) has length 1, so diagonal and horizontal shots
// start with directions of the same length.
const float RootHalf = 0.70710677f;

PropertySet& setNamed(const std::string& name)
{
    return *PropertySetManager::getInstance()->getPropertySet(name);
}

Sound* soundOf(const std::string& setName, const std::string& key)
{
    return SoundCache::getInstance()->getSound(setNamed(setName).getValue(key));
}

void playOnce(Sound* sound)
{
    if (sound) {
        sound->play(false);
    }
}

// Both components differ by less than 2 pixels.
bool matches(const Vector2& a, const Vector2& b)
{
    return std::fabs(a.x - b.x) < 2.0f && std::fabs(a.y - b.y) < 2.0f;
}

Vector2 turned(Vector2 v, float radians)
{
    v.rotate(radians);
    return v;
}

// Whether the turn at b, from a-b to b-c, is clockwise on the screen (y down): the cross
// product of the two edges is positive. Collinear edges are no clockwise turn.
bool runsClockwise(const Vector2& a, const Vector2& b, const Vector2& c)
{
    // Example: (0, 0), (10, 0), (10, 10) gives 10 * 10 - 0 * 0 = 100, a clockwise turn.
    const Vector2 first = b - a;
    const Vector2 second = c - b;
    return first.x * second.y - first.y * second.x > 0.0f;
}

struct RightAngle {
    Vector2 corner;
    Vector2 leg;
};

// The corner of the right angle and one of its legs, the other leg being this one turned by a
// quarter clockwise; a zero leg when the corners hold no right angle between equal legs.
RightAngle findRightAngle(const Vector2& p0, const Vector2& p1, const Vector2& p2)
{
    // Two equal legs at a right angle are quarter turns of each other. Each pair of edges shares
    // one corner (a and b share p1, a and c p0, b and c p2), and the sign that matches tells which
    // leg comes first clockwise. The tolerance in matches() lets slightly crooked corners pass.
    const Vector2 a = p0 - p1;
    const Vector2 b = p1 - p2;
    const Vector2 c = p2 - p0;
    const Vector2 zero(0.0f, 0.0f);
    if (matches(a.perpendicular(), b)) {
        return {p1, p0 - p1};
    }
    if (matches(a.perpendicular(), zero - b)) {
        return {p1, p2 - p1};
    }
    if (matches(a.perpendicular(), c)) {
        return {p0, p1 - p0};
    }
    if (matches(a.perpendicular(), zero - c)) {
        return {p0, p2 - p0};
    }
    if (matches(b.perpendicular(), c)) {
        return {p2, p1 - p2};
    }
    if (matches(b.perpendicular(), zero - c)) {
        return {p2, p0 - p2};
    }
    return {p0, zero};
}

// Indexed by the corner count minus 4, in step with the sounds in makePolygon().
const char* const PolygonSets[3] = {"Square", "Pentagon", "Hexagon"};

}

DoubleLineShooter::DoubleLineShooter()
    : m_shipCentre(0.0f, 0.0f), m_fireSound(nullptr), m_moveCannonsSound(nullptr),
      m_triangleSound(nullptr), m_squareSound(nullptr), m_pentagonSound(nullptr),
      m_hexagonSound(nullptr), m_horizontalMode(false), m_left(nullptr), m_right(nullptr),
      m_twistMeter(nullptr), m_leftActive(false), m_rightActive(false), m_minLength(0.0f),
      m_pitchY(0.0f), m_pitchX(0.0f)
{
}

// Does not delete the lines; it cuts their link back, so that neither is left pointing at a
// shooter that is gone.
DoubleLineShooter::~DoubleLineShooter()
{
    if (m_left) {
        m_left->clearOwner();
    }
    if (m_right) {
        m_right->clearOwner();
    }
    delete m_twistMeter;
}

void DoubleLineShooter::init()
{
    m_moveCannonsSound = soundOf("doubleLineShooter", "SoundMoveCanons");
    m_fireSound = soundOf("lineShot", "SoundFire");
    m_triangleSound = soundOf("Triangle", "Sound");
    m_minLength = NumberReader::real(setNamed("Triangle"), "MinLength");
    m_squareSound = soundOf("Square", "Sound");
    m_pentagonSound = soundOf("Pentagon", "Sound");
    m_hexagonSound = soundOf("Hexagon", "Sound");

    // Lets init() run again without leaking the earlier meter; deleting null does nothing.
    delete m_twistMeter;
    m_twistMeter = new TwistMeter();
    m_twistMeter->init(this);

    const PropertySet set = setNamed("doubleLineShooter");
    m_pitchY = NumberReader::real(set, "pitchY");
    m_pitchX = NumberReader::real(set, "pitchX");
}

bool DoubleLineShooter::tryFire(const Vector2& shipCentre)
{
    m_shipCentre = shipCentre;
    if (!m_twistMeter || !m_twistMeter->tryFire()) {
        return false;
    }
    fire();
    return true;
}

// Starts a new pair. The lines of the last volley are released first, so twist(), cancel() and
// update() no longer reach them.
void DoubleLineShooter::fire()
{
    if (m_left) {
        m_left->clearOwner();
    }
    if (m_right) {
        m_right->clearOwner();
    }
    m_left = nullptr;
    m_right = nullptr;

    Vector2 leftDirection(-RootHalf, -RootHalf);
    Vector2 rightDirection(RootHalf, -RootHalf);
    if (m_horizontalMode) {
        leftDirection = Vector2(-1.0f, 0.0f);
        rightDirection = Vector2(1.0f, 0.0f);
    }
    // With the centre at (500, 600), m_pitchX 20 and m_pitchY -10, the lines start at (480, 590)
    // and (520, 590).
    const float y = m_shipCentre.y + m_pitchY;
    m_leftActive = true;
    m_left = launchLine(Vector2(m_shipCentre.x - m_pitchX, y), leftDirection);
    m_rightActive = true;
    m_right = launchLine(Vector2(m_shipCentre.x + m_pitchX, y), rightDirection);
    playOnce(m_fireSound);
}

// The previous position is the ship centre, so the first frame's wall sweep covers the way out
// to the cannon.
LineShot* DoubleLineShooter::launchLine(const Vector2& position, const Vector2& direction)
{
    LineShot* line = new LineShot();
    line->setOwner(this);
    line->setPosition(position);
    line->setPreviousPosition(m_shipCentre);
    line->init();
    line->getController()->setVelocity(direction);
    return line;
}

// Makes the current lines shrink but keeps pointing at them until detachLine() or the next fire()
// lets them go.
void DoubleLineShooter::cancel()
{
    if (m_twistMeter) {
        m_twistMeter->release();
    }
    if (m_left) {
        m_left->startShrinking();
    }
    if (m_right) {
        m_right->startShrinking();
    }
}

// Turns both lines by 45 degrees the same way, with a negative angle for left. When the meter
// refuses, neither line turns.
void DoubleLineShooter::twist(bool left)
{
    if (!m_twistMeter || !m_twistMeter->tryTwist()) {
        return;
    }
    const float angle = left ? -QuarterPi : QuarterPi;
    if (m_left && m_leftActive) {
        m_left->twist(angle);
    }
    if (m_right && m_rightActive) {
        m_right->twist(angle);
    }
}

void DoubleLineShooter::toggleMode()
{
    m_horizontalMode = !m_horizontalMode;
    playOnce(m_moveCannonsSound);
}

bool DoubleLineShooter::isHorizontalMode() const
{
    return m_horizontalMode;
}

TwistMeter* DoubleLineShooter::getTwistMeter() const
{
    return m_twistMeter;
}

void DoubleLineShooter::detachLine(LineShot* line)
{
    // Needed because null would equal an empty m_left or m_right, and clearOwner() would then be
    // called through null.
    if (line == nullptr) {
        return;
    }
    if (line == m_left) {
        m_leftActive = false;
        m_left->clearOwner();
        m_left = nullptr;
    }
    if (line == m_right) {
        m_rightActive = false;
        m_right->clearOwner();
        m_right = nullptr;
    }
}

void DoubleLineShooter::update(float dt)
{
    if (m_twistMeter) {
        m_twistMeter->update(dt);
    }
    bool leftFormed = false;
    bool rightFormed = false;
    std::vector<Vector2> corners;
    if (m_left) {
        m_left->findPolygon(nullptr, corners);
        leftFormed = makeShape(corners);
    }
    if (m_right) {
        corners.clear();
        m_right->findPolygon(nullptr, corners);
        rightFormed = makeShape(corners);
    }
    // The pair is tried just when neither line made a figure alone; both flags then share one
    // result, so both lines are used up together.
    if (m_left && m_right && !leftFormed && !rightFormed) {
        corners.clear();
        m_right->findPolygon(m_left, corners);
        leftFormed = rightFormed = makeShape(corners);
    }
    if (rightFormed) {
        letGo(m_right);
    }
    if (leftFormed) {
        letGo(m_left);
    }
}

void DoubleLineShooter::letGo(LineShot* line)
{
    if (line) {
        line->startShrinking();
        detachLine(line);
    }
}

// Turns 3 to 6 corners into a figure; other counts, including none, give false and update() keeps
// the lines.
bool DoubleLineShooter::makeShape(std::vector<Vector2>& corners)
{
    switch (corners.size()) {
    case 3:
        return makeTriangle(corners);
    case 4:
        return makePolygon(corners, 0);
    case 5:
        return makePolygon(corners, 1);
    case 6:
        return makePolygon(corners, 2);
    default:
        return false;
    }
}

bool DoubleLineShooter::makeTriangle(std::vector<Vector2>& corners)
{
    const RightAngle right = findRightAngle(corners[0], corners[1], corners[2]);
    const float length = right.leg.length();
    // A zero leg is no right angle at all, whatever the shortest leg allowed.
    if (length < m_minLength || length == 0.0f) {
        return false;
    }
    const float angle = std::atan2(right.leg.y, right.leg.x);
    Triangle* triangle = new Triangle();
    triangle->setSize(length);
    triangle->setRotation(-angle);
    const Vector2 half(0.5f * length, 0.5f * length);
    // The box has the legs as two sides, so its centre lies half a diagonal, about 0.7 leg
    // lengths, from the corner at 45 degrees to the leg: 56 pixels for a leg of 80. Subtracting
    // half the size leads from the centre to the box's top left corner.
    triangle->setPosition(right.corner + turned(right.leg * 0.7f, QuarterPi) - half);
    triangle->init();

    // The dots are given relative to the centre, so it is asked for after the position is set and
    // init() has run.
    const Vector2 centre = triangle->getCenter();
    for (const Vector2& corner : corners) {
        triangle->addDot(corner - centre);
    }
    // Repeats the first corner to close the outline.
    triangle->addDot(corners[0] - centre);
    playOnce(m_triangleSound);
    return true;
}

bool DoubleLineShooter::makePolygon(std::vector<Vector2>& corners, int kind)
{
    const PropertySet& set = setNamed(PolygonSets[kind]);
    Sound* const sounds[3] = {m_squareSound, m_pentagonSound, m_hexagonSound};
    const std::size_t count = corners.size();

    const double minLength = NumberReader::number(set, "MinLength");
    // Squared once, so the edges are compared without square roots: a minimum of 30 becomes 900.
    const float min = static_cast<float>(minLength * minLength);
    for (std::size_t i = 0; i < count; ++i) {
        // The remainder joins the last corner to the first. The edges are all checked before a
        // line is made, so a rejected figure leaves nothing behind.
        const float squared = (corners[(i + 1) % count] - corners[i]).lengthSquared();
        // Zero-length edges cannot fly, whatever the shortest edge allowed.
        if (squared < min || squared == 0.0f) {
            return false;
        }
    }
    // Read once for all edges and before the first launch, so a failing read leaves no half-made
    // figure.
    const float velocity = NumberReader::real(set, "Velocity");
    const float acceleration = NumberReader::real(set, "Acceleration");
    const float width = NumberReader::real(set, "Width");
    const float damage = NumberReader::real(set, "DamageInflict");
    const std::uint8_t red = NumberReader::channel(set, "R");
    const std::uint8_t green = NumberReader::channel(set, "G");
    const std::uint8_t blue = NumberReader::channel(set, "B");

    // Decided once from the first three corners, so all edges of the figure get the same sense.
    const bool clockwise = runsClockwise(corners[0], corners[1], corners[2]);
    for (std::size_t i = 0; i < count; ++i) {
        GeometricLine* line = new GeometricLine();
        line->addEndPoint(corners[i]);
        line->addEndPoint(corners[(i + 1) % count]);
        line->launch(kind, clockwise);
        line->getController()->setAcceleration(acceleration);
        line->getController()->setSpeed(velocity);
        line->setWidth(width);
        line->setColour(red, green, blue);
        line->getHealth()->setDamage(damage);
    }
    playOnce(sounds[kind]);
    return true;
}
