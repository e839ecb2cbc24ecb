// A measuring run, not a check: the shipped level played to its end by a ship that never dies,
// steering and firing on a fixed script, with the world counted after every frame. It prints the
// busiest frame's entities per layer and members per collision group, the figures the world
// benchmark builds its busy case from. Run it by hand:
//   test_game_states --gtest_also_run_disabled_tests --gtest_filter='WorldCensus.*'
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/world/CollisionManager.h"
#include "engine/world/EntityManager.h"
#include "game/entities/Health.h"
#include "game/entities/Player.h"
#include "game/entities/PlayerTrailer.h"
#include "game/states/CreditState.h"
#include "game/states/RunningState.h"
#include "support/HeadlessGame.h"
#include "support/EntityLayers.h"

namespace {

const char* const kGroups[] = {"Enemy", "EnemyShot", "Player", "PlayerShot"};

struct Census {
    int frame = 0;
    std::size_t layers[3] = {0, 0, 0};
    std::size_t groups[4] = {0, 0, 0, 0};

    std::size_t entities() const
    {
        return layers[0] + layers[1] + layers[2];
    }
    std::size_t members() const
    {
        return groups[0] + groups[1] + groups[2] + groups[3];
    }
};

Census count(int frame)
{
    Census c;
    c.frame = frame;
    for (std::size_t layer = 0; layer < 3; ++layer) {
        c.layers[layer] = entityLayer(layer).size();
    }
    for (std::size_t g = 0; g < 4; ++g) {
        c.groups[g] = CollisionManager::getInstance()->getGroupSize(kGroups[g]);
    }
    return c;
}

void print(const char* what, const Census& c)
{
    std::printf("%s: frame %d, layers %zu %zu %zu (%zu entities), groups Enemy %zu EnemyShot %zu Player %zu "
                "PlayerShot %zu (%zu members)\n",
        what, c.frame, c.layers[0], c.layers[1], c.layers[2], c.entities(), c.groups[0], c.groups[1], c.groups[2],
        c.groups[3], c.members());
}

// Between frames: whatever hit or crushed it in the last one, the ship lives on.
void keepAlive(Entity* entity)
{
    if (entity) {
        entity->setAlive(true);
        if (entity->getHealth()) {
            entity->getHealth()->setHealth(1e9f);
        }
    }
}

}

TEST(WorldCensus, DISABLED_ShippedLevelAtItsBusiest)
{
    HeadlessGame game;
    ASSERT_TRUE(game.startNewGame());
    Census mostEntities;
    Census mostMembers;
    double total = 0.0;
    int frames = 0;
    // Fire for a second, let go and steer for a second, turning about every four seconds.
    for (; frames < 30000 && game.isIn<RunningState>(); ++frames) {
        keepAlive(findIn<Player>(2));
        keepAlive(findIn<PlayerTrailer>(2));
        const int phase = frames % 120;
        if (phase == 0) {
            game.keyDown(SDLK_x);
        } else if (phase == 60) {
            game.keyUp(SDLK_x);
            game.keyDown((frames / 240) % 2 ? SDLK_LEFT : SDLK_RIGHT);
        } else if (phase == 100) {
            game.keyUp(SDLK_LEFT);
            game.keyUp(SDLK_RIGHT);
        }
        ASSERT_TRUE(game.frame());
        if (!game.isIn<RunningState>()) {
            break;
        }
        const Census now = count(frames);
        total += static_cast<double>(now.entities());
        if (now.entities() > mostEntities.entities()) {
            mostEntities = now;
        }
        if (now.members() > mostMembers.members()) {
            mostMembers = now;
        }
    }
    EXPECT_TRUE(game.isIn<CreditState>()) << "the level ran to its end";
    std::printf("%d frames, %.1f entities on average\n", frames, total / frames);
    print("most entities", mostEntities);
    print("most members", mostMembers);
}
