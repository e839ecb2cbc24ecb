#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

class Entity;

// Owns every entity in play, in three layers that fix the order of update and drawing.
class EntityManager {
public:
    static EntityManager* getInstance();
    static void destroy();

    EntityManager();
    // Frees the lists only: clear() must have deleted the entities.
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // Appends to the layer and takes ownership; a layer past the top goes to the top layer.
    void add(Entity* entity, std::uint8_t layer);
    // Layer by layer, in list order; entities appended during the walk are reached in it.
    void update(float dt);
    void render();
    // Unlinks every dead entity, takes them all out of the collision groups in one walk over
    // each group, then deletes them in layer and list order; a deleted player is forgotten.
    void removeDead();
    // Deletes every entity and forgets the player; the collision groups are not touched.
    void clear();
    void setPlayer(Entity* player);
    // A copy of the player's top-left corner; throws when no player is registered.
    Vector2 getPlayerPosition();
    // The entities of one layer, in update order.
    const std::vector<Entity*>& getLayer(std::uint8_t layer) const;

private:
    static EntityManager* s_instance;

    Entity* m_player;
    std::uint8_t m_layerCount;
    std::vector<std::vector<Entity*>> m_layers;
};
