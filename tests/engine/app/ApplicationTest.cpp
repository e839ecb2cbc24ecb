/*
 * Drives the application loop one pass at a time against a real window, with SDL events pushed by
 * hand and a clock that moves only when told. A pass either handles one queued message or, when
 * the queue is empty, runs one frame, so the tests push events, call untilFrame() to drain them
 * and then compare what RecordingApp and KeyLog wrote down. The window, renderer, keyboard manager
 * and clock are reached through static calls, so the fixture sets them up in a fixed order and
 * undoes them after each test. The last two tests work without the fixture because they need their
 * own lock names and application lifetimes.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/app/KeyboardListener.h"
#include "engine/app/KeyboardManager.h"
#include "engine/render/Renderer.h"
#include "platform/GraphicsDevice.h"
#include "platform/ImageCodec.h"
#include "platform/InstanceLock.h"
#include "platform/PerformanceCounter.h"
#include "platform/VirtualKey.h"
#include "platform/Window.h"
#include "support/KeyEvents.h"

namespace {

// Records its frames and fills the screen with one colour in render().
class RecordingApp : public orv::Application {
public:
    void update(float dt) override { m_updates.push_back(dt); }
    void render() override
    {
        ++m_renders;
        Renderer::getInstance()->clear(0, 0, 200);
    }

    // One entry per frame, in seconds; its size also serves untilFrame() as the frame counter.
    std::vector<float> m_updates;
    int m_renders = 0;
};

class KeyLog : public orv::KeyboardListener {
public:
    void keyDown(int virtualKey) override { m_keys.push_back("down " + std::to_string(virtualKey)); }
    void keyUp(int virtualKey) override { m_keys.push_back("up " + std::to_string(virtualKey)); }

    // Presses and releases share one list so that a test can check their order as well.
    std::vector<std::string> m_keys;
};

// A key event that names the key by its keycode alone.
void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false)
{
    pushKeyAt(type, key, SDL_SCANCODE_UNKNOWN, repeat);
}

void pushWindowEvent(Uint8 what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

std::string lockName()
{
    // The process id keeps test programs running side by side from refusing each other's window.
    return "quenbrak-test-app-" + std::to_string(getpid());
}

// An application at 1024 x 768 in a window, its loop begun, the test clock on and a key
// listener registered.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is switched before the loop begins, so that the first frame's time is measured
        // on the manual clock from beginLoop().
        platform::PerformanceCounter::useManualClock(true);
        platform::Window::setInstanceLockName(lockName());
        m_app = std::make_unique<RecordingApp>();
        m_app->setVideoMode(1024, 768, false);
        KeyboardManager::getInstance()->addListener(&m_listener);
        orv::Application::beginLoop();
    }

    void TearDown() override
    {
        orv::Application::endLoop();
        // The manager was given a pointer to m_listener, so it goes before the fixture and its
        // listener do.
        KeyboardManager::destroy();
        m_app.reset();
        platform::PerformanceCounter::useManualClock(false);
    }

    // Passes until one ran a frame; false when the loop ended first.
    bool untilFrame()
    {
        const std::size_t frames = m_app->m_updates.size();
        // Passes that only handle a message leave the count unchanged, so on return with true the
        // events pushed before have been handled.
        while (m_app->m_updates.size() == frames) {
            if (!orv::Application::runOnePass(m_app.get())) {
                return false;
            }
        }
        return true;
    }

    std::unique_ptr<RecordingApp> m_app;
    KeyLog m_listener;
};

TEST_F(ApplicationTest, TheWindowHasTheClientSizeAndTitlesAsked)
{
    platform::Window* window = platform::Window::find("ORV9L_2D");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getClientWidth(), 1024);
    EXPECT_EQ(window->getClientHeight(), 768);
    EXPECT_EQ(window->getTitle(), "ORV9L2D");
    orv::Application::setWindowTitle("Quenbrak");
    EXPECT_EQ(window->getTitle(), "Quenbrak");
    EXPECT_EQ(Renderer::getInstance()->getWidth(), 1024);
    EXPECT_EQ(Renderer::getInstance()->getHeight(), 768);
    EXPECT_NO_THROW(orv::Application::showCursor(false));
    EXPECT_NO_THROW(orv::Application::showCursor(true));
}

TEST_F(ApplicationTest, ASecondWindowOfTheClassIsRefused)
{
    // SetUp() has already opened the window, so this is the second call. The failure is thrown as
    // a plain C string, which is why the catch takes const char* and the text is compared with
    // STREQ.
    try {
        m_app->setVideoMode(1024, 768, false);
        FAIL() << "no failure";
    } catch (const char* message) {
        EXPECT_STREQ(message, "Application::setVideoMode only one call is allowed!");
    }
}

TEST_F(ApplicationTest, APassWithAnEmptyQueueRunsOneFrameWithTheTimeSinceTheLast)
{
    // Nothing else moves the clock, so the frames get exactly 0.25 and 2.0; the second shows that
    // a long gap is passed on uncapped.
    platform::PerformanceCounter::advanceSeconds(0.25);
    ASSERT_TRUE(orv::Application::runOnePass(m_app.get()));
    platform::PerformanceCounter::advanceSeconds(2.0);
    ASSERT_TRUE(orv::Application::runOnePass(m_app.get()));

    ASSERT_EQ(m_app->m_updates.size(), 2u);
    EXPECT_FLOAT_EQ(m_app->m_updates[0], 0.25f);
    EXPECT_FLOAT_EQ(m_app->m_updates[1], 2.0f);
    EXPECT_EQ(m_app->m_renders, 2);

    platform::Pixels pixels;
    ASSERT_TRUE(Renderer::getInstance()->getDevice()->readPixels(pixels));
    // The centre pixel shows that render() reached the device: blue 200 is 0xC8, under a full
    // alpha of 0xFF.
    EXPECT_EQ(pixels.argbAt(512, 384), 0xFF0000C8u);
}

TEST_F(ApplicationTest, EachPassTakesOneMessageAndFramesWaitForAnEmptyQueue)
{
    // Two messages need two passes, and the frame comes only in the third.
    pushKey(SDL_KEYDOWN, SDLK_DOWN);
    pushKey(SDL_KEYUP, SDLK_DOWN);

    ASSERT_TRUE(orv::Application::runOnePass(m_app.get()));
    EXPECT_EQ(m_listener.m_keys, (std::vector<std::string>{"down 40"}));
    ASSERT_TRUE(orv::Application::runOnePass(m_app.get()));
    EXPECT_EQ(m_listener.m_keys, (std::vector<std::string>{"down 40", "up 40"}));
    EXPECT_TRUE(m_app->m_updates.empty());
    ASSERT_TRUE(orv::Application::runOnePass(m_app.get()));
    EXPECT_EQ(m_app->m_updates.size(), 1u);
}

TEST_F(ApplicationTest, AHeldKeyGivesOneKeyDownAndOneKeyUp)
{
    pushKey(SDL_KEYDOWN, SDLK_x);
    // Repeats carry SDL's repeat flag and must not reach the listener again.
    for (int i = 0; i < 5; ++i) {
        pushKey(SDL_KEYDOWN, SDLK_x, true);
    }
    pushKey(SDL_KEYUP, SDLK_x);
    pushKey(SDL_KEYDOWN, SDLK_RETURN);
    // Both Enter keys map to code 13. The first is still down when the second arrives, so only one
    // "down 13" is heard.
    pushKey(SDL_KEYDOWN, SDLK_KP_ENTER);
    ASSERT_TRUE(untilFrame());

    EXPECT_EQ(m_listener.m_keys, (std::vector<std::string>{"down 88", "up 88", "down 13"}));
}

// Every scancode SDL has, with the keycode the layout gives it or with none, pressed and
// released: each reaches the listener once as a press and once as a release, except Alt and F10,
// which are system keys and left to the window system.
TEST_F(ApplicationTest, EveryKeyReachesTheListenerOncePressedAndOnceReleased)
{
    std::vector<std::string> expected;
    // Starts at 1 because scancode 0 is SDL_SCANCODE_UNKNOWN.
    for (int i = 1; i < SDL_NUM_SCANCODES; ++i) {
        const SDL_Scancode scancode = static_cast<SDL_Scancode>(i);
        for (SDL_Keycode key : {SDL_GetKeyFromScancode(scancode), SDL_Keycode{SDLK_UNKNOWN}}) {
            pushKeyAt(SDL_KEYDOWN, key, scancode);
            // Released before the next press, so that two scancodes sharing a code are not taken
            // for one held key.
            pushKeyAt(SDL_KEYUP, key, scancode);
            const int code = platform::VirtualKey::fromKey(key, scancode);
            // 0 must not stand for a key: the listener hears "up 0" when the focus returns.
            ASSERT_NE(code, 0) << "scancode " << i;
            if (code != platform::vk::Menu && code != platform::vk::F10) {
                expected.push_back("down " + std::to_string(code));
                expected.push_back("up " + std::to_string(code));
            }
        }
    }
    ASSERT_TRUE(untilFrame());
    EXPECT_EQ(m_listener.m_keys, expected);
}

TEST_F(ApplicationTest, KeysPressedWithAltAreLeftToTheWindowSystem)
{
    // Built by hand because pushKey() has no argument for modifiers. The remaining fields are
    // zero, which leaves the scancode unknown.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_x;
    event.key.keysym.mod = KMOD_LALT;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    ASSERT_TRUE(untilFrame());

    EXPECT_TRUE(m_listener.m_keys.empty());
}

TEST_F(ApplicationTest, RegainingTheFocusSendsKeyUpZero)
{
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Only the gain is heard: the loss before it adds no entry to the log.
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(untilFrame());

    EXPECT_EQ(m_listener.m_keys, (std::vector<std::string>{"up 0"}));
}

// The window system may bring the cursor back over the window; a mouse move hides it again
// while the application wants it hidden, and leaves it alone otherwise.
TEST_F(ApplicationTest, AMouseMoveKeepsAHiddenCursorHidden)
{
    for (const bool show : {false, true}) {
        orv::Application::showCursor(show);
        // Shows the cursor behind the application's back, as the window system might. SDL_QUERY
        // below reads the state without changing it.
        SDL_ShowCursor(SDL_ENABLE);
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        ASSERT_TRUE(untilFrame());

        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), show ? SDL_ENABLE : SDL_DISABLE) << "show " << show;
    }
}

TEST_F(ApplicationTest, QuitEndsTheLoopAtTheNextPassAndForGood)
{
    ASSERT_TRUE(untilFrame());
    orv::Application::quit();

    // Asked twice to show that the end lasts; the count of one frame proves that neither pass ran
    // another.
    EXPECT_FALSE(orv::Application::runOnePass(m_app.get()));
    EXPECT_FALSE(orv::Application::runOnePass(m_app.get()));
    EXPECT_EQ(m_app->m_updates.size(), 1u);
}

TEST_F(ApplicationTest, ClosingTheWindowEndsTheLoop)
{
    pushWindowEvent(SDL_WINDOWEVENT_CLOSE);

    // The pass that handles the close message still returns true, though the window is already
    // gone. The next one reports the end, and no frame runs in between.
    ASSERT_TRUE(orv::Application::runOnePass(m_app.get()));
    EXPECT_EQ(platform::Window::find("ORV9L_2D"), nullptr);
    EXPECT_FALSE(orv::Application::runOnePass(m_app.get()));
    EXPECT_TRUE(m_app->m_updates.empty());
}

TEST_F(ApplicationTest, ALostDeviceIsRepairedBeforeTheFrame)
{
    Renderer::getInstance()->getDevice()->simulateLoss(platform::DeviceState::NotReset);
    ASSERT_TRUE(untilFrame());

    // One reset is enough, and the frame is still drawn afterwards.
    EXPECT_EQ(Renderer::getInstance()->getDevice()->getResetCount(), 1);
    EXPECT_EQ(m_app->m_renders, 1);
}

TEST(ApplicationLifetime, AWindowOfAnotherCopyOfTheProgramRefusesTheVideoMode)
{
    platform::Window::setInstanceLockName(lockName() + "-other");
    // Holds the lock that belongs to this window class, playing the part of another running copy.
    // It must stay in scope until setVideoMode() has been tried.
    platform::InstanceLock otherCopy(platform::Window::instanceLockName("ORV9L_2D"));
    ASSERT_TRUE(otherCopy.acquire());

    RecordingApp app;
    EXPECT_THROW(app.setVideoMode(1024, 768, false), const char*);
    EXPECT_EQ(platform::Window::find("ORV9L_2D"), nullptr);
}

TEST(ApplicationLifetime, ApplicationsMayFollowEachOtherInOneProcess)
{
    platform::Window::setInstanceLockName(lockName() + "-sequence");
    for (int i = 0; i < 2; ++i) {
        RecordingApp app;
        ASSERT_NO_THROW(app.setVideoMode(1024, 768, false)) << "application " << i;
        // Called before run() so that run() returns instead of looping. Each application is
        // destroyed at the end of its turn, which is what allows the next setVideoMode() to
        // succeed.
        orv::Application::quit();
        orv::Application::run(&app);
    }
    EXPECT_EQ(platform::Window::find("ORV9L_2D"), nullptr);
}

}
