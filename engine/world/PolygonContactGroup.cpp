#include "engine/world/PolygonContactGroup.h"

#include <algorithm>
#include <cstddef>

#include "engine/math/Geometry.h"
#include "engine/world/CircleContactGroup.h"
#include "engine/world/Entity.h"
#include "game/level/Level.h"

namespace {

const float kScreenWidth = 1024.0f;
const float kScreenHeight = 768.0f;
// Below this radius an entity is tested by its movement, at or above by its circle.
const float kSmallRadius = 5.0f;
// Codes 1 to 5 reflect, 6 to 10 absorb.
const int kLastShape = 10;

// One outline runs from its first point to the next point equal to it.
struct Outline {
    std::size_t first;
    std::size_t last;
};

std::vector<Outline> splitOutlines(const std::vector<Vector2>& dots)
{
    std::vector<Outline> outlines;
    std::size_t first = 0;
    while (first + 1 < dots.size()) {
        std::size_t last = first + 1;
        while (last + 1 < dots.size() && !dots[last].approxEquals(dots[first])) {
            ++last;
        }
        outlines.push_back({first, last});
        first = last + 1;
    }
    return outlines;
}

struct EdgeContact {
    bool found = false;
    Vector2 point;
    Vector2 axis;
    std::size_t outline = 0;
};

// A small entity: the crossing of its movement from c back to m nearest to m wins.
void crossMovement(EdgeContact& contact, const Vector2& a, const Vector2& b, const Vector2& c,
    const Vector2& m, std::size_t outline)
{
    Vector2 x;
    if (!intersectSegments(a, b, c, m, &x)) {
        return;
    }
    if (!contact.found || (x - m).length() < (contact.point - m).length()) {
        contact = {true, x, a - b, outline};
    }
}

// A larger entity: every edge within its radius; further ones are averaged into the first.
void touchCircle(EdgeContact& contact, const Vector2& a, const Vector2& b, const Vector2& c,
    float radius, std::size_t outline)
{
    Vector2 x;
    if (!closestPointOnSegment(a, b, c, &x) || !((c - x).length() < radius)) {
        return;
    }
    if (!contact.found) {
        contact = {true, x, a - b, outline};
    } else {
        contact.point = (contact.point + x) * 0.5f;
        contact.axis = (contact.point - c).perpendicular();
    }
}

}

PolygonContactGroup::PolygonContactGroup()
    : m_tileWidth(64), m_tileHeight(64), m_columns(16), m_rows(12), m_tiles()
{
}

bool PolygonContactGroup::isShape(int code)
{
    return code >= 0 && code <= kLastShape;
}

void PolygonContactGroup::addTile(int shape)
{
    m_tiles.push_front(shape);
}

void PolygonContactGroup::clearTiles()
{
    m_tiles.clear();
}

const std::deque<int>& PolygonContactGroup::getTiles() const
{
    return m_tiles;
}

void PolygonContactGroup::shapeToDots(std::vector<Vector2>& dots, int shape, int tileX, int tileY,
    float yOffset)
{
    const float left = static_cast<float>(m_tileWidth * tileX);
    const float right = static_cast<float>(m_tileWidth * (tileX + 1));
    const float top = static_cast<float>(m_tileHeight * tileY) + yOffset;
    const float bottom = static_cast<float>(m_tileHeight * (tileY + 1)) + yOffset;
    const Vector2 tl(left, top);
    const Vector2 tr(right, top);
    const Vector2 br(right, bottom);
    const Vector2 bl(left, bottom);
    switch (shape) {
    case 0:
        return;
    case 1:
    case 6:
        dots.insert(dots.end(), {tl, tr, br, tl});
        return;
    case 2:
    case 7:
        dots.insert(dots.end(), {bl, tr, tl, bl});
        return;
    case 3:
    case 8:
        dots.insert(dots.end(), {bl, tl, br, bl});
        return;
    case 4:
    case 9:
        dots.insert(dots.end(), {bl, tr, br, bl});
        return;
    case 5:
    case 10:
        dots.insert(dots.end(), {tl, tr, br, bl, tl});
        return;
    default:
        throw "PolygonContactGroup::shapeToDots>> Invalid shape!";
    }
}

int PolygonContactGroup::rowCount() const
{
    return static_cast<int>(m_tiles.size() / static_cast<std::size_t>(m_columns));
}

void PolygonContactGroup::checkCollisionsAndTakeActions(CircleContactGroup& group, float)
{
    if (m_tiles.empty()) {
        return;
    }
    const float scroll = Level::m_scroll;
    const int scrolledRows = static_cast<int>(scroll) / m_tileHeight;
    const float scrolledPart = scroll - static_cast<float>(m_tileHeight * scrolledRows);
    std::list<Entity*>& members = group.getEntities();
    for (auto it = members.begin(); it != members.end(); ++it) {
        checkEntity(*it, scrolledRows, scrolledPart);
    }
}

void PolygonContactGroup::checkEntity(Entity* entity, int scrolledRows, float scrolledPart)
{
    const Vector2 c = entity->getCenter();
    const Vector2 p(kScreenWidth - c.x, kScreenHeight - c.y + Level::m_scroll);
    const int rows = rowCount();
    // Outside these bounds the block below is empty; testing first keeps far-off or
    // not-a-number positions from being truncated to integers.
    const float w = static_cast<float>(m_tileWidth);
    const float h = static_cast<float>(m_tileHeight);
    if (!(p.x > -2.0f * w && p.x < (m_columns + 1) * w && p.y > -2.0f * h && p.y < (rows + 1) * h)) {
        return;
    }
    const int col = static_cast<int>(p.x) / m_tileWidth;
    const int row = static_cast<int>(p.y) / m_tileHeight;
    const int firstCol = std::max(col - 1, 0);
    const int lastCol = std::min(col + 1, m_columns - 1);
    const int firstRow = std::max(row - 1, 0);
    const int lastRow = std::min(row + 1, rows - 1);

    std::vector<Vector2> dots;
    std::vector<int> codes;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int k = firstCol; k <= lastCol; ++k) {
            const int code = m_tiles[static_cast<std::size_t>(m_columns * r + k)];
            if (code != 0) {
                shapeToDots(dots, code, m_columns - 1 - k, m_rows - 1 - r + scrolledRows, scrolledPart);
                codes.push_back(code);
            }
        }
    }
    if (dots.size() < 2) {
        return;
    }

    const Vector2 m = c + entity->getPreviousPosition() - entity->getPosition();
    const float radius = entity->getCollisionRadius();
    const std::vector<Outline> outlines = splitOutlines(dots);
    EdgeContact contact;
    for (std::size_t n = 0; n < outlines.size(); ++n) {
        for (std::size_t i = outlines[n].first; i < outlines[n].last; ++i) {
            if (radius < kSmallRadius) {
                crossMovement(contact, dots[i], dots[i + 1], c, m, n);
            } else {
                touchCircle(contact, dots[i], dots[i + 1], c, radius, n);
            }
        }
    }

    if (contact.found) {
        entity->onCollision(nullptr, contact.point, contact.axis, codes[contact.outline] <= 5);
        return;
    }
    if (radius < kSmallRadius) {
        return;
    }
    for (const Outline& outline : outlines) {
        for (std::size_t i = outline.first + 1; i <= outline.last; ++i) {
            const Vector2 corner = dots[i];
            if ((corner - c).length() < radius) {
                entity->onCollision(nullptr, corner, (corner - c).perpendicular(), true);
            }
        }
    }
}
