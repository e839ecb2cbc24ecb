/*
 * Starts a private Xvfb server, lets a test drive it through xdotool, and inspects its screen
 * through an Xlib connection. The constructor tries display numbers until a server of its own
 * answers; if none does, ready() stays false and the name stays empty, so ready() has to be asked
 * first. capture() and showsWindow() share one connection, which opens at the first call to either
 * and closes in the destructor before the server goes.
 */
#include "support/VirtualDisplay.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

const double kToolTimeout = 60.0;
const double kServerStartTimeout = 10.0;

std::string socketOf(int number)
{
    return "/tmp/.X11-unix/X" + std::to_string(number);
}

// Either trace rules the number out, as a starting server may have its lock file before its
// socket.
bool inUse(int number)
{
    return std::filesystem::exists(socketOf(number)) ||
           std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock");
}

// Whether display number's lock file names the process: the server is ours, not one that took
// the number first.
bool lockedBy(int number, pid_t pid)
{
    std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
    long holder = 0;
    return lock >> holder && holder == pid;
}

// Windows may go while they are looked at; such errors are not the test's concern.
int ignoreError(::Display*, XErrorEvent*)
{
    return 0;
}

// The window's name as its bytes, whatever their encoding (the warning box names itself in UTF-8,
// which XFetchName does not read).
std::string titleOf(::Display* display, Window window)
{
    XTextProperty name{};
    if (XGetWMName(display, window, &name) == 0 || name.value == nullptr) {
        return "";
    }
    // The length comes from nitems, so the bytes are copied without relying on a terminating zero.
    std::string title(reinterpret_cast<const char*>(name.value), name.nitems);
    XFree(name.value);
    return title;
}

}

// A client connection of the test's own, opened when first needed.
struct VirtualDisplay::Connection {
    ::Display* display = nullptr;

    ::Display* to(const std::string& name)
    {
        if (display == nullptr) {
            // Xlib's default handler ends the process on a protocol error. The replacement holds
            // for the whole process, not just this connection.
            XSetErrorHandler(&ignoreError);
            display = XOpenDisplay(name.c_str());
        }
        return display;
    }
};

VirtualDisplay::VirtualDisplay()
    : m_connection(std::make_unique<Connection>())
{
    for (int attempt = 0; attempt < 20 && m_server == nullptr; ++attempt) {
        // The process id spreads test processes running side by side over the numbers 200 to 5199,
        // and each attempt moves on by 7: process 1234 tries 1434, then 1441.
        const int number = 200 + (getpid() + attempt * 7) % 5000;
        if (inUse(number)) {
            continue;
        }
        const std::string name = ":" + std::to_string(number);
        auto server = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, ".");
        const auto started = [&] {
            return std::filesystem::exists(socketOf(number)) && lockedBy(number, server->pid());
        };
        // The poll also ends when the server exits, for instance because another took the number,
        // so started() is asked again to tell the two apart. A server that failed is dropped at
        // the end of the pass and the next number is tried.
        if (pollUntil([&] { return !server->running() || started(); }, kServerStartTimeout) && started()) {
            m_server = std::move(server);
            m_name = name;
        }
    }
    if (m_server != nullptr) {
        // The process id and display number keep the file apart from those of other displays;
        // substr(1) drops the colon.
        m_suppressions = (std::filesystem::temp_directory_path() /
                          ("quenbrak-leaks-" + std::to_string(getpid()) + "-" + m_name.substr(1)))
                             .string();
        // The window system's session bus library leaks on its own; sanitized builds look past it.
        std::ofstream(m_suppressions) << "leak:libdbus-1.so\n";
    }
}

VirtualDisplay::~VirtualDisplay()
{
    // This body runs before the members are destroyed, so the connection closes while the server
    // still exists.
    if (m_connection->display != nullptr) {
        XCloseDisplay(m_connection->display);
    }
    if (!m_suppressions.empty()) {
        std::remove(m_suppressions.c_str());
    }
}

bool VirtualDisplay::ready() const
{
    return m_server != nullptr;
}

const std::string& VirtualDisplay::name() const
{
    return m_name;
}

ChildProcess::Environment VirtualDisplay::gameEnvironment() const
{
    return {{"DISPLAY", m_name}, {"SDL_VIDEODRIVER", "x11"}, {"LSAN_OPTIONS", "suppressions=" + m_suppressions}};
}

bool VirtualDisplay::available()
{
    return onPath("Xvfb") && onPath("xdotool");
}

bool VirtualDisplay::xdotool(std::vector<std::string> arguments) const
{
    // The list is a copy, so the program name can be put in front without changing the caller's
    // arguments.
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess tool(arguments, ".", {{"DISPLAY", m_name}});
    // A tool that runs out of time and one that exits with an error both give false.
    return tool.waitForExit(kToolTimeout) && tool.exitStatus() == 0;
}

platform::Pixels VirtualDisplay::capture(int width, int height) const
{
    platform::Pixels pixels;
    ::Display* display = m_connection->to(m_name);
    if (display == nullptr) {
        return pixels;
    }
    // The area must lie within the 1280 x 1024 screen. Otherwise the request fails, ignoreError()
    // swallows the error, and the null image leads to an empty picture.
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return pixels;
    }
    pixels.width = width;
    pixels.height = height;
    pixels.rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // The shifts expect red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, as on
            // this 24-bit screen: 0x336699 becomes the bytes 33, 66, 99, FF.
            pixels.rgba.insert(pixels.rgba.end(), {static_cast<std::uint8_t>((pixel & image->red_mask) >> 16),
                                                   static_cast<std::uint8_t>((pixel & image->green_mask) >> 8),
                                                   static_cast<std::uint8_t>(pixel & image->blue_mask), 0xFF});
        }
    }
    XDestroyImage(image);
    return pixels;
}

bool VirtualDisplay::showsWindow(const std::string& title) const
{
    ::Display* display = m_connection->to(m_name);
    if (display == nullptr) {
        return false;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // With no window manager to put frames around them, the game's top-level windows are direct
    // children of the root.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return false;
    }
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        // A window that has gone since the query yields 0 here, and the order of the tests then
        // keeps the unfilled attributes from being read. Hidden windows do not count, even with
        // the right title.
        found = XGetWindowAttributes(display, children[i], &attributes) != 0 &&
                attributes.map_state == IsViewable && titleOf(display, children[i]) == title;
    }
    XFree(children);
    return found;
}
