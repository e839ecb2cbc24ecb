#include "platform/Display.h"

#include <SDL.h>

#include <cstdlib>

#include <unistd.h>

namespace platform {
namespace {

// The window systems tried, in SDL's own order, when no driver is named.
const char* const kWindowSystems[] = {"x11", "wayland"};

bool s_unreachable = false;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool driverNamed()
{
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return named != nullptr && *named != '\0';
}

bool startVideo()
{
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool startOn(const char* driver)
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = startVideo();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started;
}

// A Wayland name that is not a path lies in the runtime folder; without one it leads nowhere
// (and the Wayland library would say so on standard error).
bool canReach(const std::string& system)
{
    if (system != "wayland") {
        return true;
    }
    const std::string name = environment("WAYLAND_DISPLAY");
    return (!name.empty() && name.front() == '/') || !environment("XDG_RUNTIME_DIR").empty();
}

bool startOnAWindowSystem()
{
    for (const char* system : kWindowSystems) {
        if (canReach(system) && startOn(system)) {
            return true;
        }
    }
    return false;
}

}

bool Display::open()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        return true;
    }
    // Closing the window is a message to the window's procedure, not a quit of its own.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The software renderer presents straight into the window's framebuffer rather than through
    // a GL texture, which would load the GL driver for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const bool started = driverNamed() ? startVideo() : startOnAWindowSystem();
    s_unreachable = !started;
    if (started && isHeadless()) {
        // Nothing is shown, so frames are drawn in memory unless SDL_RENDER_DRIVER says otherwise:
        // a GL context here only queues frames that no display ever waits for, without bound.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    }
    return started;
}

bool Display::isUnreachable()
{
    return s_unreachable;
}

bool Display::isHeadless()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && isHeadlessDriver(driver);
}

bool Display::isHeadlessDriver(const std::string& driver)
{
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

std::string Display::scope()
{
    const char* current = SDL_GetCurrentVideoDriver();
    if (current == nullptr) {
        return "";
    }
    const std::string driver = current;
    if (driver == "x11") {
        return driver + "/" + x11Name(environment("DISPLAY"));
    }
    if (driver == "wayland") {
        return driver + "/" + waylandSocket(environment("WAYLAND_DISPLAY"), environment("XDG_RUNTIME_DIR"));
    }
    if (isHeadlessDriver(driver)) {
        return driver + "/" + std::to_string(getpid());
    }
    return driver;
}

std::string Display::x11Name(const std::string& display)
{
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) {
        return display;
    }
    std::string host = display.substr(0, colon);
    std::string number = display.substr(colon + 1);
    number = number.substr(0, number.find('.'));
    if (host == "unix") {
        host.clear();
    }
    return host + ":" + number;
}

std::string Display::waylandSocket(const std::string& display, const std::string& runtimeFolder)
{
    const std::string name = display.empty() ? "wayland-0" : display;
    if (name.front() == '/') {
        return name;
    }
    return runtimeFolder + "/" + name;
}

}
