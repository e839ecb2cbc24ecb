/*
 * Keeps the entities in layered lists, walks them to update and draw, and deletes them once they
 * are no longer alive. An entity dies in two steps: its alive flag is cleared, then removeDead()
 * unlinks and frees it. That call must stay outside update() and render(), because it shifts the
 * lists they index.
 */
#include "engine/world/EntityManager.h"

#include <cstddef>

#include "engine/world/CollisionManager.h"
#include "engine/world/Entity.h"

EntityManager* EntityManager::s_instance = nullptr;

EntityManager* EntityManager::getInstance()
{
    if (!s_instance) {
        s_instance = new EntityManager();
    }
    return s_instance;
}

void EntityManager::destroy()
{
    delete s_instance;
    s_instance = nullptr;
}

// m_layerCount is declared before m_layers, so it is already set when it sizes the vector.
EntityManager::EntityManager() : m_player(nullptr), m_layerCount(3), m_layers(m_layerCount)
{
}

EntityManager::~EntityManager() = default;

void EntityManager::add(Entity* entity, std::uint8_t layer)
{
    if (layer >= m_layerCount) {
        layer = static_cast<std::uint8_t>(m_layerCount - 1);
    }
    m_layers[layer].push_back(entity);
}

void EntityManager::update(float dt)
{
    for (std::vector<Entity*>& layer : m_layers) {
        // Indexed, with the size read again on each pass, because an update may append to this
        // list and reallocate it, which would invalidate iterators.
        for (std::size_t i = 0; i < layer.size(); ++i) {
            layer[i]->update(dt);
        }
    }
}

void EntityManager::render()
{
    for (std::vector<Entity*>& layer : m_layers) {
        for (std::size_t i = 0; i < layer.size(); ++i) {
            layer[i]->render();
        }
    }
}

void EntityManager::removeDead()
{
    std::vector<Entity*> dead;
    for (std::vector<Entity*>& layer : m_layers) {
        std::size_t kept = 0;
        for (Entity* entity : layer) {
            if (entity->isAlive()) {
                // Survivors move down in place, in order: A, dead B, C becomes A, C with kept at
                // 2.
                layer[kept++] = entity;
            } else {
                dead.push_back(entity);
            }
        }
        layer.resize(kept);
    }
    if (dead.empty()) {
        return;
    }
    // Whatever its radius: a grouped entity left behind would dangle after the delete.
    CollisionManager::getInstance()->removeFromAllGroups(dead);
    for (Entity* entity : dead) {
        // Whoever asks for the ship after its deletion is told there is none.
        if (entity == m_player) {
            m_player = nullptr;
        }
        delete entity;
    }
}

void EntityManager::clear()
{
    for (std::vector<Entity*>& layer : m_layers) {
        for (std::size_t i = 0; i < layer.size(); ++i) {
            delete layer[i];
        }
        layer.clear();
    }
    m_player = nullptr;
}

void EntityManager::setPlayer(Entity* player)
{
    m_player = player;
}

Vector2 EntityManager::getPlayerPosition()
{
    if (!m_player) {
        // Throws a string literal, so a handler must catch const char*.
        throw "EntityManager: Player pointer set to null!";
    }
    return m_player->getPosition();
}

const std::vector<Entity*>& EntityManager::getLayer(std::uint8_t layer) const
{
    return m_layers[layer < m_layerCount ? layer : m_layerCount - 1];
}
