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

WallContactSearch::WallContactSearch(const Vector2& c, float radius, const Vector2& m)
    : m_c(c), m_m(m), m_radius(radius), m_moderate(moderate(c) && moderate(m)), m_found(false), m_outline(0)
{
    // A point whose x or y lies outside this box is at least the radius away along that axis, and
    // a length is never below either component. A radius that is not a number makes a box that
    // excludes nothing.
    const float margin = (std::fabs(c.x) + std::fabs(c.y) + radius + 1.0f) * kReachMargin;
    m_left = c.x - radius - margin;
    m_right = c.x + radius + margin;
    m_top = c.y - radius - margin;
    m_bottom = c.y + radius + margin;
}

void WallContactSearch::testEdges(const Vector2* points, std::size_t count, std::size_t n)
{
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (small()) {
            crossMovement(points[i], points[i + 1], n);
        } else {
            touchCircle(points[i], points[i + 1], n);
        }
    }
}

bool WallContactSearch::tellEdge(Entity* entity, const int* codes) const
{
    if (m_found) {
        entity->onCollision(nullptr, m_point, m_axis, codes[m_outline] <= 5);
    }
    return m_found;
}

void WallContactSearch::tellCorners(Entity* entity, const Vector2* points, std::size_t count) const
{
    for (std::size_t i = 1; i < count; ++i) {
        const Vector2 d = points[i] - m_c;
        // The length is never below either component.
        if (std::fabs(d.x) < m_radius && std::fabs(d.y) < m_radius && d.length() < m_radius) {
            entity->onCollision(nullptr, points[i], d.perpendicular(), true);
        }
    }
}

// The crossing of the movement nearest to m wins. An edge along an axis that the movement stands
// clear of is passed over.
void WallContactSearch::crossMovement(const Vector2& a, const Vector2& b, std::size_t n)
{
    if (m_moderate && ((a.y == b.y && clearOf(a.y, m_c.y, m_m.y)) || (a.x == b.x && clearOf(a.x, m_c.x, m_m.x)))) {
        return;
    }
    Vector2 x;
    if (!intersectSegments(a, b, m_c, m_m, &x)) {
        return;
    }
    if (!m_found || (x - m_m).length() < (m_point - m_m).length()) {
        found(x, a - b, n);
    }
}

// Every edge within the radius counts; further ones are averaged into the first. An edge
// outside the circle's box is passed over.
void WallContactSearch::touchCircle(const Vector2& a, const Vector2& b, std::size_t n)
{
    if (outsideX(a.x, b.x) || outsideY(a.y, b.y)) {
        return;
    }
    Vector2 x;
    if (!closestPointOnSegment(a, b, m_c, &x) || !((m_c - x).length() < m_radius)) {
        return;
    }
    if (!m_found) {
        found(x, a - b, n);
    } else {
        m_point = (m_point + x) * 0.5f;
        m_axis = (m_point - m_c).perpendicular();
    }
}

// The crossing's parameter along the movement is the cross product of the edge with (a - c) over
// that of the edge with the movement, as the segment test rounds them; it lies in [0, 1) only
// when the first is below the second in size. The first, computed here in double, where the
// products of floats are exact, exceeds by far more than the float rounding the largest value the
// second can take, the edge's two components summed times the movement's larger one; the last
// term allows for products so small that they round to a multiple of the smallest float.
bool WallContactSearch::lineOutOfReach(const Vector2& a, const Vector2& b) const
{
    if (!m_moderate) {
        return false;
    }
    const Vector2 edge = b - a;
    const Vector2 toStart = a - m_c;
    const Vector2 move = m_m - m_c;
    const double ex = edge.x;
    const double ey = edge.y;
    const double cross = ex * toStart.y - ey * toStart.x;
    const double terms = std::fabs(ex * toStart.y) + std::fabs(ey * toStart.x);
    const double most = (std::fabs(ex) + std::fabs(ey)) * std::max(std::fabs(move.x), std::fabs(move.y));
    return std::fabs(cross) >= terms * 0x1p-20 + most * (1.0 + 0x1p-20) + 0x1p-100;
}

void WallContactSearch::found(const Vector2& point, const Vector2& axis, std::size_t n)
{
    m_found = true;
    m_point = point;
    m_axis = axis;
    m_outline = n;
}
