/*
 * Flies a line that bends: m_position is the moving head, and m_trail holds the corners behind it,
 * oldest first, with the head copied into the last point by logic(). Walls reflect the flight or
 * hold the head back, twist() bends it on request, and an enemy touching the trail far from the
 * head splits the line in two. A line with an owner keeps its colour, one without fades.
 * findPolygon() searches the trail, alone or against another line's, for closed loops.
 */
#include "game/entities/LineShot.h"

#include <cstdlib>
#include <string>

#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Renderer.h"
#include "engine/math/Geometry.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundCache.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/EntityManager.h"
#include "engine/world/TileGrid.h"
#include "game/controllers/ShotController.h"
#include "game/entities/Health.h"
#include "game/entities/ParticleSystem.h"
#include "game/level/Level.h"
#include "game/weapon/DoubleLineShooter.h"

namespace {

const float kQuarterPi = 0.7853982f;
const float kFadeTime = 0.5f;

}

LineShot::LineShot()
    : m_trail(),
      m_shrinking(false),
      m_canBounce(true),
      m_owner(nullptr),
      m_colour{0.0f, 0.0f, 0.0f},
      m_fadeTarget{0.0f, 0.0f, 0.0f},
      m_wallSounds(),
      m_absorbingSound(nullptr),
      m_maxSmallBounces(3),
      m_smallBounces(0),
      m_bounceTimer(),
      m_smallBounceWindow(1.0f)
{
    // init() assigns a new record without freeing an old one, so any record from the base class is
    // dropped here.
    delete m_health;
    m_health = nullptr;
}

LineShot::~LineShot()
{
    if (m_owner) {
        DoubleLineShooter* owner = m_owner;
        m_owner = nullptr;
        owner->detachLine(this);
    }
}

void LineShot::init()
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("lineShot");
    setCollisionRadius(1.0f);
    // Both points copy m_position, so the position must be set before init(). The first is the
    // tail, the second follows the head; logic() ends a line with fewer than two.
    addPoint();
    addPoint();
    ShotController* controller = new ShotController();
    setController(controller);
    controller->setSpeed(NumberReader::real(set, "Velocity"));
    // This is the time needed to fly one tile, so the speed has to be set first. With tiles of 40
    // and a speed of 400 it would be 0.1 s.
    m_smallBounceWindow = static_cast<float>(TileGrid::TileSize) / controller->getSpeed();
    m_maxSmallBounces = NumberReader::whole(set, "MaxSmallBounces");
    const float target[3] = {200.0f, 180.0f, 220.0f};
    for (int c = 0; c < 3; ++c) {
        m_fadeTarget[c] = target[c];
        m_colour[c] = 255.0f;
    }
    SoundCache* sounds = SoundCache::getInstance();
    for (const char* key : {"SoundHitWall1", "SoundHitWall2", "SoundHitWall3", "SoundHitWall4"}) {
        m_wallSounds.push_back(sounds->getSound(set.getValue(key)));
    }
    m_absorbingSound = sounds->getSound(set.getValue("SoundHitAbsorbingWall"));
    EntityManager::getInstance()->add(this, 1);
    CollisionManager::getInstance()->add(this, "PlayerShot");
    m_health = new Health();
    m_health->setOwner(this);
    m_health->setDamage(NumberReader::real(set, "Damage"));
    m_health->setHealth(NumberReader::real(set, "Health"));
}

void LineShot::logic(float dt)
{
    if (!m_alive) {
        return;
    }
    if (m_shrinking) {
        if (m_trail.size() < 2) {
            die();
            return;
        }
        shrink(dt);
    }
    if (!m_trail.empty()) {
        // The last point catches up with the head before the enemy check, so the check covers the
        // newest stretch too.
        m_trail.back() = m_position;
    }
    if (m_trail.size() < 2) {
        die();
    } else {
        CollisionManager::getInstance()->checkLine(m_trail, this, "Enemy");
        // The trail points are moved down with the scrolling level; m_position is not changed
        // here.
        const Vector2 drift(0.0f, Level::m_scrollSpeed * dt);
        for (Vector2& point : m_trail) {
            point = point + drift;
        }
    }
    if (!m_owner) {
        fade(dt);
    }
}

void LineShot::shrink(float dt)
{
    Vector2 d = m_trail[1] - m_trail[0];
    const float step = m_controller->getSpeed() * dt;
    // Shortens the line from its tail. With a step of 8, a first segment of 20 shrinks to 12, then
    // to 4, and in the third frame its start point is dropped. The rest of that step is not
    // carried into the next segment.
    if (d.length() < step) {
        popFront();
    } else {
        d.setLength(step);
        m_trail[0] = m_trail[0] + d;
    }
}

void LineShot::fade(float dt)
{
    for (int c = 0; c < 3; ++c) {
        // Fading stops for all channels as soon as one is no longer above its target.
        if (!(m_colour[c] > m_fadeTarget[c])) {
            return;
        }
    }
    for (int c = 0; c < 3; ++c) {
        // Each frame covers a share of the remaining distance: from 255 towards 200 with dt 0.05,
        // the share is 0.1 and the channel drops by 5.5 to 249.5.
        m_colour[c] += (m_fadeTarget[c] - m_colour[c]) * (dt / kFadeTime);
    }
}

void LineShot::renderOverlay()
{
    if (!m_alive) {
        return;
    }
    Renderer::getInstance()->drawLines(m_trail, 2.0f, NumberReader::channel(m_colour[0]),
                                       NumberReader::channel(m_colour[1]),
                                       NumberReader::channel(m_colour[2]));
}

void LineShot::onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce)
{
    if (other) {
        touchEnemy(other, point, axis);
    } else if (bounce) {
        bounceOffWall(point, axis);
    } else {
        hitAbsorbingWall();
    }
}

void LineShot::hitAbsorbingWall()
{
    m_controller->setSkipNextMove(true);
    // The head goes back to where it was before the wall and sits out its next move, so it does
    // not enter the tile.
    m_position = m_previousPosition;
    if (m_absorbingSound) {
        m_absorbingSound->play(false);
        // The cleared pointer marks the first contact as done: the sound plays once, and twist()
        // refuses from now on.
        m_absorbingSound = nullptr;
        m_canBounce = false;
    }
}

void LineShot::bounceOffWall(const Vector2& point, const Vector2& axis)
{
    // Quick bounces add up and are not reset by a slow one. With a limit of 3 the fourth quick
    // bounce ends the line, which stops it from rattling in a narrow gap.
    if (m_bounceTimer.getElapsedSeconds() < m_smallBounceWindow) {
        ++m_smallBounces;
    }
    if (m_smallBounces > m_maxSmallBounces) {
        die();
        return;
    }
    m_bounceTimer.reset();

    ParticleSystem sparks;
    sparks.setCount(100);
    sparks.setX(m_trail.back().x);
    sparks.setY(m_trail.back().y);
    sparks.setSpreadX(5);
    sparks.setSpreadY(5);
    sparks.setSpeedRange(50);
    sparks.setMinSpeed(40);
    sparks.emit();

    const Vector2 old = m_controller->getVelocity();
    Vector2 v = old.mirrorOver(axis);
    // Head-on, the mirrored flight would run back along the trail: turn it off by 45 degrees.
    if ((v + old).length() < 0.01f) {
        v.rotate(v.x > 0.0f ? -kQuarterPi : kQuarterPi);
    }
    m_controller->setVelocity(v);
    // The head starts slightly off the wall along the new direction, while the corner itself is
    // set exactly on the contact point. addPoint() then opens the next segment at the head.
    m_position = point + v * 0.01f;
    m_trail.back() = point;
    addPoint();

    if (!m_wallSounds.empty()) {
        m_wallSounds[static_cast<std::size_t>(std::rand()) % m_wallSounds.size()]->play(false);
    }
}

void LineShot::touchEnemy(Entity* enemy, const Vector2& point, const Vector2& axis)
{
    // A contact further from the centre than the enemy's radius is taken as a hit on the trail.
    // With radius 20, a contact 35 away cuts the line, while one 5 away only skips the next move.
    if (enemy->getCollisionRadius() < (getCenter() - point).length()) {
        // The touched segment starts at axis. Segments of no length never report a contact,
        // and cutting along one would leave the line without a direction: pass them over.
        for (std::size_t i = 0; i + 1 < m_trail.size(); ++i) {
            if (m_trail[i].approxEquals(axis) && (m_trail[i + 1] - m_trail[i]).length() > 0.0f) {
                cutAt(i, point);
                break;
            }
        }
    }
    m_controller->setSkipNextMove(true);
}

// Splits the line at point. For a trail p0 p1 p2 p3 cut at X in segment 1, the new piece gets X p2
// p3 and this line keeps p0 p1 X. The piece has no owner, so it fades, and it shrinks from X
// towards its head.
void LineShot::cutAt(std::size_t segment, const Vector2& point)
{
    Vector2 dir = m_trail[segment + 1] - m_trail[segment];
    dir.normalize();

    LineShot* piece = new LineShot();
    piece->setPosition(point);
    piece->init();
    // The piece continues the old flight, so velocity is copied before this line is turned along
    // the cut segment.
    piece->getController()->setVelocity(m_controller->getVelocity());
    piece->getController()->setSpeed(m_controller->getSpeed());
    piece->startShrinking();
    // init() stored the cut point twice; one copy is enough as the start of the piece.
    piece->m_trail.pop_back();
    for (std::size_t j = segment + 1; j < m_trail.size(); ++j) {
        piece->setPosition(m_trail[j]);
        piece->addPoint();
    }
    piece->setPreviousPosition(m_previousPosition);

    m_trail.erase(m_trail.begin() + static_cast<std::ptrdiff_t>(segment + 1), m_trail.end());
    m_controller->setVelocity(dir);
    m_position = point;
    m_previousPosition = point;
    addPoint();
}

bool LineShot::twist(float angle)
{
    if (m_canBounce) {
        // The corner is fixed at the present head before the direction changes; the new last point
        // then moves on with the head.
        addPoint();
        m_controller->getVelocity().rotate(angle);
    }
    return m_canBounce;
}

void LineShot::addPoint()
{
    m_trail.push_back(m_position);
}

void LineShot::popFront()
{
    m_trail.pop_front();
}

void LineShot::setOwner(DoubleLineShooter* owner)
{
    m_owner = owner;
}

void LineShot::clearOwner()
{
    m_owner = nullptr;
}

void LineShot::startShrinking()
{
    m_shrinking = true;
}

void LineShot::die()
{
    m_trail.clear();
    if (m_owner) {
        DoubleLineShooter* owner = m_owner;
        // Clearing m_owner before the call ensures that the destructor does not detach the line a
        // second time.
        m_owner = nullptr;
        owner->detachLine(this);
    }
    setAlive(false);
}

void LineShot::findPolygon(LineShot* other, std::vector<Vector2>& corners)
{
    // Without a partner the line is tested against itself. Pass corners in empty: it stays
    // untouched when no loop is found, and the search of the own trail compares loops with its
    // size.
    if (other) {
        findPolygonWith(*other, corners);
    } else {
        findOwnPolygon(corners);
    }
}

// Each older segment crossed by the newest one closes a loop; the loop with the fewest corners
// wins, of equal ones the older.
void LineShot::findOwnPolygon(std::vector<Vector2>& corners) const
{
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(m_trail.size());
    // Neighbouring segments merely share an end, so a loop needs at least three segments, which
    // means four points. With exactly four, a crossing X gives the triangle p2 p1 X.
    if (n < 4) {
        return;
    }
    const Vector2& tip = m_trail[n - 1];
    const Vector2& newestEnd = m_trail[n - 2];
    std::vector<Vector2> candidate{m_trail[n - 2], m_trail[n - 3]};
    Vector2 prev = m_trail[n - 3];
    for (std::ptrdiff_t k = n - 4; k >= 0; --k) {
        const Vector2& cur = m_trail[k];
        Vector2 crossing;
        if (intersectSegments(tip, newestEnd, prev, cur, &crossing)) {
            candidate.push_back(crossing);
            if (corners.empty() || candidate.size() <= corners.size()) {
                corners = candidate;
            }
            // The next loop starts at this crossing, so it encloses only the stretch up to the
            // following one.
            candidate.assign(1, crossing);
        }
        candidate.push_back(cur);
        prev = cur;
    }
}

// Walks the other trail from its tip; its first crossing with the own trail fixes where the own
// walk starts from then on, and every later crossing closes a polygon back to the first one.
// The last polygon closed is the result.
void LineShot::findPolygonWith(const LineShot& other, std::vector<Vector2>& corners) const
{
    const std::deque<Vector2>& own = m_trail;
    const std::deque<Vector2>& theirs = other.m_trail;
    const std::ptrdiff_t k = static_cast<std::ptrdiff_t>(theirs.size());
    std::ptrdiff_t start = static_cast<std::ptrdiff_t>(own.size()) - 1;
    if (k < 1 || start < 0) {
        return;
    }
    Vector2 otherPrev = theirs[k - 1];
    std::vector<Vector2> path;
    bool found = false;
    Vector2 first;
    for (std::ptrdiff_t j = k - 2; j >= 0; --j) {
        const Vector2& otherCur = theirs[j];
        Vector2 ownPrev = own[start];
        for (std::ptrdiff_t i = start - 1; i >= 0; --i) {
            const Vector2& ownCur = own[i];
            Vector2 crossing;
            if (intersectSegments(ownPrev, ownCur, otherPrev, otherCur, &crossing)) {
                if (!found) {
                    first = crossing;
                    found = true;
                    // Later walks begin at the newer end of the crossed own segment, so that
                    // segment is tested again but nothing newer is.
                    start = i + 1;
                } else {
                    corners = path;
                    corners.push_back(crossing);
                    // Adds the own corners between the two crossings. With start 5 and the new
                    // crossing at i = 1 these are points 2, 3 and 4; if both lie on the same own
                    // segment there are none.
                    for (std::ptrdiff_t s = i + 1; s <= start - 1; ++s) {
                        corners.push_back(own[s]);
                    }
                    corners.push_back(first);
                    break;
                }
            }
            ownPrev = ownCur;
        }
        if (found) {
            // Corners of the other trail count only after the first crossing; what lies before it
            // is outside the polygon.
            path.push_back(otherCur);
        }
        otherPrev = otherCur;
    }
}

std::deque<Vector2>& LineShot::getTrail()
{
    return m_trail;
}

bool LineShot::isShrinking() const
{
    return m_shrinking;
}

bool LineShot::canBounce() const
{
    return m_canBounce;
}

DoubleLineShooter* LineShot::getOwner() const
{
    return m_owner;
}

const float* LineShot::getColour() const
{
    return m_colour;
}
