/*
 * Forks and executes a program whose standard error goes to a temporary file, which errorOutput
 * reads by name while the child runs or after it ends. reap collects the exit status once and
 * stores it; running, waitForExit, signal and the destructor go through it. exitStatus only reads
 * the stored value, so call running or waitForExit first.
 */
#include "support/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::string& workingFolder,
                           const Environment& extraEnvironment)
{
    if (arguments.empty()) {
        throw std::invalid_argument("no program to run");
    }
    // The pointers borrow the strings in arguments, which outlive the constructor. execvp needs
    // the closing null to find the end.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    // A writable array, because mkstemp replaces the X characters in place.
    char name[] = "/tmp/quenbrak-child-XXXXXX";
    int errorFd = mkstemp(name);
    if (errorFd < 0) {
        throw std::runtime_error("cannot create a file for the child's output");
    }
    m_errorFile = name;

    m_pid = fork();
    if (m_pid < 0) {
        close(errorFd);
        throw std::runtime_error("fork failed");
    }
    // The child never leaves this block: _exit ends it without running the test process's exit
    // handlers or flushing its copied buffers. Status 126 means the folder could not be entered,
    // 127 that the program could not be started.
    if (m_pid == 0) {
        if (chdir(workingFolder.c_str()) != 0) {
            _exit(126);
        }
        for (const auto& entry : extraEnvironment) {
            if (entry.second.empty()) {
                unsetenv(entry.first.c_str());
            } else {
                setenv(entry.first.c_str(), entry.second.c_str(), 1);
            }
        }
        int nullFd = open("/dev/null", O_RDWR);
        dup2(nullFd, STDIN_FILENO);
        dup2(nullFd, STDOUT_FILENO);
        dup2(errorFd, STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(errorFd);
}

ChildProcess::~ChildProcess()
{
    // Once the child is reaped its pid may belong to another process, so it must not be signalled.
    if (!m_ended && m_pid > 0) {
        kill(m_pid, SIGKILL);
        reap(true);
    }
    std::remove(m_errorFile.c_str());
}

void ChildProcess::reap(bool block)
{
    if (m_ended) {
        return;
    }
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs, and m_ended stays false.
    if (waitpid(m_pid, &status, block ? 0 : WNOHANG) == m_pid) {
        m_ended = true;
        m_status = status;
    }
}

bool ChildProcess::waitForExit(double timeoutSeconds)
{
    return pollUntil([this] { return !running(); }, timeoutSeconds);
}

bool ChildProcess::waitForErrorOutput(const std::string& text, double timeoutSeconds)
{
    return pollUntil([&] { return errorOutput().find(text) != std::string::npos; }, timeoutSeconds);
}

bool ChildProcess::running()
{
    reap(false);
    return !m_ended;
}

int ChildProcess::exitStatus() const
{
    // Also -1 while no reap has seen the child end.
    return m_ended && WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}

std::string ChildProcess::errorOutput() const
{
    std::ifstream in(m_errorFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

pid_t ChildProcess::pid() const
{
    return m_pid;
}

void ChildProcess::signal(int number)
{
    if (running()) {
        kill(m_pid, number);
    }
}

bool pollUntil(const std::function<bool()>& condition, double timeoutSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    // The condition comes before the deadline, so even a timeout of 0 tries it once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

std::string builtGamePath()
{
    // getcwd allocates the buffer with malloc here, hence the free below.
    char* folder = getcwd(nullptr, 0);
    std::string path = std::string(folder ? folder : ".") + "/quenbrak";
    std::free(folder);
    return path;
}
