// The Game through the real main loop: frame time, screen changes and teardown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/Game.h"
#include "game/app/State.h"
#include "game/states/LoadState.h"
#include "support/HeadlessGame.h"

namespace {

// A screen that writes what happens to it into a shared log.
class ProbeState : public State {
public:
    ProbeState(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log)
    {
    }
    ~ProbeState() override
    {
        m_log.push_back(m_name + " destroyed");
    }
    void enter(Game* game) override
    {
        m_game = game;
        m_log.push_back(m_name + " enter");
    }
    void exit() override
    {
        m_log.push_back(m_name + " exit");
    }
    void update(float dt) override
    {
        m_dts.push_back(dt);
        if (m_next != nullptr) {
            State* next = m_next;
            m_next = nullptr;
            m_game->changeState(next);
            // This object is gone now.
            return;
        }
    }
    void render() override
    {
    }

    std::vector<float> m_dts;
    State* m_next = nullptr;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    Game* m_game = nullptr;
};

TEST(Game, StartsOnTheSplashScreen)
{
    HeadlessGame game;
    EXPECT_TRUE(game.isIn<LoadState>());
}

// The frame time the screen sees: the measured time, capped at 0.02 s.
TEST(Game, CapsTheFrameTimeAtTwoHundredths)
{
    struct Case {
        double measured;
        float seen;
    };
    const Case cases[] = {{0.5, 0.02f}, {0.01, 0.01f}, {0.02, 0.02f}, {0.021, 0.02f}, {0.0, 0.0f}};

    std::vector<std::string> log;
    HeadlessGame game;
    game.frame();
    auto* probe = new ProbeState("probe", log);
    game.game().changeState(probe);
    for (const Case& c : cases) {
        game.frame(c.measured);
        ASSERT_FALSE(probe->m_dts.empty());
        EXPECT_FLOAT_EQ(probe->m_dts.back(), c.seen) << "measured " << c.measured;
    }
}

// The old screen leaves and is gone before the new one enters, inside the old one's update.
TEST(Game, ChangeStateLeavesDestroysThenEnters)
{
    std::vector<std::string> log;
    HeadlessGame game;
    auto* first = new ProbeState("first", log);
    game.game().changeState(first);
    first->m_next = new ProbeState("second", log);
    log.clear();

    game.frame();

    const std::vector<std::string> expected = {"first exit", "first destroyed", "second enter"};
    EXPECT_EQ(log, expected);
}

TEST(Game, DeletingTheGameLeavesItsScreen)
{
    std::vector<std::string> log;
    HeadlessGame game;
    game.game().changeState(new ProbeState("last", log));
    log.clear();

    game.destroy();

    const std::vector<std::string> expected = {"last exit", "last destroyed"};
    EXPECT_EQ(log, expected);
}

}
