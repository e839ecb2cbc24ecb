/*
 * Lets tests drive entities by direct calls instead of the main loop, while a HeadlessGame
 * supplies the renderer and the manual clock. The world is reset before and after each test.
 */
#include "support/HeadlessWorld.h"

#include <algorithm>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/world/EntityManager.h"
#include "platform/PerformanceCounter.h"
#include "support/EntityLayers.h"
#include "support/WorldReset.h"

void HeadlessWorld::SetUp()
{
    m_game = std::make_unique<HeadlessGame>();
    WorldReset::reset();
}

void HeadlessWorld::TearDown()
{
    // Reset while the game still exists, then delete it.
    WorldReset::reset();
    m_game.reset();
}

void HeadlessWorld::step(float dt)
{
    // Entities that die in the update are removed before step returns. The manual clock stays put;
    // advance moves it.
    EntityManager::getInstance()->update(dt);
    EntityManager::getInstance()->removeDead();
}

void HeadlessWorld::draw()
{
    Renderer::getInstance()->beginScene();
    EntityManager::getInstance()->render();
    Renderer::getInstance()->endScene();
}

void HeadlessWorld::touch(Entity* entity, Entity* other)
{
    entity->onCollision(other, Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), false);
}

void HeadlessWorld::advance(double seconds)
{
    platform::PerformanceCounter::advanceSeconds(seconds);
}

bool HeadlessWorld::inPlay(const Entity* entity, std::size_t layer)
{
    // Compares addresses only, so entity may already be deleted.
    const std::vector<Entity*>& entities = entityLayer(layer);
    return std::find(entities.begin(), entities.end(), entity) != entities.end();
}
