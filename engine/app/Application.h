#pragma once

#include <cstdint>
#include <string>

#include "platform/Message.h"

namespace platform {
class Window;
}

namespace orv {

// The application base: one window of the class "ORV9L_2D", the graphics device through the
// Renderer, the sound system, and the main loop that hands waiting window messages to
// windowProc and otherwise runs a frame: update(dt), the sound update, then render() between
// the renderer's beginScene and endScene.
class Application {
public:
    // Starts the sound system; its failures pass through.
    Application();
    Application(int width, int height, bool fullscreen);
    // Releases the renderer, then closes the sound system.
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual void update(float dt);
    virtual void render();

    // Creates the window (client area width x height) and the device. Throws
    // "Application::setVideoMode only one call is allowed!" when a window of the class already
    // exists, in this process or in another copy of the program.
    void setVideoMode(int width, int height, bool fullscreen);

    // The main loop; returns once the quit message has been taken.
    static void run(Application* app);

    // run() in its three steps, for code that steps the loop itself:
    // beginLoop() raises the timer resolution and starts the frame clock; runOnePass() makes
    // one pass: it handles at most one waiting message, or runs one frame when none waits, and
    // returns false once the quit message has been taken (then and later, doing nothing);
    // endLoop() restores the timer resolution and unregisters the window class.
    static void beginLoop();
    static bool runOnePass(Application* app);
    static void endLoop();

    static void showCursor(bool show);
    static void setWindowTitle(const std::string& title);
    // Posts the quit message; the loop ends when it takes it.
    static void quit();

    static std::intptr_t windowProc(platform::Window* window, platform::MessageType message, std::uintptr_t wParam,
                                    std::intptr_t lParam);

protected:
    std::int32_t m_width;
    std::int32_t m_height;
};

}
