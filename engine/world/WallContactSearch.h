#pragma once

#include <cstddef>

#include "engine/math/Vector2.h"

class Entity;

// One member's search for its wall contacts, from its centre, its radius and its previous centre
// (where the centre stood before this frame's move). A member whose radius is below 5 is tested by
// its movement, the segment from its centre back to its previous centre; a larger one by its
// circle. The search tests the edges of the wall outlines one at a time, keeps the edge contact
// found so far and tells the member of it or of its corners. It passes over edges and tiles that
// the segment tests would surely find nothing on.
class WallContactSearch {
public:
    WallContactSearch(const Vector2& centre, float radius, const Vector2& previousCentre);

    bool testsMovement() const
    {
        return m_radius < kSmallRadius;
    }
    bool testsCircle() const
    {
        return m_radius >= kSmallRadius;
    }
    // Whether the member is tested by a movement whose coordinates are moderate enough for
    // crossesNeitherX and crossesNeitherY to tell which edges it surely does not cross.
    bool movementClearsByAxis() const
    {
        return testsMovement() && m_moderate;
    }
    // Whether both x, or both y, lie on one side outside the box around the circle that holds
    // every point within its radius, as the circle tests measure lengths.
    bool outsideBoxX(float a, float b) const
    {
        return (a < m_boxLeft && b < m_boxLeft) || (a > m_boxRight && b > m_boxRight);
    }
    bool outsideBoxY(float a, float b) const
    {
        return (a < m_boxTop && b < m_boxTop) || (a > m_boxBottom && b > m_boxBottom);
    }
    // Whether the movement crosses neither line x = a nor x = b, or neither y = a nor y = b.
    bool crossesNeitherX(float a, float b) const
    {
        return clearOf(a, m_centre.x, m_previousCentre.x) && clearOf(b, m_centre.x, m_previousCentre.x);
    }
    bool crossesNeitherY(float a, float b) const
    {
        return clearOf(a, m_centre.y, m_previousCentre.y) && clearOf(b, m_centre.y, m_previousCentre.y);
    }

    // Whether the segment test of the edge from a to b against the movement surely finds no
    // crossing because the movement cannot reach the edge's line.
    bool lineOutOfReach(const Vector2& a, const Vector2& b) const;

    // Tests the edges of the outline numbered outline, from points[0] to points[count - 1].
    void testEdges(const Vector2* points, std::size_t count, std::size_t outline);
    // Whether an edge contact was found, and the number of the outline it lies on.
    bool foundEdge() const
    {
        return m_foundEdge;
    }
    std::size_t edgeOutline() const
    {
        return m_edgeOutline;
    }
    // Tells the entity of the edge contact found, bouncing off it or not.
    void tellEdge(Entity* entity, bool bounce) const;
    // Tells the entity of every corner of an outline within the radius, its first point aside.
    void tellCorners(Entity* entity, const Vector2* points, std::size_t count) const;

private:
    // Below this radius an entity is tested by its movement, at or above by its circle.
    static constexpr float kSmallRadius = 5.0f;

    // Whether the movement stands clear of an edge that runs along one axis at the coordinate
    // line, the movement's coordinates across that axis being from (the centre's) and to (the
    // previous centre's). Then the crossing parameter along the movement, formed from the
    // differences to the centre, is below 0 or at least 1, and the segment test finds no crossing.
    static bool clearOf(float line, float from, float to)
    {
        return (line < from && line < to) || (line > from && line > to);
    }
    void crossMovement(const Vector2& a, const Vector2& b, std::size_t outline);
    void touchCircle(const Vector2& a, const Vector2& b, std::size_t outline);
    void keepEdge(const Vector2& point, const Vector2& axis, std::size_t outline);

    Vector2 m_centre;
    Vector2 m_previousCentre;
    float m_radius;
    // Whether the centre and the previous centre are moderate, so that the axis rules hold.
    bool m_moderate;
    // The circle's box, which outsideBoxX and outsideBoxY test against.
    float m_boxLeft;
    float m_boxRight;
    float m_boxTop;
    float m_boxBottom;
    // The edge contact found so far: its point, its axis and the number of its outline.
    bool m_foundEdge;
    Vector2 m_edgePoint;
    Vector2 m_edgeAxis;
    std::size_t m_edgeOutline;
};
