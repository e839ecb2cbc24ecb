/*
 * Clears the shared world state through one reset(), which runs both when an object is made and
 * when it goes.
 */
#include "support/WorldReset.h"

#include "engine/world/CollisionManager.h"
#include "engine/world/EntityManager.h"
#include "game/level/Level.h"

WorldReset::WorldReset()
{
    reset();
}

WorldReset::~WorldReset()
{
    reset();
}

void WorldReset::reset()
{
    CollisionManager::getInstance()->clear();
    EntityManager::getInstance()->clear();
    Level::m_scroll = 0.0f;
    Level::m_scrollSpeed = 0.0f;
}
