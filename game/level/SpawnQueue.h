#pragma once

#include <deque>
#include <string>

class Entity;

// The entities of the spawn list waiting to enter the world, sorted by the scroll at which
// they are due; each waiting entity's y holds that trigger value. Owns the waiting entities.
class SpawnQueue {
public:
    // Reads the spawn list and creates every entity it names.
    SpawnQueue();
    // Frees the entities still waiting.
    ~SpawnQueue();
    SpawnQueue(const SpawnQueue&) = delete;
    SpawnQueue& operator=(const SpawnQueue&) = delete;

    // Creates an entity of the type through the factory, initialises it and queues it.
    void add(const std::string& type, float y, float x);
    // Places the entity at (x, y) and queues it before the first entity due at y or later.
    void insert(Entity* entity, float y, float x);
    // Brings the front entity into the world when its trigger value is below the scroll.
    void update(float scroll);

    const std::deque<Entity*>& getEntities() const;

private:
    void freeWaiting();

    std::deque<Entity*> m_entities;
};
