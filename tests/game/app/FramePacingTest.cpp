// The game executable in a real window: whatever the renderer, its frames keep to the
// display's refresh (60 Hz on Xvfb, which gives no rate).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/ChildProcess.h"
#include "support/PresentLog.h"
#include "support/VirtualDisplay.h"

namespace {

const double kStartTimeout = 60.0;

class FramePacing : public testing::TestWithParam<const char*> {};

TEST_P(FramePacing, HoldsSixtyFramesASecond)
{
    if (!VirtualDisplay::available()) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    VirtualDisplay display;
    ASSERT_TRUE(display.ready());
    const PresentLog presents;
    ChildProcess::Environment environment = display.gameEnvironment();
    environment.push_back({"SDL_RENDER_DRIVER", GetParam()});
    environment.push_back(presents.environment());
    ChildProcess game({builtGamePath()}, ".", environment);
    // Counted once the start's loading is well behind.
    ASSERT_TRUE(presents.waitFor(game, 30, kStartTimeout)) << game.errorOutput();

    const auto start = std::chrono::steady_clock::now();
    const long before = presents.count();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long after = presents.count();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_NEAR((after - before) / seconds, 60.0, 6.0);
    EXPECT_TRUE(game.running()) << game.errorOutput();
}

// The software renderer never waits for the refresh itself; the default one does.
INSTANTIATE_TEST_SUITE_P(Renderers, FramePacing, testing::Values("software", "opengl"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}
