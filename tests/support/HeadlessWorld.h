#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "engine/world/Entity.h"
#include "game/entities/EntityFactory.h"
#include "support/HeadlessGame.h"

// The real device, settings, pictures and sounds of a headless game, on the test clock, in a
// world that every test starts and leaves empty and without scroll; the game itself stays on its
// splash screen. The world is driven here frame by frame instead of through the running screen.
class HeadlessWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An entity of the type, initialised, in the world at the given top-left corner.
    template <class E = Entity>
    static E* spawn(const std::string& type, float x, float y)
    {
        Entity* entity = EntityFactory::getInstance()->create(type);
        entity->init();
        entity->addToWorld();
        entity->setX(x);
        entity->setY(y);
        return static_cast<E*>(entity);
    }

    // One world update of dt and the removal of the dead, as a frame of play does.
    static void step(float dt);
    // Every entity drawn in one scene; animations move on only while drawn.
    static void draw();
    // Tells the entity of a contact with other (null: a wall tile).
    static void touch(Entity* entity, Entity* other);
    // Moves the test clock on.
    static void advance(double seconds);
    static bool inPlay(const Entity* entity, std::size_t layer);

    std::unique_ptr<HeadlessGame> m_game;
};
