#pragma once

#include <cstddef>

#include "engine/math/Vector2.h"

class Entity;

// One member's search for its wall contacts: its centre c, its radius and where its centre came
// from before this frame's move, m. Below a radius of 5 the member is tested by its movement from c
// back to m, at or above by its circle. The search tests the edges of the wall outlines one at a
// time, keeps the edge contact found so far and tells the member of it or of its corners. It
// passes over edges and tiles that the segment tests would surely find nothing on.
class WallContactSearch {
public:
    WallContactSearch(const Vector2& c, float radius, const Vector2& m);

    bool small() const
    {
        return m_radius < kSmallRadius;
    }
    bool circle() const
    {
        return m_radius >= kSmallRadius;
    }
    // A movement whose edges may be passed over by the axis rules of clearX and clearY.
    bool movement() const
    {
        return small() && m_moderate;
    }
    // Whether both x, or both y, lie on one side outside the box around the circle that holds
    // every point within its radius, as the circle tests measure lengths.
    bool outsideX(float a, float b) const
    {
        return (a < m_left && b < m_left) || (a > m_right && b > m_right);
    }
    bool outsideY(float a, float b) const
    {
        return (a < m_top && b < m_top) || (a > m_bottom && b > m_bottom);
    }
    // Whether the movement crosses neither line x = a nor x = b, or neither y = a nor y = b.
    bool clearX(float a, float b) const
    {
        return clearOf(a, m_c.x, m_m.x) && clearOf(b, m_c.x, m_m.x);
    }
    bool clearY(float a, float b) const
    {
        return clearOf(a, m_c.y, m_m.y) && clearOf(b, m_c.y, m_m.y);
    }

    // Whether the segment test of the edge from a to b against the movement surely finds no
    // crossing because the movement cannot reach the edge's line.
    bool lineOutOfReach(const Vector2& a, const Vector2& b) const;

    // Tests the edges of outline n, from points[0] to points[count - 1].
    void testEdges(const Vector2* points, std::size_t count, std::size_t n);
    // Tells the entity of the edge contact, if one was found, with the bounce of its outline's
    // code (codes by outline number); whether one was.
    bool tellEdge(Entity* entity, const int* codes) const;
    // Tells the entity of every corner of an outline within the radius, its first point aside.
    void tellCorners(Entity* entity, const Vector2* points, std::size_t count) const;

private:
    // Below this radius an entity is tested by its movement, at or above by its circle.
    static constexpr float kSmallRadius = 5.0f;

    // Whether the movement from c to m stands clear of an edge that runs along one axis at the
    // given coordinate, the movement's coordinates across that axis being c and m. Then the
    // crossing parameter along the movement, formed from the differences to c, is below 0 or at
    // least 1, and the segment test finds no crossing.
    static bool clearOf(float edge, float c, float m)
    {
        return (edge < c && edge < m) || (edge > c && edge > m);
    }
    void crossMovement(const Vector2& a, const Vector2& b, std::size_t n);
    void touchCircle(const Vector2& a, const Vector2& b, std::size_t n);
    void found(const Vector2& point, const Vector2& axis, std::size_t n);

    Vector2 m_c;
    Vector2 m_m;
    float m_radius;
    bool m_moderate;
    float m_left;
    float m_right;
    float m_top;
    float m_bottom;
    bool m_found;
    Vector2 m_point;
    Vector2 m_axis;
    std::size_t m_outline;
};
