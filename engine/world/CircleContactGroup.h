#pragma once

#include <deque>
#include <vector>

#include "engine/math/Vector2.h"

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

    // Every member against every member of other, this group's member told first. Members are
    // circles unless they carry two or more dots; two outlines meeting throw.
    void checkCollisionsAndTakeActions(CircleContactGroup& other);
    // Every member against the polyline; only source is told. The points are read anew before
    // every segment, since source may cut them during the walk.
    void checkLine(std::deque<Vector2>& points, Entity* source);

private:
    static void checkOutlineAgainstCircle(Entity* outline, const Vector2& outlineCenter,
        Entity* circle, const Vector2& circleCenter, Entity* first, Entity* second);

    std::vector<Entity*> m_entities;
};
