#pragma once

#include <string>

namespace platform {

// The window system the program's windows open on.
class Display {
public:
    // Starts the window system: the video driver SDL_VIDEODRIVER names or, when it names none,
    // the first window system that answers (X11, then Wayland). A driver that shows nothing
    // (offscreen, dummy) runs only when named. True once video runs.
    static bool open();
    // True after open() found no window system to start.
    static bool isUnreachable();

    // True when video runs on a driver that shows nothing.
    static bool isHeadless();
    static bool isHeadlessDriver(const std::string& driver);

    // The display video runs on, the same for every spelling of it: "x11/:0" for ":0", ":0.0"
    // and "unix:0"; "wayland/" and the compositor's socket. Nobody else sees the windows of a
    // headless driver, so its name includes the process. Empty before video runs.
    static std::string scope();

    // An X display name without its screen and without the local transport: ":0.1" and
    // "unix:0" give ":0", "host:2.0" gives "host:2".
    static std::string x11Name(const std::string& display);
    // The socket path of a Wayland display name: an absolute name as it is, else in the
    // runtime folder, with "wayland-0" for an empty name.
    static std::string waylandSocket(const std::string& display, const std::string& runtimeFolder);
};

}
