/*
 * Runs the wall, pair and line collision passes in their simplest form, as a reference to compare
 * the engine's calls with. update() sends each group through walls(), then each registered pair of
 * groups through pair(); checkLine() stands apart and tests a chain of points. Results leave only
 * through Entity::onCollision, so the order and arguments of those calls are the outcome.
 * Callbacks may move entities or append members during a pass, which is why ends, sizes and
 * centres are read again at set points.
 */
#pragma once

// The collision passes as plain loops over std::lists: every member against every member, every
// tile of the block around a member, no shortcuts. The engine's passes must make the same calls.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/Vector2.h"
#include "engine/world/Entity.h"
#include "game/level/Level.h"

namespace plain {

using Members = std::list<Entity*>;

// The map makes the wall pass visit groups in name order, while pairs keep the order in which they
// were added.
struct World {
    std::map<std::string, Members> groups;
    std::vector<std::pair<std::string, std::string>> pairs;
    // Index 0 is the code added last.
    std::deque<int> tiles;
};

// Appends the closed outline of one 64 px tile; the first point is repeated at the end, which is
// how wallMember() finds where an outline stops. Tile (1, 2) with yOffset 2.5 spans x 64 to 128
// and y 130.5 to 194.5. Codes 6 to 10 repeat the shapes of 1 to 5, and code 0 appends nothing.
inline void appendOutline(std::vector<Vector2>& dots, int shape, int tileX, int tileY, float yOffset)
{
    const float left = static_cast<float>(64 * tileX);
    const float right = static_cast<float>(64 * (tileX + 1));
    const float top = static_cast<float>(64 * tileY) + yOffset;
    const float bottom = static_cast<float>(64 * (tileY + 1)) + yOffset;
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

inline void wallMember(const std::deque<int>& tiles, Entity* e, int scrolledRows, float scrolledPart)
{
    const Vector2 c = e->getCenter();
    // Measured from the bottom-right corner, to match the tile order: centre (992, 736) without
    // scroll gives (32, 32), which is column 0, row 0, index 0.
    const Vector2 p(1024.0f - c.x, 768.0f - c.y + Level::m_scroll);
    const int rows = static_cast<int>(tiles.size() / 16);
    // Written as a negated "inside" test so that NaN fails it too; converting NaN or a huge value
    // to int below would be undefined.
    if (!(p.x > -128.0f && p.x < 17 * 64.0f && p.y > -128.0f && p.y < (rows + 1) * 64.0f)) {
        return;
    }
    const int col = static_cast<int>(p.x) / 64;
    const int row = static_cast<int>(p.y) / 64;
    std::vector<Vector2> dots;
    std::vector<int> codes;
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, rows - 1); ++r) {
        for (int k = std::max(col - 1, 0); k <= std::min(col + 1, 15); ++k) {
            const int code = tiles[static_cast<std::size_t>(16 * r + k)];
            if (code != 0) {
                // Back to screen tiles: k counts from the right, and row 0 is screen row 11, y 704
                // to 768, before scrolling.
                appendOutline(dots, code, 15 - k, 11 - r + scrolledRows, scrolledPart);
                codes.push_back(code);
            }
        }
    }
    if (dots.size() < 2) {
        return;
    }
    // The centre before this frame's move, found by shifting the present centre by the change in
    // position.
    const Vector2 m = c + e->getPreviousPosition() - e->getPosition();
    const float radius = e->getCollisionRadius();

    std::vector<std::pair<std::size_t, std::size_t>> outlines;
    // Cuts the flat list back into outlines, each ending where its first point returns. A triangle
    // followed by a square gives (0, 3) and (4, 8), lining up with codes 0 and 1.
    for (std::size_t first = 0; first + 1 < dots.size();) {
        std::size_t last = first + 1;
        while (last + 1 < dots.size() && !dots[last].approxEquals(dots[first])) {
            ++last;
        }
        outlines.emplace_back(first, last);
        first = last + 1;
    }

    bool found = false;
    Vector2 point;
    Vector2 axis;
    std::size_t outline = 0;
    for (std::size_t n = 0; n < outlines.size(); ++n) {
        for (std::size_t i = outlines[n].first; i < outlines[n].second; ++i) {
            const Vector2& a = dots[i];
            const Vector2& b = dots[i + 1];
            Vector2 x;
            // Small members are tested by the path from c back to m, so a fast shot cannot jump
            // over an edge. The crossing nearest m wins, and the strict comparison lets the
            // earlier outline keep a tie.
            if (radius < 5.0f) {
                if (intersectSegments(a, b, c, m, &x) && (!found || (x - m).length() < (point - m).length())) {
                    found = true;
                    point = x;
                    axis = a - b;
                    outline = n;
                }
            } else if (closestPointOnSegment(a, b, c, &x) && (c - x).length() < radius) {
                if (!found) {
                    found = true;
                    point = x;
                    axis = a - b;
                    outline = n;
                } else {
                    // A running average, so the order of edges matters: with three hits the last
                    // one weighs half. outline stays at the first edge touched, which decides the
                    // bounce.
                    point = (point + x) * 0.5f;
                    axis = (point - c).perpendicular();
                }
            }
        }
    }
    if (found) {
        // Tiles squeezed flat by a huge scroll may give more outlines than tiles; those past the
        // tiles count as open ground.
        const int code = outline < codes.size() ? codes[outline] : 0;
        // Codes 6 to 10 report no bounce. The return keeps corners from being reported on top of
        // an edge contact.
        e->onCollision(nullptr, point, axis, code <= 5);
        return;
    }
    if (radius < 5.0f) {
        return;
    }
    for (const auto& o : outlines) {
        // Starts at the second point because the first is repeated at the end; each corner counts
        // once per outline.
        for (std::size_t i = o.first + 1; i <= o.second; ++i) {
            const Vector2 corner = dots[i];
            if ((corner - c).length() < radius) {
                e->onCollision(nullptr, corner, (corner - c).perpendicular(), true);
            }
        }
    }
}

inline void walls(const std::deque<int>& tiles, Members& members)
{
    if (tiles.empty()) {
        return;
    }
    const float scroll = Level::m_scroll;
    // Scroll 100.5 splits into 1 whole row and 36.5 px.
    const int scrolledRows = static_cast<int>(scroll) / 64;
    const float scrolledPart = scroll - static_cast<float>(64 * scrolledRows);
    // Appending to a std::list keeps iterators valid, so a member that joins during a callback is
    // still reached; erasing the current member would break the loop.
    for (auto it = members.begin(); it != members.end(); ++it) {
        wallMember(tiles, *it, scrolledRows, scrolledPart);
    }
}

// The first two entities supply the geometry, the last two fix who is told first. Each edge within
// reach makes its own two calls, without merging.
inline void outlineAgainstCircle(Entity* outline, const Vector2& outlineCenter, Entity* circle,
    const Vector2& circleCenter, Entity* first, Entity* second)
{
    const float radius = circle->getCollisionRadius();
    const std::vector<Vector2>& dots = outline->getDots();
    for (std::size_t i = 0; i + 1 < dots.size(); ++i) {
        const Vector2 p1 = outlineCenter + dots[i];
        const Vector2 p2 = outlineCenter + dots[i + 1];
        Vector2 x;
        if (closestPointOnSegment(p1, p2, circleCenter, &x) && (x - circleCenter).lengthSquared() < radius * radius) {
            const Vector2 axis = p2 - p1;
            first->onCollision(second, x, axis, false);
            second->onCollision(first, x, axis, false);
        }
    }
}

inline void pair(Members& first, Members& second)
{
    for (auto ai = first.begin(); ai != first.end(); ++ai) {
        Entity* a = *ai;
        for (auto bi = second.begin(); bi != second.end(); ++bi) {
            Entity* b = *bi;
            // Copied afresh for each pair, since an earlier callback may have moved either entity.
            const Vector2 ca = a->getCenter();
            const Vector2 cb = b->getCenter();
            if (!(a->getCollisionRadius() + b->getCollisionRadius() > (ca - cb).length())) {
                continue;
            }
            const bool outlineA = a->getDots().size() >= 2;
            const bool outlineB = b->getDots().size() >= 2;
            if (outlineA && outlineB) {
                throw "CircleContactGroup::checkCollisionsAndTakeActions(): Not implemented yet, sorry!";
            }
            if (outlineA) {
                outlineAgainstCircle(a, ca, b, cb, a, b);
            } else if (outlineB) {
                outlineAgainstCircle(b, cb, a, ca, a, b);
            } else {
                Vector2 d = cb - ca;
                const Vector2 axis = d.perpendicular();
                // a is told b's centre, while b is told the point on its own circle that faces a.
                // With centres (0, 0) and (30, 0) and radius 10 for b, these are (30, 0) and (20,
                // 0). Coinciding centres give no direction, so b gets its own centre.
                a->onCollision(b, ca + d, axis, true);
                Vector2 facing = cb;
                if (d.lengthSquared() > 0.0f) {
                    d.setLength(b->getCollisionRadius());
                    facing = cb - d;
                }
                b->onCollision(a, facing, axis, true);
            }
        }
    }
}

inline void update(World& world)
{
    for (auto it = world.groups.begin(); it != world.groups.end(); ++it) {
        walls(world.tiles, it->second);
    }
    for (std::size_t i = 0; i < world.pairs.size(); ++i) {
        // A copy, because a callback that adds a pair may reallocate the vector.
        const std::pair<std::string, std::string> names = world.pairs[i];
        auto first = world.groups.find(names.first);
        auto second = world.groups.find(names.second);
        if (first != world.groups.end() && second != world.groups.end()) {
            pair(first->second, second->second);
        }
    }
}

// Only source is told, once for each segment within a member's radius, so one member can be
// reported several times. The axis argument carries the segment's start point, not a direction.
inline void checkLine(Members& members, std::deque<Vector2>& points, Entity* source)
{
    for (auto it = members.begin(); it != members.end(); ++it) {
        Entity* member = *it;
        const Vector2 center = member->getCenter();
        const float radius = member->getCollisionRadius();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Vector2 start = points[i];
            const Vector2 end = points[i + 1];
            Vector2 x;
            if (closestPointOnSegment(start, end, center, &x) && (center - x).length() < radius) {
                source->onCollision(member, x, start, false);
            }
        }
    }
}

}
