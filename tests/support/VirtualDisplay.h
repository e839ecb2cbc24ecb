#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

// An X server of its own (Xvfb), so a game started on it gets a real window and real key events
// from the window system. The server ends with the object.
class VirtualDisplay {
public:
    VirtualDisplay();

    bool ready() const;
    // The DISPLAY value, ":n".
    const std::string& name() const;
    // Runs xdotool with the arguments on this display; true when it succeeded in time.
    bool xdotool(std::vector<std::string> arguments) const;

    // True when Xvfb and xdotool are on PATH.
    static bool available();

private:
    std::unique_ptr<ChildProcess> m_server;
    std::string m_name;
};
