#pragma once

#include <string>

namespace platform {

// A name held by one process at a time: an abstract local socket bound under the name. The
// system frees it when the holding process ends, and it is not passed on to programs the
// holder starts.
class InstanceLock {
public:
    explicit InstanceLock(std::string name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this object now holds the name; false when another holder has it.
    bool acquire();
    void release();
    // Held by this object in this process (a forked copy does not count as the holder).
    bool isHeld() const;
    const std::string& getName() const;

    // True when some holder other than this process's own locks has the name.
    static bool isHeldElsewhere(const std::string& name);

private:
    std::string m_name;
    int m_socket;
    int m_owner;
};

}
