#include "support/VirtualDisplay.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

const double kToolTimeout = 60.0;

// Whether display number's lock file names the process: the server is ours, not one that held
// the number before.
bool lockedBy(int number, pid_t pid)
{
    std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
    long holder = 0;
    return lock >> holder && holder == pid;
}

}

VirtualDisplay::VirtualDisplay()
{
    for (int attempt = 0; attempt < 20 && m_server == nullptr; ++attempt) {
        int number = 200 + (getpid() + attempt * 7) % 5000;
        std::string name = ":" + std::to_string(number);
        auto server = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, ".");
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        for (int wait = 0; wait < 500 && server->running(); ++wait) {
            if (std::filesystem::exists(socket) && lockedBy(number, server->pid())) {
                m_server = std::move(server);
                m_name = name;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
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

bool VirtualDisplay::xdotool(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess tool(arguments, ".", {{"DISPLAY", m_name}});
    return tool.waitForExit(kToolTimeout) && tool.exitStatus() == 0;
}

bool VirtualDisplay::available()
{
    return onPath("Xvfb") && onPath("xdotool");
}
