#pragma once

#include <string>

class Entity;

// Turns an entity type name of the data files into a new entity with its first controller.
class EntityFactory {
public:
    static EntityFactory* getInstance();
    static void destroy();

    // A new entity of the type's class, owned by the caller; neither initialised nor placed.
    // An unknown type throws a std::string naming it.
    Entity* create(const std::string& type);

private:
    EntityFactory() = default;

    static EntityFactory* m_instance;
};
