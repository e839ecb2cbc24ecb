// One frame of play with 1,000 entities spread evenly over the four collision groups and a
// map whose every tile is a wall: the entity update, the removal of the dead and the
// collision pass, each measured on its own.
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/world/CollisionManager.h"
#include "engine/world/Controller.h"
#include "engine/world/Entity.h"
#include "engine/world/EntityManager.h"
#include "game/level/Level.h"

namespace {

const int kEntities = 1000;
const int kMapRows = 40;
const float kDt = 0.016f;

struct Kind {
    const char* group;
    std::uint8_t layer;
    float radius;
};

// Player and its trailer on top, enemies in the middle, shots at the bottom; line shots have
// radius 1 and are tested by their movement.
const Kind kKinds[] = {
    {"Player", 255, 20.0f},
    {"Enemy", 1, 20.0f},
    {"EnemyShot", 0, 12.0f},
    {"PlayerShot", 1, 1.0f},
};

// Moves its entity by a fixed velocity and wraps it around the screen.
class DriftController : public Controller {
public:
    void update(float dt) override
    {
        Vector2 p = getEntity()->getPosition() + getVelocity() * dt;
        if (p.x < 0.0f) {
            p.x += 1024.0f;
        } else if (p.x >= 1024.0f) {
            p.x -= 1024.0f;
        }
        if (p.y >= 768.0f) {
            p.y -= 768.0f;
        } else if (p.y < 0.0f) {
            p.y += 768.0f;
        }
        getEntity()->setPosition(p);
    }
};

class BenchEntity : public Entity {
public:
    void logic(float dt) override
    {
        m_age += dt;
    }
    void onCollision(Entity* other, const Vector2&, const Vector2&, bool bounce) override
    {
        m_contacts += (other != nullptr) + (bounce ? 1 : 0);
    }
    float m_age = 0.0f;
    int m_contacts = 0;
};

class World {
public:
    World() : m_random(1234)
    {
        reset();
        CollisionManager* collisions = CollisionManager::getInstance();
        for (int i = 0; i < kMapRows * 16; ++i) {
            collisions->addTile(1 + i % 10);
        }
        collisions->addGroupPair("Player", "Enemy");
        collisions->addGroupPair("Player", "EnemyShot");
        collisions->addGroupPair("Enemy", "PlayerShot");
        Level::m_scrollSpeed = 60.0f;
        Level::m_scroll = 300.0f;
        for (int i = 0; i < kEntities; ++i) {
            m_entities.push_back(spawn(kKinds[i % 4]));
        }
    }
    ~World()
    {
        reset();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Kills every n-th entity and puts a fresh one of its kind in its place in the list.
    void killEvery(int n)
    {
        for (std::size_t i = 0; i < m_entities.size(); i += static_cast<std::size_t>(n)) {
            m_entities[i]->setAlive(false);
            m_replacements.push_back(i);
        }
    }
    void replaceKilled()
    {
        for (std::size_t i : m_replacements) {
            m_entities[i] = spawn(kKinds[i % 4]);
        }
        m_replacements.clear();
    }

private:
    static void reset()
    {
        CollisionManager::getInstance()->clear();
        EntityManager::getInstance()->clear();
    }

    Entity* spawn(const Kind& kind)
    {
        std::uniform_real_distribution<float> x(0.0f, 1024.0f);
        std::uniform_real_distribution<float> y(0.0f, 768.0f);
        std::uniform_real_distribution<float> v(-200.0f, 200.0f);
        BenchEntity* e = new BenchEntity();
        e->setCollisionRadius(kind.radius);
        e->setPosition(Vector2(x(m_random), y(m_random)));
        DriftController* controller = new DriftController();
        controller->setVelocity(Vector2(v(m_random), v(m_random)));
        e->setController(controller);
        e->setPreviousPosition(e->getPosition() - controller->getVelocity() * kDt);
        EntityManager::getInstance()->add(e, kind.layer);
        CollisionManager::getInstance()->add(e, kind.group);
        return e;
    }

    std::mt19937 m_random;
    std::vector<Entity*> m_entities;
    std::vector<std::size_t> m_replacements;
};

void BM_EntityUpdate(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        EntityManager::getInstance()->update(kDt);
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_EntityUpdate);

// Walks all three layers; state.range(0) entities of the 1,000 are dead in each frame.
void BM_RemoveDead(benchmark::State& state)
{
    World world;
    const int dead = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (dead > 0) {
            state.PauseTiming();
            world.killEvery(kEntities / dead);
            state.ResumeTiming();
        }
        EntityManager::getInstance()->removeDead();
        if (dead > 0) {
            state.PauseTiming();
            world.replaceKilled();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_RemoveDead)->Arg(0)->Arg(10)->Arg(50);

void BM_CollisionPass(benchmark::State& state)
{
    World world;
    EntityManager::getInstance()->update(kDt);
    for (auto _ : state) {
        CollisionManager::getInstance()->update(kDt);
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_CollisionPass);

}

BENCHMARK_MAIN();
