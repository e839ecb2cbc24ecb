/*
 * Loads a level and runs it for a few frames with two probes among its colliding entities, one
 * large enough for the circle test of walls and one small enough for the movement test. The
 * collision manager and the level's scroll outlive each run, so both are reset at its end.
 */
#include "fuzz/LevelFrames.h"

#include "engine/render/Renderer.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/Entity.h"
#include "fuzz/Handled.h"
#include "game/level/Level.h"

namespace {

const int kFrames = 3;
const float kFrameTime = 0.02f;

void draw(Level& level)
{
    Renderer* renderer = Renderer::getInstance();
    renderer->beginScene();
    level.render();
    renderer->endScene();
}

// Placed at (x, y) with its previous position a step to the left, so a small probe moves.
void place(Entity& probe, float x, float y, float radius)
{
    probe.setPosition(Vector2(x, y));
    probe.setPreviousPosition(Vector2(x - 40.0f, y));
    probe.setCollisionRadius(radius);
}

}

void LevelFrames::play(Level& level)
{
    Entity large;
    Entity small;
    place(large, 480.0f, 600.0f, 40.0f);
    place(small, 200.0f, 700.0f, 1.0f);
    CollisionManager* collisions = CollisionManager::getInstance();
    collisions->add(&large, "Player");
    collisions->add(&small, "PlayerShot");
    try {
        // Drawn once before the first update, so three frames give four drawings.
        draw(level);
        for (int frame = 0; frame < kFrames; ++frame) {
            level.isAtEnd();
            level.update(kFrameTime);
            collisions->update(kFrameTime);
            draw(level);
        }
    } catch (...) {
        // The manager holds pointers to these two local entities, so they must leave it before the
        // stack unwinds. The failure is then passed on for run to sort.
        collisions->removeFromAllGroups(&large);
        collisions->removeFromAllGroups(&small);
        throw;
    }
    collisions->removeFromAllGroups(&large);
    collisions->removeFromAllGroups(&small);
}

void LevelFrames::run()
{
    readHandled([] {
        Level level;
        level.load("levels\\level01.lvl");
        play(level);
    });
    // Reached after a handled failure too; by now the level itself is destroyed.
    CollisionManager::getInstance()->clear();
    Level::m_scroll = 0.0f;
    Level::m_scrollSpeed = 0.0f;
}
