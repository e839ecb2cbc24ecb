#pragma once

#include <string>
#include <utility>

class ChildProcess;

// A file the game executable marks once per present when its environment names it: the way a
// test counts the frames a child process shows. The file goes with the object.
class PresentLog {
public:
    PresentLog();
    ~PresentLog();

    // The entry for the child's environment.
    std::pair<std::string, std::string> environment() const;
    // The presents made so far.
    long count() const;
    // True once the child has made at least the given number of presents within the timeout;
    // false as soon as it ends short of them.
    bool waitFor(ChildProcess& child, long presents, double timeoutSeconds) const;

    PresentLog(const PresentLog&) = delete;
    PresentLog& operator=(const PresentLog&) = delete;

private:
    std::string m_path;
};
