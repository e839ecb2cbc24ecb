/*
 * Manages SDL windows through one process-wide registry of class procedures, live windows and
 * instance locks. A class must be registered before create will make a window of it, and the
 * window's procedure is looked up by class name at each use. destroy tells the procedure first,
 * then discard takes the window off the list and close deletes it. While a device is attached,
 * close only hides the window, and detachDevice deletes it later.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <unistd.h>

#include "platform/Display.h"
#include "platform/InstanceLock.h"

namespace platform {
namespace {

// Windows stand in order of creation, so first and find return the oldest match. Locks are keyed
// by lock name rather than class name, and the registry keeps them after their windows are gone.
struct Registry {
    std::map<std::string, WindowProcedure> classes;
    std::vector<Window*> windows;
    std::map<std::string, std::unique_ptr<InstanceLock>> locks;
    std::string lockName;
};

Registry& registry()
{
    // Built on first use, so it is ready even for calls made while other static objects are being
    // initialised.
    static Registry instance;
    return instance;
}

void holdInstanceLock(const std::string& className)
{
    const std::string name = Window::instanceLockName(className);
    // Indexing adds an empty entry for a new name, so each name gets one lock object, reused by
    // later windows.
    auto& lock = registry().locks[name];
    if (!lock) {
        lock = std::make_unique<InstanceLock>(name);
    }
    lock->acquire();
}

bool holdsInstanceLock(const std::string& className)
{
    const auto it = registry().locks.find(Window::instanceLockName(className));
    return it != registry().locks.end() && it->second->isHeld();
}

}

bool Window::registerClass(const std::string& className, WindowProcedure procedure)
{
    // Registering a class again replaces its procedure, for windows already open as well.
    registry().classes[className] = procedure;
    return true;
}

bool Window::unregisterClass(const std::string& className)
{
    // Windows still open lose their procedure: getProcedure then returns null, which callers have
    // to check for.
    return registry().classes.erase(className) > 0;
}

Window* Window::find(const std::string& className)
{
    for (Window* window : registry().windows) {
        if (window->m_className == className) {
            return window;
        }
    }
    return nullptr;
}

bool Window::exists(const std::string& className)
{
    if (find(className) != nullptr) {
        return true;
    }
    // This process may still hold the lock after its window has closed; that must not count as a
    // window elsewhere.
    if (holdsInstanceLock(className)) {
        return false;
    }
    return InstanceLock::isHeldElsewhere(instanceLockName(className));
}

void Window::setInstanceLockName(const std::string& name)
{
    registry().lockName = name;
}

std::string Window::instanceLockName(const std::string& className)
{
    // A name that was set serves every class. Otherwise class Game under user id 1000 gives
    // Game.1000, followed by the display's scope if there is one, so that users and displays do
    // not block each other.
    if (!registry().lockName.empty()) {
        return registry().lockName;
    }
    const std::string name = className + "." + std::to_string(getuid());
    const std::string display = Display::scope();
    return display.empty() ? name : name + "." + display;
}

Window* Window::create(const std::string& className, const std::string& title, int x, int y,
                       int outerWidth, int outerHeight)
{
    if (registry().classes.count(className) == 0 || !Display::open()) {
        return nullptr;
    }
    // The caller gives the size with the frame, but SDL wants the area inside it. A request
    // smaller than the frame ends up 1 pixel wide.
    const int width = std::max(outerWidth - kFrameWidth, 1);
    const int height = std::max(outerHeight - kFrameHeight, 1);
    SDL_Window* sdlWindow = SDL_CreateWindow(title.c_str(), x, y, width, height, SDL_WINDOW_HIDDEN);
    if (sdlWindow == nullptr) {
        return nullptr;
    }
    // Taken only once the SDL window exists, so a failed creation claims nothing.
    holdInstanceLock(className);
    Window* window = new Window(className, sdlWindow);
    registry().windows.push_back(window);
    return window;
}

void Window::destroy(Window* window)
{
    if (!isWindow(window)) {
        return;
    }
    // The window is still listed and usable during this call. discard checks the list again, so a
    // procedure that has already discarded the window causes no second delete.
    if (WindowProcedure procedure = window->getProcedure()) {
        procedure(window, MessageType::Destroy, 0, 0);
    }
    discard(window);
}

void Window::discard(Window* window)
{
    if (!isWindow(window)) {
        return;
    }
    auto& windows = registry().windows;
    // It must leave the list before close, which may delete it: find and fromSdlWindowId read
    // through every listed pointer.
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
    window->close();
}

bool Window::isWindow(const Window* window)
{
    const auto& windows = registry().windows;
    // Compares addresses only, so a pointer to a deleted window can be tested without reading
    // through it.
    return window != nullptr && std::find(windows.begin(), windows.end(), window) != windows.end();
}

void Window::show()
{
    SDL_ShowWindow(m_window);
    // Showing a window that already has the focus sends no second SetFocus.
    if (noteFocus(true)) {
        if (WindowProcedure procedure = getProcedure()) {
            procedure(this, MessageType::SetFocus, 0, 0);
        }
    }
}

void Window::setTitle(const std::string& title)
{
    SDL_SetWindowTitle(m_window, title.c_str());
}

std::string Window::getTitle() const
{
    return SDL_GetWindowTitle(m_window);
}

const std::string& Window::getClassName() const
{
    return m_className;
}

int Window::getClientWidth() const
{
    int width = 0;
    SDL_GetWindowSize(m_window, &width, nullptr);
    return width;
}

int Window::getClientHeight() const
{
    int height = 0;
    SDL_GetWindowSize(m_window, nullptr, &height);
    return height;
}

bool Window::hasFocus() const
{
    return m_focused;
}

WindowProcedure Window::getProcedure() const
{
    const auto it = registry().classes.find(m_className);
    return it == registry().classes.end() ? nullptr : it->second;
}

SDL_Window* Window::getSdlWindow() const
{
    return m_window;
}

Window* Window::fromSdlWindowId(std::uint32_t id)
{
    // A closed window that waits hidden for its device is no longer listed, so its id gives null.
    for (Window* window : registry().windows) {
        if (SDL_GetWindowID(window->m_window) == id) {
            return window;
        }
    }
    return nullptr;
}

Window* Window::first()
{
    const auto& windows = registry().windows;
    return windows.empty() ? nullptr : windows.front();
}

void Window::attachDevice()
{
    m_deviceAttached = true;
}

void Window::detachDevice()
{
    m_deviceAttached = false;
    if (m_closed) {
        // The object may be gone after this, so the caller must not use the window once it has
        // detached its device.
        delete this;
    }
}

bool Window::noteFocus(bool focused)
{
    const bool changed = m_focused != focused;
    m_focused = focused;
    return changed;
}

Window::Window(std::string className, SDL_Window* window)
    : m_className(std::move(className)), m_window(window), m_focused(false), m_closed(false),
      m_deviceAttached(false)
{
}

Window::~Window()
{
    SDL_DestroyWindow(m_window);
}

// A device still drawing into the window keeps it until the device is released.
void Window::close()
{
    m_closed = true;
    if (m_deviceAttached) {
        SDL_HideWindow(m_window);
        return;
    }
    delete this;
}

}
