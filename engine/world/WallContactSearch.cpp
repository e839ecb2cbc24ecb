#include "engine/world/WallContactSearch.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Geometry.h"
#include "engine/world/Entity.h"

namespace {

// Rounding keeps the points that closestPointOnSegment reports on an edge within a few units in
// the last place of the edge's ends; this margin, relative to the coordinates, is far wider.
const float kReachMargin = 1.0f / 65536.0f;

// Far inside the range where the products of the segment test neither overflow nor underflow to 0.
bool moderate(const Vector2& v)
{
    return std::fabs(v.x) < 1e30f && std::fabs(v.y) < 1e30f;
}

}

WallContactSearch::WallContactSearch(const Vector2& centre, float radius, const Vector2& previousCentre)
    : m_centre(centre), m_previousCentre(previousCentre), m_radius(radius),
      m_moderate(moderate(centre) && moderate(previousCentre)), m_foundEdge(false), m_edgeOutline(0)
{
    // A point whose x or y lies outside this box is at least the radius away along that axis, and
    // a length is never below either component. A radius that is not a number makes a box that
    // excludes nothing.
    const float margin = (std::fabs(centre.x) + std::fabs(centre.y) + radius + 1.0f) * kReachMargin;
    m_boxLeft = centre.x - radius - margin;
    m_boxRight = centre.x + radius + margin;
    m_boxTop = centre.y - radius - margin;
    m_boxBottom = centre.y + radius + margin;
}

void WallContactSearch::testEdges(const Vector2* points, std::size_t count, std::size_t outline)
{
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (testsMovement()) {
            crossMovement(points[i], points[i + 1], outline);
        } else {
            touchCircle(points[i], points[i + 1], outline);
        }
    }
}

void WallContactSearch::tellEdge(Entity* entity, bool bounce) const
{
    entity->onCollision(nullptr, m_edgePoint, m_edgeAxis, bounce);
}

void WallContactSearch::tellCorners(Entity* entity, const Vector2* points, std::size_t count) const
{
    for (std::size_t i = 1; i < count; ++i) {
        const Vector2 toCorner = points[i] - m_centre;
        // The length is never below either component.
        if (std::fabs(toCorner.x) < m_radius && std::fabs(toCorner.y) < m_radius && toCorner.length() < m_radius) {
            entity->onCollision(nullptr, points[i], toCorner.perpendicular(), true);
        }
    }
}

// The crossing nearest to the previous centre wins. An edge along an axis that the movement
// stands clear of is passed over.
void WallContactSearch::crossMovement(const Vector2& a, const Vector2& b, std::size_t outline)
{
    if (m_moderate
        && ((a.y == b.y && clearOf(a.y, m_centre.y, m_previousCentre.y))
            || (a.x == b.x && clearOf(a.x, m_centre.x, m_previousCentre.x)))) {
        return;
    }
    Vector2 crossing;
    if (!intersectSegments(a, b, m_centre, m_previousCentre, &crossing)) {
        return;
    }
    if (!m_foundEdge || (crossing - m_previousCentre).length() < (m_edgePoint - m_previousCentre).length()) {
        keepEdge(crossing, a - b, outline);
    }
}

// Every edge within the radius counts; further ones are averaged into the first, whose outline
// stays the contact's. An edge outside the circle's box is passed over.
void WallContactSearch::touchCircle(const Vector2& a, const Vector2& b, std::size_t outline)
{
    if (outsideBoxX(a.x, b.x) || outsideBoxY(a.y, b.y)) {
        return;
    }
    Vector2 nearest;
    if (!closestPointOnSegment(a, b, m_centre, &nearest) || !((m_centre - nearest).length() < m_radius)) {
        return;
    }
    if (!m_foundEdge) {
        keepEdge(nearest, a - b, outline);
    } else {
        m_edgePoint = (m_edgePoint + nearest) * 0.5f;
        m_edgeAxis = (m_edgePoint - m_centre).perpendicular();
    }
}

// The crossing's parameter along the movement is the cross product of the edge with (a - centre)
// over that of the edge with the movement, as the segment test rounds them; it lies in [0, 1)
// only when the numerator is below the denominator in size. The numerator, computed here in
// double, where the products of floats are exact, exceeds by far more than the float rounding the
// largest value the denominator can take, the edge's two components summed times the movement's
// larger one; the last term allows for products so small that they round to a multiple of the
// smallest float.
bool WallContactSearch::lineOutOfReach(const Vector2& a, const Vector2& b) const
{
    if (!m_moderate) {
        return false;
    }
    const Vector2 edge = b - a;
    const Vector2 toStart = a - m_centre;
    const Vector2 movement = m_previousCentre - m_centre;
    const double ex = edge.x;
    const double ey = edge.y;
    const double numerator = ex * toStart.y - ey * toStart.x;
    const double numeratorTerms = std::fabs(ex * toStart.y) + std::fabs(ey * toStart.x);
    const double largestDenominator
        = (std::fabs(ex) + std::fabs(ey)) * std::max(std::fabs(movement.x), std::fabs(movement.y));
    return std::fabs(numerator) >= numeratorTerms * 0x1p-20 + largestDenominator * (1.0 + 0x1p-20) + 0x1p-100;
}

void WallContactSearch::keepEdge(const Vector2& point, const Vector2& axis, std::size_t outline)
{
    m_foundEdge = true;
    m_edgePoint = point;
    m_edgeAxis = axis;
    m_edgeOutline = outline;
}
