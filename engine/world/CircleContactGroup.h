#pragma once

#include <deque>
#include <list>

#include "engine/math/Vector2.h"

class Entity;

// A named set of entities that is tested against another group, a line trail or the walls.
// The entities are not owned; one may stand in the list more than once.
class CircleContactGroup {
public:
    void add(Entity* entity);
    // Removes every entry equal to the entity.
    void remove(Entity* entity);
    void clear();
    std::list<Entity*>& getEntities();

    // Every member against every member of other, this group's member told first. Members are
    // circles unless they carry two or more dots; two outlines meeting throw.
    void checkCollisionsAndTakeActions(CircleContactGroup& other);
    // Every member against the polyline; only source is told. The points are read anew before
    // every segment, since source may cut them during the walk.
    void checkLine(std::deque<Vector2>& points, Entity* source);

private:
    static void checkOutlineAgainstCircle(Entity* outline, const Vector2& outlineCenter,
        Entity* circle, const Vector2& circleCenter, Entity* first, Entity* second);

    std::list<Entity*> m_entities;
};
