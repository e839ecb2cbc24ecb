#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/world/Controller.h"
#include "engine/world/Entity.h"
#include "engine/world/EntityManager.h"

// The entities of one layer, in list order.
inline const std::vector<Entity*>& entityLayer(std::size_t layer)
{
    return EntityManager::getInstance()->getLayer(static_cast<std::uint8_t>(layer));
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

// How many entities of a layer are driven by a controller of class C.
template <class C>
std::size_t countControlledBy(std::size_t layer)
{
    std::size_t count = 0;
    for (Entity* entity : entityLayer(layer)) {
        if (dynamic_cast<C*>(entity->getController())) {
            ++count;
        }
    }
    return count;
}

// The first entity of class T in a layer, or null.
template <class T>
T* findIn(std::size_t layer)
{
    for (Entity* entity : entityLayer(layer)) {
        if (T* found = dynamic_cast<T*>(entity)) {
            return found;
        }
    }
    return nullptr;
}
