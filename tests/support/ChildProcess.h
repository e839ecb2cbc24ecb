#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// Runs a program as a child process in a given working folder, with its standard error kept in
// a file for the test to read. The child is killed when the object goes.
class ChildProcess {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // arguments[0] is the program: a path, or a name looked up on PATH. An extra variable with
    // an empty value is removed from the child's environment.
    ChildProcess(const std::vector<std::string>& arguments, const std::string& workingFolder,
                 const Environment& extraEnvironment = {});
    ~ChildProcess();

    // True once the child has ended within the given number of seconds.
    bool waitForExit(double timeoutSeconds);
    // True once the child's standard error holds the text, within the number of seconds.
    bool waitForErrorOutput(const std::string& text, double timeoutSeconds);
    bool running();
    void signal(int number);
    // The exit status of a child that ended normally; -1 when a signal ended it.
    int exitStatus() const;
    std::string errorOutput() const;
    pid_t pid() const;

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

private:
    void reap(bool block);

    pid_t m_pid = -1;
    bool m_ended = false;
    int m_status = 0;
    std::string m_errorFile;
};

// True once the condition holds, tried every few milliseconds for at most the number of seconds.
bool pollUntil(const std::function<bool()>& condition, double timeoutSeconds);

// The game executable in the built game folder, which is the tests' working folder.
std::string builtGamePath();
// True when a program of that name is on PATH.
bool onPath(const std::string& program);
