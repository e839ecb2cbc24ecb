/*
 * Creates the listed entities up front and releases them into the world as the scroll reaches
 * them. The constructor hands the queue to EntityListLoader; add() makes one entity, and insert()
 * keeps the order that lets update() look at the front alone.
 */
#include "game/level/SpawnQueue.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "engine/world/Entity.h"
#include "engine/world/TileGrid.h"
#include "game/entities/EntityFactory.h"
#include "game/level/EntityListLoader.h"

namespace {

// Types that put themselves into the world while they are made or initialised, or never
// enter it: queued, they would be owned twice or by nobody.
const char* const kUnspawnable[] = {
    "player", "playerchain", "playertrailer", "explosion", "shotenemyhitexplosion", "stump",
    "cabrioletTree",
};

bool spawnable(const std::string& type)
{
    return std::none_of(std::begin(kUnspawnable), std::end(kUnspawnable),
                        [&type](const char* name) { return type == name; });
}

}

SpawnQueue::SpawnQueue()
{
    try {
        EntityListLoader().load("entities.txt", this);
    } catch (...) {
        // A destructor does not run for an object whose constructor throws, so the entities queued
        // so far are freed here.
        freeWaiting();
        throw;
    }
}

SpawnQueue::~SpawnQueue()
{
    freeWaiting();
}

void SpawnQueue::freeWaiting()
{
    for (Entity* entity : m_entities) {
        delete entity;
    }
    m_entities.clear();
}

void SpawnQueue::add(const std::string& type, float y, float x)
{
    if (!spawnable(type)) {
        throw std::string("Entity ") + type + " cannot be spawned from the spawn list!";
    }
    // Held by the unique_ptr so that a throwing init() frees it.
    std::unique_ptr<Entity> entity(EntityFactory::getInstance()->create(type));
    entity->init();
    insert(entity.release(), y, x);
}

void SpawnQueue::insert(Entity* entity, float y, float x)
{
    entity->setY(y);
    entity->setX(x);
    // Among equal values the newcomer goes first: 200 put into 100, 200, 300 lands before the old
    // 200.
    const auto later = std::find_if(m_entities.begin(), m_entities.end(),
                                    [y](const Entity* waiting) { return waiting->getY() >= y; });
    m_entities.insert(later, entity);
}

void SpawnQueue::update(float scroll)
{
    // At most one entity enters per call, so several due at the same scroll arrive on successive
    // calls.
    if (m_entities.empty() || !(m_entities.front()->getY() < scroll)) {
        return;
    }
    Entity* entity = m_entities.front();
    entity->addToWorld();
    // The trigger value has done its work; y now becomes a position, one tile or 64 pixels above
    // zero.
    entity->setY(-static_cast<float>(TileGrid::TileSize));
    m_entities.pop_front();
}

const std::deque<Entity*>& SpawnQueue::getEntities() const
{
    return m_entities;
}
