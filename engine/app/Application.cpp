/*
 * Runs the program's window and main loop. setVideoMode() opens the window and hands it to the
 * renderer; run() then makes passes that either dispatch one waiting message or advance and draw
 * one frame. The loop's clock and last message type are shared by the static loop functions, so
 * beginLoop() has to come before the first pass. Key messages travel through windowProc to the
 * KeyboardManager, and a quit request ends the loop only when a pass takes it from the queue.
 */
#include "engine/app/Application.h"

#include "engine/app/KeyboardManager.h"
#include "engine/render/Renderer.h"
#include "engine/sound/SoundManager.h"
#include "platform/Cursor.h"
#include "platform/Display.h"
#include "platform/MessageQueue.h"
#include "platform/PerformanceCounter.h"
#include "platform/TimerResolution.h"
#include "platform/Window.h"

namespace orv {
namespace {

// The key by which the window is found again: for the one-window check, the title, the destructor
// and unregistering.
const char* const kClassName = "ORV9L_2D";
const char* const kInitialTitle = "ORV9L2D";

bool s_cursorVisible = true;

struct LoopState {
    // Type of the last message taken; once it is Quit no further pass replaces it, only
    // beginLoop() does.
    platform::MessageType message = platform::MessageType::None;
    std::int64_t last = 0;
    std::int64_t frequency = 1;
};

LoopState s_loop;

void runFrame(Application* app)
{
    // A skipped frame leaves the clock alone, so the next frame that runs gets a dt covering the
    // whole gap.
    if (!Renderer::getInstance()->repairIfLost()) {
        return;
    }
    const std::int64_t now = platform::PerformanceCounter::query();
    // The ticks are subtracted as integers and divided as doubles; only the small result becomes a
    // float. 160,000 ticks at 10,000,000 per second give 0.016.
    const float dt = static_cast<float>(static_cast<double>(now - s_loop.last) / static_cast<double>(s_loop.frequency));
    app->update(dt);
    SoundManager::getInstance()->update();
    // Takes the reading made before update(), so the time spent updating and drawing counts
    // towards the next dt.
    s_loop.last = now;
    Renderer::getInstance()->beginScene();
    app->render();
    Renderer::getInstance()->endScene();
}

}

Application::Application()
    : m_width(0), m_height(0)
{
    SoundManager::getInstance()->init();
}

// Once the delegated constructor has returned, a throw from setVideoMode() still runs the
// destructor, which closes the sound system again.
Application::Application(int width, int height, bool fullscreen)
    : Application()
{
    setVideoMode(width, height, fullscreen);
}

// The window itself would end with the process; it goes here so that a later application in
// the same process starts afresh.
Application::~Application()
{
    Renderer::destroy();
    SoundManager::getInstance()->close();
    platform::Window::discard(platform::Window::find(kClassName));
    platform::MessageQueue::reset();
}

void Application::update(float)
{
}

void Application::render()
{
}

void Application::setVideoMode(int width, int height, bool fullscreen)
{
    // Stored before the checks, so the members hold the requested size even when a check throws.
    // Both checks throw a string literal, to be caught as const char*.
    m_width = width;
    m_height = height;
    // Whether a copy already has a window is asked of the display the window will open on.
    if (!platform::Display::open()) {
        throw "Application::setVideoMode no display to open the window on!";
    }
    if (platform::Window::exists(kClassName)) {
        throw "Application::setVideoMode only one call is allowed!";
    }
    platform::Window::registerClass(kClassName, &Application::windowProc);
    platform::Window* window = platform::Window::create(kClassName, kInitialTitle, 0, 0,
                                                        width + platform::Window::kFrameWidth,
                                                        height + platform::Window::kFrameHeight);
    if (window != nullptr) {
        window->show();
    }
    Renderer::getInstance()->init(window, width, height, fullscreen);
}

void Application::run(Application* app)
{
    beginLoop();
    while (runOnePass(app)) {
    }
    endLoop();
}

void Application::beginLoop()
{
    // Clears a Quit left by an earlier run, which would otherwise end the new loop on its first
    // pass.
    s_loop = LoopState{};
    platform::TimerResolution::beginPeriod(1);
    s_loop.last = platform::PerformanceCounter::query();
    s_loop.frequency = platform::PerformanceCounter::frequency();
}

bool Application::runOnePass(Application* app)
{
    if (s_loop.message == platform::MessageType::Quit) {
        return false;
    }
    platform::Message message;
    // Messages go before frames: with three waiting, three passes handle them and the fourth runs
    // a frame.
    if (platform::MessageQueue::peek(message)) {
        s_loop.message = message.type;
        platform::MessageQueue::dispatch(message);
    } else {
        runFrame(app);
    }
    return s_loop.message != platform::MessageType::Quit;
}

void Application::endLoop()
{
    // The period has to match the one given to beginPeriod().
    platform::TimerResolution::endPeriod(1);
    platform::Window::unregisterClass(kClassName);
}

void Application::showCursor(bool show)
{
    s_cursorVisible = show;
    if (show) {
        platform::Cursor::showArrow();
    } else {
        platform::Cursor::hide();
    }
}

void Application::setWindowTitle(const std::string& title)
{
    if (platform::Window* window = platform::Window::find(kClassName)) {
        window->setTitle(title);
    }
}

void Application::quit()
{
    platform::MessageQueue::postQuit(0);
}

std::intptr_t Application::windowProc(platform::Window* window, platform::MessageType message, std::uintptr_t wParam,
                                      std::intptr_t lParam)
{
    const int key = static_cast<int>(wParam);
    switch (message) {
    case platform::MessageType::Destroy:
        // Closing the window only queues the quit message; a later pass takes it and ends the
        // loop.
        platform::MessageQueue::postQuit(0);
        return 0;
    case platform::MessageType::SetFocus:
        KeyboardManager::getInstance()->dispatchKeyUp(0);
        return 0;
    case platform::MessageType::KeyDown:
        // Drops the auto-repeat of a held key, so listeners get one keyDown per press.
        if ((lParam & platform::kKeyWasDown) == 0) {
            KeyboardManager::getInstance()->dispatchKeyDown(key);
        }
        return 0;
    case platform::MessageType::KeyUp:
        KeyboardManager::getInstance()->dispatchKeyUp(key);
        return 0;
    case platform::MessageType::MouseMove:
        // Hides the cursor again on each mouse move for as long as showCursor(false) holds.
        if (!s_cursorVisible) {
            platform::Cursor::hide();
        }
        return 0;
    default:
        return platform::MessageQueue::defaultProcedure(window, message, wParam, lParam);
    }
}

}
