#pragma once

#include <cstddef>
#include <list>
#include <vector>

#include "engine/world/EntityManager.h"

// Read access to the entity manager's layers, which it keeps to itself, so tests can find the
// entities that others put into the world (particles, links). Explicit instantiation may name a
// private member; the pointer to it is stored once in a static.
namespace entity_layers {

using Layers = std::vector<std::list<Entity*>> EntityManager::*;

template <class Tag>
struct Slot {
    static typename Tag::type member;
};
template <class Tag>
typename Tag::type Slot<Tag>::member;

template <class Tag, typename Tag::type M>
struct Steal {
    Steal() { Slot<Tag>::member = M; }
    static Steal instance;
};
template <class Tag, typename Tag::type M>
Steal<Tag, M> Steal<Tag, M>::instance;

struct LayersTag {
    using type = Layers;
};
template struct Steal<LayersTag, &EntityManager::m_layers>;

}

// The entities of one layer, in list order.
inline const std::list<Entity*>& entityLayer(std::size_t layer)
{
    return (EntityManager::getInstance()->*entity_layers::Slot<entity_layers::LayersTag>::member)[layer];
}

// How many entities of class T a layer holds.
template <class T>
std::size_t countInLayer(std::size_t layer)
{
    std::size_t count = 0;
    for (Entity* entity : entityLayer(layer)) {
        if (dynamic_cast<T*>(entity)) {
            ++count;
        }
    }
    return count;
}
