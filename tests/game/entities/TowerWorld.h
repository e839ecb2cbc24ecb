#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <typeinfo>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/world/Entity.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/StandardTowerController.h"
#include "game/controllers/StandardTowerHitController.h"
#include "game/entities/EntityFactory.h"
#include "game/entities/StandardTower.h"
#include "support/EntityLayers.h"
#include "support/HeadlessWorld.h"

// A headless game's device, pictures and sounds, on the test clock, in a world with no scroll.
// The tower's settings are fixed here; every other set comes from the shipped data.
//   "standardtower": fire delay 2 s, hit delay 0.3 s, health 10, damage 25, radius 40.
//   "standardtowershot": 200 px/s down, damage 15, health 1, radius 10 (a 40 x 20 picture).
class TowerWorld : public HeadlessWorld {
protected:
    static constexpr float kFireDelay = 2.0f;
    static constexpr float kHitDelay = 0.3f;
    static constexpr float kShotVelocity = 200.0f;
    static constexpr double kFrame = 0.02;

    void SetUp() override
    {
        HeadlessWorld::SetUp();
        PropertySetManager* sets = PropertySetManager::getInstance();
        sets->clear();
        addSet("standardtower", {{"HitDelay", "0.3"}, {"CollisionRadius", "40"}, {"Health", "10"},
                                 {"DamageInflict", "25"}, {"Image", "tower_idle.png"},
                                 {"FireAnimation", "tower_fire.png"}, {"FireDelay", "2"},
                                 {"HitImage", "tower_hit.png"}});
        addSet("standardtowershot", {{"Velocity", "200"}, {"Image", "tower_shot.png"}, {"Damage", "15"},
                                     {"Health", "1"}, {"CollisionRadius", "10"}});
        // The first set of a name wins, so the shipped towers' sets stay unused.
        sets->loadFile("data.txt");
    }

    using Settings = std::initializer_list<std::pair<const char*, const char*>>;

    static void addSet(const char* name, Settings values)
    {
        PropertySet set;
        set.setName(name);
        for (const auto& [key, value] : values) {
            set.setValue(key, value);
        }
        PropertySetManager::getInstance()->addPropertySet(set);
    }

    // Built and initialised as the spawn queue does; placed and in play when told.
    static StandardTower* makeTower(float x = 300.0f, float y = 100.0f, bool inPlay = true)
    {
        auto* tower = static_cast<StandardTower*>(EntityFactory::getInstance()->create("standardTower"));
        tower->init();
        tower->setPosition(Vector2(x, y));
        if (inPlay) {
            tower->addToWorld();
        }
        return tower;
    }

    // One frame of play without contacts: the clock moves, every entity is updated and drawn
    // (animations move on only while drawn), and the dead are deleted.
    static void frame(double dt = kFrame)
    {
        advance(dt);
        EntityManager::getInstance()->update(static_cast<float>(dt));
        draw();
        EntityManager::getInstance()->removeDead();
    }

    // Entities of exactly class T in a layer (a hit flash is not counted as an explosion).
    template <class T>
    static std::size_t countExactly(std::size_t layer)
    {
        std::size_t count = 0;
        for (Entity* entity : entityLayer(layer)) {
            if (typeid(*entity) == typeid(T)) {
                ++count;
            }
        }
        return count;
    }

    static bool inHitPause(StandardTower* tower)
    {
        return tower->getController() == tower->getHitController();
    }
};
