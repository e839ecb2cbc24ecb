/*
 * Keeps entities in named groups and runs their collision checks on each update. Groups hold plain
 * pointers, so an entity must leave through removeFromAllGroups() before it is deleted. Pairs are
 * stored as names and looked up at every update, so they can be registered before their groups
 * have members.
 */
#include "engine/world/CollisionManager.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "engine/world/CircleContactGroup.h"

CollisionManager* CollisionManager::getInstance()
{
    static CollisionManager* instance = new CollisionManager();
    return instance;
}

CollisionManager::CollisionManager() = default;

CollisionManager::~CollisionManager()
{
    clear();
}

void CollisionManager::add(Entity* entity, const std::string& group)
{
    // A new name yields a null slot; being a reference, it puts the new group straight into the
    // map.
    CircleContactGroup*& slot = m_groups[group];
    if (!slot) {
        slot = new CircleContactGroup();
    }
    slot->add(entity);
}

void CollisionManager::addGroupPair(const std::string& first, const std::string& second)
{
    m_groupPairs.emplace_back(first, second);
}

void CollisionManager::addTile(int shape)
{
    m_walls.addTile(shape);
}

void CollisionManager::removeFromAllGroups(Entity* entity)
{
    for (auto& entry : m_groups) {
        entry.second->remove(entity);
    }
}

void CollisionManager::removeFromAllGroups(std::vector<Entity*> entities)
{
    // removeSorted() searches by halves and needs this order; the list is a copy, so the caller's
    // stays as it was.
    std::sort(entities.begin(), entities.end(), std::less<Entity*>());
    for (auto& entry : m_groups) {
        entry.second->removeSorted(entities);
    }
}

void CollisionManager::update(float dt)
{
    // Map iterators survive insertions, so a group added during the walk does not break it, and is
    // visited too if its name sorts later.
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it) {
        m_walls.checkCollisionsAndTakeActions(*it->second, dt);
    }
    for (std::size_t i = 0; i < m_groupPairs.size(); ++i) {
        // A copy, since a pair registered during the checks could move the vector's storage.
        const std::pair<std::string, std::string> pair = m_groupPairs[i];
        CircleContactGroup* first = find(pair.first);
        CircleContactGroup* second = find(pair.second);
        if (first && second) {
            first->checkCollisionsAndTakeActions(*second);
        }
    }
}

void CollisionManager::checkLine(std::deque<Vector2>& points, Entity* source, const std::string& group)
{
    CircleContactGroup* found = find(group);
    if (found) {
        found->checkLine(points, source);
    }
}

std::size_t CollisionManager::getGroupSize(const std::string& group) const
{
    // Unlike the index operator, find() creates no group for an unknown name.
    auto it = m_groups.find(group);
    return it == m_groups.end() ? 0 : it->second->getEntities().size();
}

void CollisionManager::clear()
{
    m_walls.clearTiles();
    for (auto& entry : m_groups) {
        delete entry.second;
    }
    m_groups.clear();
    // The pairs go too, so they must be registered again before the next update can test groups
    // against each other.
    m_groupPairs.clear();
}

CircleContactGroup* CollisionManager::find(const std::string& name)
{
    auto it = m_groups.find(name);
    return it == m_groups.end() ? nullptr : it->second;
}
