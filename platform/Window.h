#pragma once

#include "platform/Message.h"

#include <cstdint>
#include <string>

struct SDL_Window;

namespace platform {

class Window;

using WindowProcedure = std::intptr_t (*)(Window* window, MessageType message, std::uintptr_t wParam,
                                         std::intptr_t lParam);

// A top-level window of a registered class. Messages for it go to its class's procedure
// (see MessageQueue::dispatch). Creating a window takes the class's instance lock for the
// rest of the process, so other processes see that a window of the class exists.
class Window {
public:
    // Width and height the frame adds around the client area: a 3-pixel border on every side
    // and a 22-pixel caption.
    static constexpr int kFrameWidth = 6;
    static constexpr int kFrameHeight = 25;

    // Registering a class again replaces its procedure.
    static bool registerClass(const std::string& className, WindowProcedure procedure);
    static bool unregisterClass(const std::string& className);

    // A window of the class in this process, or null.
    static Window* find(const std::string& className);
    // True when a window of the class exists in this process or in any other of this user's on
    // the same display.
    static bool exists(const std::string& className);

    // The name of the lock that says a window of a class exists; empty (the default) means
    // the class name, ".", the user id and, once video runs, "." and the display's scope
    // (Display::scope). Tests set their own.
    static void setInstanceLockName(const std::string& name);
    static std::string instanceLockName(const std::string& className);

    // A hidden window of the class with the given outer size; null when the class is not
    // registered or the window system cannot make it.
    static Window* create(const std::string& className, const std::string& title, int x, int y,
                          int outerWidth, int outerHeight);
    // Destroys the window: its procedure gets Destroy first.
    static void destroy(Window* window);
    // Takes the window away without any message, as the end of the process would.
    static void discard(Window* window);
    static bool isWindow(const Window* window);

    // Shows the window; a window shown holds the focus, and its procedure gets SetFocus now.
    void show();
    void setTitle(const std::string& title);
    std::string getTitle() const;
    const std::string& getClassName() const;
    int getClientWidth() const;
    int getClientHeight() const;
    bool hasFocus() const;

    WindowProcedure getProcedure() const;
    SDL_Window* getSdlWindow() const;
    static Window* fromSdlWindowId(std::uint32_t id);
    // The first window alive, for events that name no window.
    static Window* first();

    // A graphics device drawing into the window keeps its window system resources alive
    // until the device lets go.
    void attachDevice();
    void detachDevice();

    // Focus as the window system reports it; returns true when this is a change.
    bool noteFocus(bool focused);

private:
    Window(std::string className, SDL_Window* window);
    ~Window();
    void close();

    std::string m_className;
    SDL_Window* m_window;
    bool m_focused;
    bool m_closed;
    bool m_deviceAttached;
};

}
