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
const float kLeastSafeDifference = 0x1p-60f;
// Far wider than the rounding of a sum or difference, relative to its terms.
const float kRoundingSlack = 0x1p-20f;
// Members beyond this many pixels fall into the cells at the border.
const float kGridExtent = 16384.0f;

// Whether the two are the same to the bit, so that a radius that is not a number equals itself.
bool sameBits(const ContactGrid::Circle& l, const ContactGrid::Circle& r)
{
    return std::memcmp(&l, &r, sizeof l) == 0;
}

// A member with a centre that is not finite, or a radius that is not a number or minus infinity,
// touches nothing: the sum of the radii is then never above the distance.
bool canTouch(const ContactGrid::Circle& circle)
{
    return std::isfinite(circle.x) && std::isfinite(circle.y) && circle.radius > -kInfinity;
}

// Whether the circle test of two centres that differ by (dx, dy), with radii summing to reach,
// fails for sure: the length of (dx, dy), as the test computes it, is never below the larger of
// the two components.
bool outOfReach(float dx, float dy, float reach)
{
    const float ax = std::fabs(dx);
    const float ay = std::fabs(dy);
    return (ax >= reach && ax >= kLeastSafeDifference) || (ay >= reach && ay >= kLeastSafeDifference);
}

}

ContactGrid::Circle ContactGrid::circleOf(Entity* entity)
{
    const Vector2 centre = entity->getCenter();
    return {centre.x, centre.y, entity->getCollisionRadius()};
}

ContactGrid::ContactGrid(const std::vector<Entity*>& members)
    : m_members(members), m_x{0.0f, 0.0f, 1}, m_y{0.0f, 0.0f, 1}, m_maxRadius(-kInfinity)
{
    build();
}

// Never decreases as at grows; far-off and infinite values land in the cells at the ends.
int ContactGrid::Axis::cellOf(float at) const
{
    const float inCells = (at - origin) * scale;
    if (!(inCells > 0.0f)) {
        return 0;
    }
    if (inCells >= static_cast<float>(cells)) {
        return cells - 1;
    }
    return static_cast<int>(inCells);
}

ContactGrid::Axis ContactGrid::axis(float low, float high, float cellSize, int mostCells)
{
    low = std::max(low, -kGridExtent);
    high = std::min(high, kGridExtent);
    if (!(high > low)) {
        return {low, 0.0f, 1};
    }
    const int cells = std::min(static_cast<int>((high - low) / cellSize) + 1, mostCells);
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
        const Circle circle = circleOf(m_members[i]);
        m_circles[i] = circle;
        if (canTouch(circle)) {
            minX = std::min(minX, circle.x);
            maxX = std::max(maxX, circle.x);
            minY = std::min(minY, circle.y);
            maxY = std::max(maxY, circle.y);
            m_maxRadius = std::max(m_maxRadius, circle.radius);
            ++touching;
        }
    }
    // Cells about as wide as the widest reach between two members like these, so that a circle
    // looks into a few cells, and no more cells than members.
    const float cellSize = std::min(std::max(2.0f * m_maxRadius, 16.0f), kGridExtent);
    const int mostCells = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(touching))));
    m_x = axis(minX, maxX, cellSize, mostCells);
    m_y = axis(minY, maxY, cellSize, mostCells);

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
    for (std::size_t cell = 1; cell <= cells; ++cell) {
        m_cellStart[cell] += m_cellStart[cell - 1];
    }
    m_cellMembers.resize(touching);
    m_nextInCell.assign(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t i = 0; i < m_circles.size(); ++i) {
        if (m_cellOf[i] < cells) {
            m_cellMembers[m_nextInCell[m_cellOf[i]]++] = i;
        }
    }
}

std::size_t ContactGrid::cellOf(const Circle& circle) const
{
    return static_cast<std::size_t>(m_y.cellOf(circle.y)) * static_cast<std::size_t>(m_x.cells)
        + static_cast<std::size_t>(m_x.cellOf(circle.x));
}

void ContactGrid::candidates(const Circle& circle, std::size_t from, std::vector<std::size_t>& out) const
{
    if (m_cellMembers.empty() || !std::isfinite(circle.x) || !std::isfinite(circle.y)) {
        return;
    }
    // No sum of radii exceeds this one; a sum that is not a number leaves every sum not a number
    // or minus infinity.
    const float largestSum = circle.radius + m_maxRadius;
    if (std::isnan(largestSum)) {
        return;
    }
    const float reach = largestSum > kLeastSafeDifference ? largestSum : kLeastSafeDifference;
    // Every centre whose difference to the circle's stays below reach lies within these bounds,
    // so in the cells between theirs.
    const float slackX = (std::fabs(circle.x) + reach) * kRoundingSlack;
    const float slackY = (std::fabs(circle.y) + reach) * kRoundingSlack;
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
            const Circle& member = m_circles[index];
            if (index >= from
                && !outOfReach(circle.x - member.x, circle.y - member.y, circle.radius + member.radius)) {
                out.push_back(index);
            }
        }
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

bool ContactGrid::update(Entity* first, const Circle& was, std::size_t second)
{
    const bool changed = m_members.size() != m_circles.size()
        || !sameBits(circleOf(m_members[second]), m_circles[second]) || !sameBits(circleOf(first), was);
    if (changed) {
        build();
    }
    return changed;
}
