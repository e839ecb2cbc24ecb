#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/world/Controller.h"
#include "engine/world/Entity.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/PlayerChainController.h"
#include "game/controllers/PlayerController.h"
#include "game/entities/EntityFactory.h"
#include "game/entities/Player.h"
#include "game/entities/PlayerChain.h"
#include "game/entities/PlayerTrailer.h"
#include "platform/LeakChecker.h"

namespace {

// Names differing from a type only in case or by extra characters, and set names that are
// not type names, are unknown; the failure quotes the name as given.
TEST(EntityFactory, UnknownTypeThrowsNamingIt)
{
    EntityFactory* factory = EntityFactory::getInstance();
    for (const std::string type : {"Enemy", "Player", "standardtower", "", "enemy ", " player",
                                   "standard", "fwave", "cabrioletTrees"}) {
        try {
            factory->create(type);
            ADD_FAILURE() << "'" << type << "' was created";
        } catch (const std::string& message) {
            EXPECT_EQ(message, "Entity " + type + " does not exist and could not be created!");
        }
    }
}

TEST(EntityFactory, IsOneInstanceUntilDestroyed)
{
    EntityFactory* first = EntityFactory::getInstance();
    EXPECT_EQ(EntityFactory::getInstance(), first);
    EntityFactory::destroy();
    EntityFactory::destroy();
    EXPECT_NE(EntityFactory::getInstance(), nullptr);
    EntityFactory::destroy();
}

struct RowCase {
    const char* type;
    const std::type_info& entity;
    const std::type_info& controller;
};

// Each row builds a fresh, unplaced entity of its class with its first controller attached,
// outside the world until its caller adds it.
TEST(EntityFactory, BuildsTheClassAndControllerOfEachRow)
{
    // The chain's controller reads the player's bounds when it is made.
    PropertySetManager::getInstance()->loadFile("data.txt");
    const RowCase rows[] = {
        {"player", typeid(Player), typeid(PlayerController)},
        {"playerchain", typeid(PlayerChain), typeid(PlayerChainController)},
        {"playertrailer", typeid(PlayerTrailer), typeid(PlayerChainController)},
    };
    for (const RowCase& row : rows) {
        std::unique_ptr<Entity> first(EntityFactory::getInstance()->create(row.type));
        std::unique_ptr<Entity> second(EntityFactory::getInstance()->create(row.type));
        EXPECT_NE(first.get(), second.get());
        EXPECT_TRUE(typeid(*first) == row.entity) << row.type;
        ASSERT_NE(first->getController(), nullptr) << row.type;
        EXPECT_TRUE(typeid(*first->getController()) == row.controller) << row.type;
        EXPECT_EQ(first->getController()->getEntity(), first.get()) << row.type;
        EXPECT_NE(first->getController(), second->getController()) << row.type;
        EXPECT_EQ(first->getX(), 0.0f);
        EXPECT_EQ(first->getY(), 0.0f);
        for (std::uint8_t layer = 0; layer < 3; ++layer) {
            EXPECT_TRUE(EntityManager::getInstance()->getLayer(layer).empty()) << row.type;
        }
    }
    EntityFactory::destroy();
    PropertySetManager::getInstance()->clear();
}

struct FailedBuild {
    const char* type;
    // The one set there is, with these keys.
    const char* set;
    std::vector<const char*> keys;
    const char* message;
};

// A controller whose constructor or init throws leaves neither it nor its entity behind, and
// nothing in the world.
TEST(EntityFactory, AControllerThatFailsLeavesNothingBehind)
{
    const FailedBuild builds[] = {
        // The chain's controller reads the ship's bounds in its constructor.
        {"playerchain", "player", {"bottomBound", "leftBound", "topBound"},
         "Value for key rightBound not in PropertySet player!"},
        {"playertrailer", "player", {"rightBound", "bottomBound", "leftBound"},
         "Value for key topBound not in PropertySet player!"},
        // The tree's controller is initialised by the factory.
        {"cabrioletTree", "cabriolet", {"AppearDelay"}, "Value for key TreeImage not in PropertySet cabriolet!"},
    };
    for (const FailedBuild& build : builds) {
        PropertySet set;
        set.setName(build.set);
        for (const char* key : build.keys) {
            set.setValue(key, "1");
        }
        PropertySetManager::getInstance()->clear();
        PropertySetManager::getInstance()->addPropertySet(set);
        try {
            EntityFactory::getInstance()->create(build.type);
            ADD_FAILURE() << build.type << " was created";
        } catch (const std::string& message) {
            EXPECT_EQ(message, build.message);
        }
        for (std::uint8_t layer = 0; layer < 3; ++layer) {
            EXPECT_TRUE(EntityManager::getInstance()->getLayer(layer).empty()) << build.type;
        }
        EXPECT_FALSE(platform::LeakChecker::leaksFound()) << build.type;
    }
    EntityFactory::destroy();
    PropertySetManager::getInstance()->clear();
}

}
