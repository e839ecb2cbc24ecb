#include "engine/world/EntityManager.h"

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
    for (std::list<Entity*>& layer : m_layers) {
        for (auto it = layer.begin(); it != layer.end(); ++it) {
            (*it)->update(dt);
        }
    }
}

void EntityManager::render()
{
    for (std::list<Entity*>& layer : m_layers) {
        for (auto it = layer.begin(); it != layer.end(); ++it) {
            (*it)->render();
        }
    }
}

void EntityManager::removeDead()
{
    for (std::list<Entity*>& layer : m_layers) {
        auto it = layer.begin();
        while (it != layer.end()) {
            Entity* entity = *it;
            if (entity->isAlive()) {
                ++it;
                continue;
            }
            // Whatever its radius: a grouped entity left behind would dangle after the delete.
            CollisionManager::getInstance()->removeFromAllGroups(entity);
            // Whoever asks for the ship after its deletion is told there is none.
            if (entity == m_player) {
                m_player = nullptr;
            }
            delete entity;
            it = layer.erase(it);
        }
    }
}

void EntityManager::clear()
{
    for (std::list<Entity*>& layer : m_layers) {
        for (Entity* entity : layer) {
            delete entity;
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
        throw "EntityManager: Player pointer set to null!";
    }
    return m_player->getPosition();
}

const std::list<Entity*>& EntityManager::getLayer(std::uint8_t layer) const
{
    return m_layers[layer < m_layerCount ? layer : m_layerCount - 1];
}
