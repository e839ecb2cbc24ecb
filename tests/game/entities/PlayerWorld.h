#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/world/Entity.h"
#include "game/entities/EntityFactory.h"
#include "game/entities/Health.h"
#include "game/entities/Player.h"
#include "game/entities/PlayerChain.h"
#include "game/entities/PlayerTrailer.h"
#include "support/HeadlessWorld.h"
#include "tests/game/entities/Toucher.h"

using Settings = std::initializer_list<std::pair<const char*, const char*>>;

inline void addSet(const std::string& name, Settings values)
{
    PropertySet set;
    set.setName(name);
    for (const auto& [key, value] : values) {
        set.setValue(key, value);
    }
    PropertySetManager::getInstance()->addPropertySet(set);
}

// The real device and pictures of a headless game, with the ship's and the chain's settings
// replaced by the ones below, on the test clock, in a world with no scroll.
class PlayerWorld : public HeadlessWorld {
protected:
    void SetUp() override
    {
        HeadlessWorld::SetUp();
        useSettings("100");
    }

    // Health 100 unless told; radius 22, push 0.5 per pixel, bottom bound 740.
    static void useSettings(const char* health)
    {
        PropertySetManager::getInstance()->clear();
        addSet("player", {{"CollisionRadius", "22"}, {"StartX", "500"}, {"StartY", "400"},
                          {"Image", "ship.png"},     {"MaxVelocity", "5"}, {"Acceleration", "40"},
                          {"PushVelocity", "0.5"},   {"rightBound", "1000"},
                          {"bottomBound", "740"},    {"leftBound", "100"}, {"topBound", "20"},
                          {"Retardation", "8"},      {"Damage", "50"},     {"Health", health}});
        addSet("playerchain",
               {{"NextDistance", "36"},      {"MaxVelocity", "400"},     {"MaxVelocityDistance", "20"},
                {"ChainImage", "chain_part1.png"}, {"StartX", "0"},       {"StartY", "1"},
                {"CollisionRadius", "76"},   {"TrailerImage", "trailer.png"},
                {"TrailerDamage", "50"},     {"TrailerHealth", "100"}});
        // The weapon's sets come from the shipped file; the first set of a name wins.
        PropertySetManager::getInstance()->loadFile("data.txt");
    }

    static Player* makePlayer()
    {
        Player* player = static_cast<Player*>(EntityFactory::getInstance()->create("player"));
        player->init();
        player->addToWorld();
        return player;
    }

    static PlayerChain* makeLink()
    {
        PlayerChain* link = static_cast<PlayerChain*>(EntityFactory::getInstance()->create("playerchain"));
        link->init();
        return link;
    }

    static PlayerTrailer* makeTrailer()
    {
        PlayerTrailer* trailer =
            static_cast<PlayerTrailer*>(EntityFactory::getInstance()->create("playertrailer"));
        trailer->init();
        return trailer;
    }
};
