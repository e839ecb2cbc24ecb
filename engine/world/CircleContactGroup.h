#pragma once

#include <deque>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/world/ContactGrid.h"

class Entity;

// A named set of entities that is tested against another group, a line trail or the walls.
// The entities are not owned; one may stand in the list more than once.
class CircleContactGroup {
public:
    void add(Entity* entity);
    // Removes every entry equal to the entity.
    void remove(Entity* entity);
    // Removes every entry equal to one of the entities, which are sorted by std::less.
    void removeSorted(const std::vector<Entity*>& entities);
    void clear();
    // In the order they were added; a walk by index that reads size() anew reaches the members
    // added during the walk.
    std::vector<Entity*>& getEntities();

    // Every member against every member of other, in list order, this group's member told
    // first. Members are circles unless they carry two or more dots; two outlines meeting throw.
    // Only the members of other that a grid of their circles names as within reach are tested,
    // which tells the same: the handlers may move, resize or reshape the two entities of their
    // contact and add members, but a change they make to any other member of other is seen only
    // once one of these has made the grid read the members again.
    void checkCollisionsAndTakeActions(CircleContactGroup& other);
    // Every member against the polyline; only source is told. The points are read anew before
    // every segment, since source may cut them during the walk.
    void checkLine(std::deque<Vector2>& points, Entity* source);

private:
    // The contact test of one pair, with the centres and radii as they stand; whether anybody
    // was told.
    static bool checkPair(Entity* a, const ContactGrid::Circle& circleA, Entity* b, const ContactGrid::Circle& circleB);
    // Tests the outline's segments against the circle and tells first, then second, of each
    // contact; whether anybody was told.
    static bool checkOutlineAgainstCircle(Entity* outline, const Vector2& outlineCenter,
        Entity* circle, const Vector2& circleCenter, Entity* first, Entity* second);

    std::vector<Entity*> m_entities;
};
