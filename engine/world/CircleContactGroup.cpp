/*
 * Finds contacts between two groups, or between a group and a line trail, and reports them through
 * onCollision(). For two groups, a ContactGrid over the other group proposes candidates for each
 * member and checkPair() makes the exact test, as circle against circle or outline against circle.
 * Because handlers may change entities and lists in the middle of a walk, the loops go by index
 * and the grid is checked after each reported contact.
 */
#include "engine/world/CircleContactGroup.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "engine/math/Geometry.h"
#include "engine/world/ContactGrid.h"
#include "engine/world/Entity.h"

namespace {

bool hasOutline(Entity* entity)
{
    // A single dot makes no segment, so such an entity is still treated as a circle.
    return entity->getDots().size() >= 2;
}

// Tells a of b's centre and b of the point of its circle that faces a's centre.
void reportCircles(Entity* a, const Vector2& ca, Entity* b, const Vector2& cb)
{
    Vector2 toB = cb - ca;
    const Vector2 axis = toB.perpendicular();
    a->onCollision(b, ca + toB, axis, true);
    // Coinciding centres leave no direction to scale: b is told its own centre.
    Vector2 facing = cb;
    if (toB.lengthSquared() > 0.0f) {
        // With a at (0, 0), b at (10, 0) and a radius of 4, toB becomes (4, 0) and b is told (6,
        // 0). The radius is read after a's handler ran, so a resize made there counts, while the
        // centres are the earlier ones.
        toB.setLength(b->getCollisionRadius());
        facing = cb - toB;
    }
    b->onCollision(a, facing, axis, true);
}

}

void CircleContactGroup::add(Entity* entity)
{
    m_entities.push_back(entity);
}

void CircleContactGroup::remove(Entity* entity)
{
    m_entities.erase(std::remove(m_entities.begin(), m_entities.end(), entity), m_entities.end());
}

void CircleContactGroup::removeSorted(const std::vector<Entity*>& entities)
{
    const auto listed = [&entities](Entity* entity) {
        // The search must use the same order as the caller's sort; std::less gives a total order
        // even for pointers to unrelated objects, which the plain operator does not promise.
        return std::binary_search(entities.begin(), entities.end(), entity, std::less<Entity*>());
    };
    m_entities.erase(std::remove_if(m_entities.begin(), m_entities.end(), listed), m_entities.end());
}

void CircleContactGroup::clear()
{
    m_entities.clear();
}

std::vector<Entity*>& CircleContactGroup::getEntities()
{
    return m_entities;
}

void CircleContactGroup::checkCollisionsAndTakeActions(CircleContactGroup& other)
{
    ContactGrid grid(other.m_entities);
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < m_entities.size(); ++i) {
        Entity* a = m_entities[i];
        ContactGrid::Circle circle = ContactGrid::circleOf(a);
        candidates.clear();
        grid.candidates(circle, 0, candidates);
        std::size_t next = 0;
        while (next < candidates.size()) {
            const std::size_t j = candidates[next++];
            // The grid is checked only when somebody was told, since only handlers change members
            // here. True from update() means it was rebuilt, so the remaining candidates and the
            // copied circle are out of date.
            if (checkPair(a, circle, other.m_entities[j], grid.circle(j)) && grid.update(a, circle, j)) {
                // The handlers moved, resized or added members: the rest of a's walk is looked
                // up anew.
                circle = ContactGrid::circleOf(a);
                candidates.clear();
                // Starts behind j so that no earlier member is met again: after a contact with
                // index 3 the lookup goes on from 4.
                grid.candidates(circle, j + 1, candidates);
                next = 0;
            }
        }
    }
}

bool CircleContactGroup::checkPair(Entity* a, const ContactGrid::Circle& circleA, Entity* b,
    const ContactGrid::Circle& circleB)
{
    const Vector2 ca(circleA.x, circleA.y);
    const Vector2 cb(circleB.x, circleB.y);
    const float distance = (ca - cb).length();
    // Written as a negation so that a radius or distance that is not a number counts as no
    // contact. Circles that just touch do not meet either: radii 3 and 4 at distance 7 return
    // false.
    if (!(circleA.radius + circleB.radius > distance)) {
        return false;
    }
    const bool outlineA = hasOutline(a);
    const bool outlineB = hasOutline(b);
    if (outlineA && outlineB) {
        // Reached only when the two collision circles overlap; outlines further apart pass without
        // a throw.
        throw "CircleContactGroup::checkCollisionsAndTakeActions(): Not implemented yet, sorry!";
    }
    if (outlineA) {
        return checkOutlineAgainstCircle(a, ca, b, cb, a, b);
    }
    if (outlineB) {
        // The outline goes first for the geometry, but a and b keep their places at the end, so a
        // is still told first.
        return checkOutlineAgainstCircle(b, cb, a, ca, a, b);
    }
    reportCircles(a, ca, b, cb);
    return true;
}

bool CircleContactGroup::checkOutlineAgainstCircle(Entity* outline, const Vector2& outlineCenter,
    Entity* circle, const Vector2& circleCenter, Entity* first, Entity* second)
{
    bool told = false;
    // Read once before any handler runs, so a resize made by one does not affect the remaining
    // segments.
    const float radius = circle->getCollisionRadius();
    const std::vector<Vector2>& dots = outline->getDots();
    for (std::size_t i = 0; i + 1 < dots.size(); ++i) {
        // Dots are relative to the centre. Three dots give two segments; none joins the last dot
        // back to the first.
        const Vector2 p1 = outlineCenter + dots[i];
        const Vector2 p2 = outlineCenter + dots[i + 1];
        Vector2 nearest;
        if (!closestPointOnSegment(p1, p2, circleCenter, &nearest)) {
            continue;
        }
        // Every segment within reach is reported, so a circle near a corner can cause two contacts
        // in one test.
        if ((nearest - circleCenter).lengthSquared() < radius * radius) {
            // The segment's direction; no receiver reads it.
            const Vector2 axis = p2 - p1;
            first->onCollision(second, nearest, axis, false);
            second->onCollision(first, nearest, axis, false);
            told = true;
        }
    }
    return told;
}

void CircleContactGroup::checkLine(std::deque<Vector2>& points, Entity* source)
{
    for (std::size_t k = 0; k < m_entities.size(); ++k) {
        Entity* member = m_entities[k];
        const Vector2 center = member->getCenter();
        const float radius = member->getCollisionRadius();
        // Adding to i rather than subtracting from size() keeps an empty trail from wrapping
        // around, and the size is read again after each handler call.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            // Copies: the handler may cut the trail, which would move these points.
            const Vector2 start = points[i];
            const Vector2 end = points[i + 1];
            Vector2 nearest;
            if (closestPointOnSegment(start, end, center, &nearest) && (center - nearest).length() < radius) {
                source->onCollision(member, nearest, start, false);
            }
        }
    }
}
