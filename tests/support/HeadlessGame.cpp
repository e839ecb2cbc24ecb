/*
 * Runs the real game without a player: key events go into SDL's queue, frame moves the manual
 * clock, and pass lets the main loop take one message or draw one frame. The helpers that run
 * several frames all rest on frame, and stop early once the quit message sets m_quit. Construction
 * and destroy bracket the loop with beginLoop and endLoop, and destroy clears the shared state so
 * that another game can follow in the same process.
 */
#include "support/HeadlessGame.h"

#include <atomic>
#include <stdexcept>
#include <unistd.h>
#include <vector>

#include "engine/app/Application.h"
#include "engine/world/CollisionManager.h"
#include "game/app/Game.h"
#include "game/states/RunningState.h"
#include "game/states/StartMenuState.h"
#include "engine/render/Renderer.h"
#include "platform/GraphicsDevice.h"
#include "platform/MessageQueue.h"
#include "platform/PerformanceCounter.h"
#include "platform/Window.h"

namespace {

const char* const kWindowClass = "ORV9L_2D";

// The pid separates test processes running side by side, the counter the games within one: process
// 4242 gets quenbrak-test.4242.0, then quenbrak-test.4242.1.
std::string uniqueLockName()
{
    static std::atomic<int> count{0};
    return "quenbrak-test." + std::to_string(getpid()) + "." + std::to_string(count++);
}

// Whether the message queue would hand out a message for this event (the others are dropped).
bool becomesMessage(const SDL_Event& event)
{
    // Must agree with what the queue hands out. If an event it drops were counted here, the pass
    // meant for a message would run a frame, and frame would then run a second one.
    switch (event.type) {
    case SDL_WINDOWEVENT:
        return event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
               event.window.event == SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEMOTION:
    case SDL_QUIT:
        return true;
    default:
        return false;
    }
}

bool messageWaiting()
{
    // Peeking leaves the events in the queue for pass to take.
    SDL_PumpEvents();
    std::vector<SDL_Event> events(256);
    int count = SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_PEEKEVENT,
                               SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (int i = 0; i < count; ++i) {
        if (becomesMessage(events[static_cast<std::size_t>(i)])) {
            return true;
        }
    }
    return false;
}

Uint32 windowId()
{
    platform::Window* window = platform::Window::find(kWindowClass);
    return window != nullptr ? SDL_GetWindowID(window->getSdlWindow()) : 0;
}

}

HeadlessGame::HeadlessGame()
{
    // The clock and the lock name are set before the game is built, so that its construction
    // already uses them.
    platform::PerformanceCounter::useManualClock(true);
    platform::Window::setInstanceLockName(uniqueLockName());
    m_game = new Game;
    orv::Application::beginLoop();
}

HeadlessGame::~HeadlessGame()
{
    destroy();
}

void HeadlessGame::destroy()
{
    // After an explicit destroy the destructor comes here again; the null pointer keeps the game
    // from being deleted twice, and the clean-up below simply repeats.
    if (m_game != nullptr) {
        orv::Application::endLoop();
        delete m_game;
        m_game = nullptr;
    }
    // What the game leaves for the end of the process, so the next game starts afresh.
    CollisionManager::getInstance()->clear();
    platform::Window::discard(platform::Window::find(kWindowClass));
    platform::MessageQueue::reset();
}

Game& HeadlessGame::game()
{
    if (m_game == nullptr) {
        throw std::logic_error("the game has been deleted");
    }
    return *m_game;
}

State* HeadlessGame::state()
{
    return game().getState();
}

bool HeadlessGame::pass()
{
    if (m_quit) {
        return false;
    }
    // gtest prints the message of a std::exception but not of a thrown string, so strings are
    // wrapped to keep their text in the test report.
    try {
        m_quit = !orv::Application::runOnePass(m_game);
    } catch (const std::string& text) {
        throw std::runtime_error(text);
    } catch (const char* text) {
        throw std::runtime_error(text);
    }
    return !m_quit;
}

bool HeadlessGame::frame(double dt)
{
    platform::PerformanceCounter::advanceSeconds(dt);
    // Waiting messages are used up first because a pass prefers them to a frame. After tap has
    // queued a press and a release, that makes two message passes and then one frame.
    while (messageWaiting()) {
        if (!pass()) {
            return false;
        }
    }
    return pass();
}

bool HeadlessGame::frames(int count, double dt)
{
    for (int i = 0; i < count; ++i) {
        if (!frame(dt)) {
            return false;
        }
    }
    return true;
}

bool HeadlessGame::runFor(double seconds, double dt)
{
    // Whole frames only, so the time can overshoot: 1.0 s in steps of 0.3 takes four frames, 1.2
    // s.
    for (double elapsed = 0.0; elapsed < seconds; elapsed += dt) {
        if (!frame(dt)) {
            return false;
        }
    }
    return true;
}

bool HeadlessGame::runUntil(const std::function<bool()>& done, int maxFrames, double dt)
{
    // done is asked before each frame, so no frame runs if it already holds.
    for (int i = 0; i < maxFrames && !done(); ++i) {
        if (!frame(dt)) {
            break;
        }
    }
    return done();
}

bool HeadlessGame::quitTaken() const
{
    return m_quit;
}

void HeadlessGame::pushKey(Uint32 type, SDL_Keycode key)
{
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.windowID = windowId();
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    // The scancode follows the current layout, so both fields describe the same key.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
}

void HeadlessGame::keyDown(SDL_Keycode key)
{
    pushKey(SDL_KEYDOWN, key);
}

void HeadlessGame::keyUp(SDL_Keycode key)
{
    pushKey(SDL_KEYUP, key);
}

bool HeadlessGame::tap(SDL_Keycode key)
{
    keyDown(key);
    keyUp(key);
    return frame();
}

void HeadlessGame::focusGained()
{
    // Only the gain counts as a message in becomesMessage; the loss before it is dropped.
    for (Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        event.window.windowID = windowId();
        SDL_PushEvent(&event);
    }
}

platform::Pixels HeadlessGame::screen() const
{
    platform::Pixels pixels;
    Renderer* renderer = Renderer::getInstance();
    if (renderer->getDevice() == nullptr || !renderer->getDevice()->readPixels(pixels)) {
        throw std::runtime_error("cannot read the back buffer");
    }
    return pixels;
}

bool HeadlessGame::startNewGame()
{
    // The splash needs its first frame before a key is sent.
    frame();
    if (!tap(SDLK_SPACE) || !isIn<StartMenuState>()) {
        return false;
    }
    tap(SDLK_UP);
    tap(SDLK_RETURN);
    // Must outlast the get-ready pause, or the state check below fails.
    runFor(3.1);
    return isIn<RunningState>();
}
