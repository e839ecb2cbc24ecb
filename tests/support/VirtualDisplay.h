#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ImageCodec.h"
#include "support/ChildProcess.h"

// An X server of its own (Xvfb, with no window manager), so the game gets a real window and
// real key events from the window system. The server ends with the object.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    bool ready() const;
    // The display's name, as in DISPLAY (":213").
    const std::string& name() const;

    // The variables that put the game on this display: its name, the X11 video driver and,
    // for sanitized builds, a leak suppression for the window system's own libraries.
    ChildProcess::Environment gameEnvironment() const;

    // Runs xdotool with the arguments on this display; true when it succeeded in time.
    bool xdotool(std::vector<std::string> arguments) const;

    // The screen's top-left width x height pixels.
    platform::Pixels capture(int width = 1024, int height = 768) const;
    // True when a top-level window has the title.
    bool showsWindow(const std::string& title) const;

    // True when Xvfb and xdotool are on PATH.
    static bool available();

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    struct Connection;

    std::unique_ptr<ChildProcess> m_server;
    std::string m_name;
    std::string m_suppressions;
    std::unique_ptr<Connection> m_connection;
};
