#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/world/PolygonContactGroup.h"

class CircleContactGroup;
class Entity;

// Named groups of entities, the wall map and the pairs of groups tested against each other.
class CollisionManager {
public:
    static CollisionManager* getInstance();

    CollisionManager();
    ~CollisionManager();
    CollisionManager(const CollisionManager&) = delete;
    CollisionManager& operator=(const CollisionManager&) = delete;

    // Appends the entity to the group, which comes into being at its first member.
    void add(Entity* entity, const std::string& group);
    // Registered in order; the groups need not exist yet.
    void addGroupPair(const std::string& first, const std::string& second);
    void addTile(int shape);
    void removeFromAllGroups(Entity* entity);
    // The same for many entities at once, in one walk over each group.
    void removeFromAllGroups(std::vector<Entity*> entities);
    // Every group against the walls in name order, then every pair whose groups both exist.
    void update(float dt);
    void checkLine(std::deque<Vector2>& points, Entity* source, const std::string& group);
    // How many entries the group holds; 0 when there is no such group.
    std::size_t getGroupSize(const std::string& group) const;
    // Empties the wall map, deletes the groups (not their entities) and forgets the pairs.
    void clear();

private:
    CircleContactGroup* find(const std::string& name);

    std::map<std::string, CircleContactGroup*> m_groups;
    PolygonContactGroup m_walls;
    std::vector<std::pair<std::string, std::string>> m_groupPairs;
};
