#include <gtest/gtest.h>

#include <string>

#include "game/entities/EntityFactory.h"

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

}
