#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/world/Entity.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/CabrioletNutController.h"
#include "game/entities/Enemy.h"
#include "support/EntityLayers.h"
#include "support/HeadlessWorld.h"

// The real device, pictures and sounds of a headless game on the test clock, with no scroll, the
// cabriolet's and the nut's settings below (the rest from the shipped data) and a stand-in ship:
// a plain entity registered as the player at (500, 400).
//
// The sheets: appear 6 frames, attack 8, vanish 7, nut 8; the hit and tree images are 80 x 80.
class CabrioletWorld : public HeadlessWorld {
protected:
    using Settings = std::initializer_list<std::pair<const char*, const char*>>;

    static constexpr float FrameDt = 0.02f;
    // Wall-clock seconds per frame: one animation frame per drawing.
    static constexpr double FrameWall = 0.1;

    void SetUp() override
    {
        HeadlessWorld::SetUp();
        useSettings({});
        m_ship = new Entity;
        m_ship->setPosition(Vector2(500.0f, 400.0f));
        EntityManager::getInstance()->add(m_ship, 2);
        EntityManager::getInstance()->setPlayer(m_ship);
    }

    // The cabriolet's settings with the given keys replaced, then the shipped data for the rest.
    static void useSettings(Settings cabrioletChanges, Settings nutChanges = {})
    {
        PropertySetManager* sets = PropertySetManager::getInstance();
        sets->clear();
        PropertySet cabriolet = makeSet("cabriolet",
            {{"AppearDelay", "1"}, {"Damage", "20"}, {"Health", "50"}, {"CollisionRadius", "30"},
             {"AppearAnimation", "cabriolet_appear.png"}, {"AttackAnimation", "cabriolet_attack.png"},
             {"VanishAnimation", "cabriolet_vanish.png"}, {"HitImage", "cabriolet_hit.png"},
             {"TreeImage", "cabriolet_tree.png"}});
        apply(cabriolet, cabrioletChanges);
        PropertySet nut = makeSet("cabrioletNut", {{"Velocity", "100"}, {"Animation", "nut.png"},
                                                   {"Damage", "10"}, {"Health", "1"},
                                                   {"CollisionRadius", "8"}});
        apply(nut, nutChanges);
        sets->addPropertySet(cabriolet);
        sets->addPropertySet(nut);
        sets->loadFile("data.txt");
    }

    static PropertySet makeSet(const char* name, Settings values)
    {
        PropertySet set;
        set.setName(name);
        apply(set, values);
        return set;
    }

    static void apply(PropertySet& set, Settings values)
    {
        for (const auto& [key, value] : values) {
            set.setValue(key, value);
        }
    }

    // A cabriolet as the spawn queue makes one: initialised, in play, placed.
    static Enemy* spawnCabriolet(float x = 100.0f, float y = 100.0f) { return spawn<Enemy>("cabriolet", x, y); }

    // One frame of play: the clock moves, the world updates, the dead go, everything is drawn.
    static void frame(float dt = FrameDt, double wall = FrameWall)
    {
        advance(wall);
        step(dt);
        draw();
    }

    // Frames until done() holds, at most maxFrames; the number of frames run, or -1.
    static int framesUntil(const std::function<bool()>& done, int maxFrames = 200)
    {
        for (int count = 1; count <= maxFrames; ++count) {
            frame();
            if (done()) {
                return count;
            }
        }
        return -1;
    }

    template <class C>
    static C* stateOf(Entity* entity)
    {
        return dynamic_cast<C*>(entity->getController());
    }

    template <class C>
    static bool isIn(Entity* entity)
    {
        return stateOf<C>(entity) != nullptr;
    }

    template <class C>
    static int framesUntilIn(Entity* entity, int maxFrames = 200)
    {
        return framesUntil([entity] { return isIn<C>(entity); }, maxFrames);
    }

    static std::size_t nutCount() { return countControlledBy<CabrioletNutController>(0); }

    static Entity* firstNut()
    {
        for (Entity* entity : entityLayer(0)) {
            if (isIn<CabrioletNutController>(entity)) {
                return entity;
            }
        }
        return nullptr;
    }

    Entity* m_ship = nullptr;
};
