#include "engine/world/ContactGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/world/Entity.h"

namespace {

const float kInfinity = std::numeric_limits<float>::infinity();
// A difference at least this large squares to a normal float, whose square root gives the
// difference back; a smaller one may square to less, so that the length of a vector falls below
// its larger component.
const float kTiny = 0x1p-60f;
// Far wider than the rounding of a sum or difference, relative to its terms.
const float kSlack = 0x1p-20f;
// Members beyond this many pixels fall into the cells at the border.
const float kRegion = 16384.0f;

bool same(const ContactGrid::Circle& l, const ContactGrid::Circle& r)
{
    return std::memcmp(&l, &r, sizeof l) == 0;
}

// A member with a centre that is not finite, or a radius that is not a number or minus infinity,
// touches nothing: the sum of the radii is then never above the distance.
bool canTouch(const ContactGrid::Circle& c)
{
    return std::isfinite(c.x) && std::isfinite(c.y) && c.radius > -kInfinity;
}

// Whether the circle test of two centres that differ by (dx, dy), with radii summing to reach,
// fails for sure: the length of (dx, dy), as the test computes it, is never below the larger of
// the two components.
bool outOfReach(float dx, float dy, float reach)
{
    const float ax = std::fabs(dx);
    const float ay = std::fabs(dy);
    return (ax >= reach && ax >= kTiny) || (ay >= reach && ay >= kTiny);
}

}

ContactGrid::Circle ContactGrid::circleOf(Entity* entity)
{
    const Vector2 c = entity->getCenter();
    return {c.x, c.y, entity->getCollisionRadius()};
}

ContactGrid::ContactGrid(const std::vector<Entity*>& members)
    : m_members(members), m_x{0.0f, 0.0f, 1}, m_y{0.0f, 0.0f, 1}, m_maxRadius(-kInfinity)
{
    build();
}

// Never decreases as at grows; far-off and infinite values land in the cells at the ends.
int ContactGrid::Axis::cellOf(float at) const
{
    const float q = (at - origin) * scale;
    if (!(q > 0.0f)) {
        return 0;
    }
    if (q >= static_cast<float>(cells)) {
        return cells - 1;
    }
    return static_cast<int>(q);
}

ContactGrid::Axis ContactGrid::axis(float low, float high, float cell, int most)
{
    low = std::max(low, -kRegion);
    high = std::min(high, kRegion);
    if (!(high > low)) {
        return {low, 0.0f, 1};
    }
    const int cells = std::min(static_cast<int>((high - low) / cell) + 1, most);
    return {low, static_cast<float>(cells) / (high - low), cells};
}

void ContactGrid::build()
{
    m_circles.resize(m_members.size());
    float minX = kInfinity;
    float maxX = -kInfinity;
    float minY = kInfinity;
    float maxY = -kInfinity;
    m_maxRadius = -kInfinity;
    std::size_t touching = 0;
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        const Circle c = circleOf(m_members[i]);
        m_circles[i] = c;
        if (canTouch(c)) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
            m_maxRadius = std::max(m_maxRadius, c.radius);
            ++touching;
        }
    }
    // Cells about as wide as the widest reach between two members like these, so that a circle
    // looks into a few cells, and no more cells than members.
    const float cell = std::min(std::max(2.0f * m_maxRadius, 16.0f), kRegion);
    const int most = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(touching))));
    m_x = axis(minX, maxX, cell, most);
    m_y = axis(minY, maxY, cell, most);

    // A counting sort, cell by cell, each cell in list order.
    const std::size_t cells = static_cast<std::size_t>(m_x.cells) * static_cast<std::size_t>(m_y.cells);
    m_cellStart.assign(cells + 1, 0);
    m_cellOf.resize(m_circles.size());
    for (std::size_t i = 0; i < m_circles.size(); ++i) {
        m_cellOf[i] = canTouch(m_circles[i]) ? cellOf(m_circles[i]) : cells;
        if (m_cellOf[i] < cells) {
            ++m_cellStart[m_cellOf[i] + 1];
        }
    }
    for (std::size_t c = 1; c <= cells; ++c) {
        m_cellStart[c] += m_cellStart[c - 1];
    }
    m_cellMembers.resize(touching);
    m_fill.assign(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t i = 0; i < m_circles.size(); ++i) {
        if (m_cellOf[i] < cells) {
            m_cellMembers[m_fill[m_cellOf[i]]++] = i;
        }
    }
}

std::size_t ContactGrid::cellOf(const Circle& c) const
{
    return static_cast<std::size_t>(m_y.cellOf(c.y)) * static_cast<std::size_t>(m_x.cells)
        + static_cast<std::size_t>(m_x.cellOf(c.x));
}

void ContactGrid::candidates(const Circle& circle, std::size_t from, std::vector<std::size_t>& out) const
{
    if (m_cellMembers.empty() || !std::isfinite(circle.x) || !std::isfinite(circle.y)) {
        return;
    }
    // No sum of radii exceeds this one; a sum that is not a number leaves every sum not a number
    // or minus infinity.
    const float sum = circle.radius + m_maxRadius;
    if (std::isnan(sum)) {
        return;
    }
    const float reach = sum > kTiny ? sum : kTiny;
    // Every centre whose difference to the circle's stays below reach lies within these bounds,
    // so in the cells between theirs.
    const float slackX = (std::fabs(circle.x) + reach) * kSlack;
    const float slackY = (std::fabs(circle.y) + reach) * kSlack;
    const int firstX = m_x.cellOf(circle.x - reach - slackX);
    const int lastX = m_x.cellOf(circle.x + reach + slackX);
    const int firstY = m_y.cellOf(circle.y - reach - slackY);
    const int lastY = m_y.cellOf(circle.y + reach + slackY);
    const std::size_t start = out.size();
    for (int y = firstY; y <= lastY; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(m_x.cells);
        const std::size_t end = m_cellStart[row + static_cast<std::size_t>(lastX) + 1];
        for (std::size_t k = m_cellStart[row + static_cast<std::size_t>(firstX)]; k < end; ++k) {
            const std::size_t index = m_cellMembers[k];
            const Circle& c = m_circles[index];
            if (index >= from && !outOfReach(circle.x - c.x, circle.y - c.y, circle.radius + c.radius)) {
                out.push_back(index);
            }
        }
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

bool ContactGrid::update(Entity* first, const Circle& was, std::size_t second)
{
    const bool changed = m_members.size() != m_circles.size() || !same(circleOf(m_members[second]), m_circles[second])
        || !same(circleOf(first), was);
    if (changed) {
        build();
    }
    return changed;
}
