#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vector2.h"

class Entity;

// The members of a group in a uniform grid of their centres, so that a pair test looks only at
// the members whose circles may reach a given circle. A member is left out only when the circle
// test, as it rounds, surely fails: when its centre differs from the circle's by at least the sum
// of the radii along x or y (and by enough that the square does not vanish), or when its centre
// or radius can touch nothing. The grid holds the centres and radii as they stood when it was
// built; after a contact, update() reads the two entities told of it again and builds the grid
// anew when they or the number of members have changed.
class ContactGrid {
public:
    // A centre and a radius, as the circle test reads them.
    struct Circle {
        float x;
        float y;
        float radius;
    };

    static Circle circleOf(Entity* entity);

    explicit ContactGrid(const std::vector<Entity*>& members);

    // Appends to out, in list order, the indices from `from` on of the members whose circle test
    // against the circle may pass; every other member fails it.
    void candidates(const Circle& circle, std::size_t from, std::vector<std::size_t>& out) const;
    // The member's circle as last read.
    const Circle& circle(std::size_t index) const
    {
        return m_circles[index];
    }
    // After first, whose circle was `was`, and the member at index `second` were told of a
    // contact: whether anything the grid holds may have changed. The grid is then built anew.
    bool update(Entity* first, const Circle& was, std::size_t second);

private:
    // The cells along x or y: a coordinate falls into cell (at - origin) * scale, held within
    // 0 to cells - 1.
    struct Axis {
        float origin;
        float scale;
        int cells;
        int cellOf(float at) const;
    };

    void build();
    // At most mostCells cells of about cellSize over low to high.
    static Axis axis(float low, float high, float cellSize, int mostCells);
    std::size_t cellOf(const Circle& circle) const;

    const std::vector<Entity*>& m_members;
    // By list index, as last read.
    std::vector<Circle> m_circles;
    Axis m_x;
    Axis m_y;
    float m_maxRadius;
    // The indices of the members that can touch anything, cell by cell, each cell in list order;
    // cell c holds m_cellMembers[m_cellStart[c]] up to m_cellMembers[m_cellStart[c + 1]].
    std::vector<std::size_t> m_cellStart;
    std::vector<std::size_t> m_cellMembers;
    // Scratch of the sort: each member's cell, and where the next member of each cell goes.
    std::vector<std::size_t> m_cellOf;
    std::vector<std::size_t> m_nextInCell;
};
