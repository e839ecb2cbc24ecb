// One frame of play, each of its world steps measured on its own: the entity update, the removal
// of the dead and the collision pass. Two worlds:
// - 1,000 entities spread evenly over the four collision groups, on a map whose every tile is a
//   wall;
// - the shipped level at its busiest, as a census run of it counted (a ship that never dies,
//   steering and firing on a script, tests/game/states/WorldCensusTest.cpp): 924 entities, 918 of
//   them on layer 0, nearly all particles, and 2 enemies and a tower, 3 enemy shots, the ship
//   and its trailer in the collision groups, on a map walled along both sides.
#include <cstddef>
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
    // Null for an entity in no group.
    const char* group;
    std::uint8_t layer;
    float radius;
    // The trailer's outline of five points instead of a circle.
    bool outline;
};

// Player and its trailer on top, enemies in the middle, shots at the bottom; line shots have
// radius 1 and are tested by their movement.
const Kind kKinds[] = {
    {"Player", 255, 20.0f, false},
    {"Enemy", 1, 20.0f, false},
    {"EnemyShot", 0, 12.0f, false},
    {"PlayerShot", 1, 1.0f, false},
};

// The radii of the shipped settings.
const Kind kParticle = {nullptr, 0, 0.0f, false};
const Kind kTower = {"Enemy", 0, 40.0f, false};
const Kind kTowerShot = {"EnemyShot", 0, 10.0f, false};
const Kind kEnemy = {"Enemy", 1, 20.0f, false};
const Kind kShip = {"Player", 255, 22.0f, false};
const Kind kTrailer = {"Player", 255, 76.0f, true};
const Kind kChainLink = {nullptr, 255, 0.0f, false};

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

// What a world is made of: its entities in the order they are made, and its wall codes in the
// order the level hands them over.
struct Plan {
    std::vector<Kind> kinds;
    std::vector<int> tiles;
};

Plan evenPlan()
{
    Plan plan;
    for (int i = 0; i < kMapRows * 16; ++i) {
        plan.tiles.push_back(1 + i % 10);
    }
    for (int i = 0; i < kEntities; ++i) {
        plan.kinds.push_back(kKinds[i % 4]);
    }
    return plan;
}

// The particles come first, so that the dead of the removal benchmark are particles.
const int kBusiestParticles = 914;

Plan busiestPlan()
{
    Plan plan;
    for (int row = 0; row < kMapRows; ++row) {
        for (int column = 0; column < 16; ++column) {
            plan.tiles.push_back(column == 0 || column == 15 ? 5 : 0);
        }
    }
    plan.kinds.assign(kBusiestParticles, kParticle);
    plan.kinds.insert(plan.kinds.end(), {kTower, kTowerShot, kTowerShot, kTowerShot, kEnemy, kEnemy, kTrailer,
        kChainLink, kChainLink, kShip});
    return plan;
}

class World {
public:
    explicit World(const Plan& plan) : m_random(1234), m_kinds(plan.kinds)
    {
        reset();
        CollisionManager* collisions = CollisionManager::getInstance();
        for (int code : plan.tiles) {
            collisions->addTile(code);
        }
        collisions->addGroupPair("Player", "Enemy");
        collisions->addGroupPair("Player", "EnemyShot");
        collisions->addGroupPair("Enemy", "PlayerShot");
        Level::m_scrollSpeed = 60.0f;
        Level::m_scroll = 300.0f;
        for (const Kind& kind : m_kinds) {
            m_entities.push_back(spawn(kind));
        }
    }
    ~World()
    {
        reset();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Kills every n-th of the first `among` entities and puts a fresh one of its kind in its
    // place in the list.
    void killEvery(std::size_t n, std::size_t among)
    {
        for (std::size_t i = 0; i < among; i += n) {
            m_entities[i]->setAlive(false);
            m_replacements.push_back(i);
        }
    }
    void replaceKilled()
    {
        for (std::size_t i : m_replacements) {
            m_entities[i] = spawn(m_kinds[i]);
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
        if (kind.outline) {
            for (const Vector2& dot : {Vector2(-70.0f, 25.0f), Vector2(70.0f, 25.0f), Vector2(70.0f, -25.0f),
                     Vector2(-70.0f, -25.0f), Vector2(-70.0f, 25.0f)}) {
                e->addDot(dot);
            }
        }
        EntityManager::getInstance()->add(e, kind.layer);
        if (kind.group) {
            CollisionManager::getInstance()->add(e, kind.group);
        }
        return e;
    }

    std::mt19937 m_random;
    std::vector<Kind> m_kinds;
    std::vector<Entity*> m_entities;
    std::vector<std::size_t> m_replacements;
};

void entityUpdate(benchmark::State& state, const Plan& plan)
{
    World world(plan);
    for (auto _ : state) {
        EntityManager::getInstance()->update(kDt);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(plan.kinds.size()));
}

// Walks all three layers; `dead` of the first `among` entities are dead in each frame.
void removeDead(benchmark::State& state, const Plan& plan, std::size_t dead, std::size_t among)
{
    World world(plan);
    for (auto _ : state) {
        if (dead > 0) {
            state.PauseTiming();
            world.killEvery(among / dead, among);
            state.ResumeTiming();
        }
        EntityManager::getInstance()->removeDead();
        if (dead > 0) {
            state.PauseTiming();
            world.replaceKilled();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(plan.kinds.size()));
}

void collisionPass(benchmark::State& state, const Plan& plan)
{
    World world(plan);
    EntityManager::getInstance()->update(kDt);
    for (auto _ : state) {
        CollisionManager::getInstance()->update(kDt);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(plan.kinds.size()));
}

void BM_EntityUpdate(benchmark::State& state)
{
    entityUpdate(state, evenPlan());
}
BENCHMARK(BM_EntityUpdate);

void BM_RemoveDead(benchmark::State& state)
{
    removeDead(state, evenPlan(), static_cast<std::size_t>(state.range(0)), kEntities);
}
BENCHMARK(BM_RemoveDead)->Arg(0)->Arg(10)->Arg(50);

void BM_CollisionPass(benchmark::State& state)
{
    collisionPass(state, evenPlan());
}
BENCHMARK(BM_CollisionPass);

void BM_BusiestEntityUpdate(benchmark::State& state)
{
    entityUpdate(state, busiestPlan());
}
BENCHMARK(BM_BusiestEntityUpdate);

// Particles live one or two seconds, so about a ninetieth of them die in a frame.
void BM_BusiestRemoveDead(benchmark::State& state)
{
    removeDead(state, busiestPlan(), kBusiestParticles / 90, kBusiestParticles);
}
BENCHMARK(BM_BusiestRemoveDead);

void BM_BusiestCollisionPass(benchmark::State& state)
{
    collisionPass(state, busiestPlan());
}
BENCHMARK(BM_BusiestCollisionPass);

}

BENCHMARK_MAIN();
