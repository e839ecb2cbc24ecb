/*
 * Uses the binding of an abstract Unix socket as a lock between processes: the socket is never
 * listened on, and the name stays taken while a descriptor for it is open. The process id stored
 * beside the descriptor lets isHeld tell the process that acquired the lock from a fork of it.
 */
#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <utility>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// Binds a new socket under the abstract name: the address is a NUL followed by the name,
// at its exact length so that no padding becomes part of the name. -1 when it is taken.
int bindAbstract(const std::string& name, int& error)
{
    sockaddr_un address{};
    // One byte goes to the leading NUL, so Linux's 108-byte sun_path leaves 107 for the name.
    if (name.size() + 1 > sizeof(address.sun_path)) {
        error = ENAMETOOLONG;
        return -1;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    address.sun_family = AF_UNIX;
    address.sun_path[0] = '\0';
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    // For "abc" on Linux this is 2 + 1 + 3 = 6 bytes.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        // Saved before close, which may change errno.
        error = errno;
        close(fd);
        return -1;
    }
    error = 0;
    return fd;
}

}

InstanceLock::InstanceLock(std::string name)
    : m_name(std::move(name)), m_socket(-1), m_owner(0)
{
}

InstanceLock::~InstanceLock()
{
    release();
}

bool InstanceLock::acquire()
{
    if (isHeld()) {
        return true;
    }
    int error = 0;
    m_socket = bindAbstract(m_name, error);
    m_owner = m_socket >= 0 ? static_cast<int>(getpid()) : 0;
    return m_socket >= 0;
}

void InstanceLock::release()
{
    // In a forked child this closes only the child's copy; the name stays bound through the
    // parent's.
    if (m_socket >= 0) {
        close(m_socket);
    }
    m_socket = -1;
    m_owner = 0;
}

bool InstanceLock::isHeld() const
{
    return m_socket >= 0 && m_owner == static_cast<int>(getpid());
}

const std::string& InstanceLock::getName() const
{
    return m_name;
}

bool InstanceLock::isHeldElsewhere(const std::string& name)
{
    int error = 0;
    const int fd = bindAbstract(name, error);
    if (fd >= 0) {
        close(fd);
        return false;
    }
    // Other failures, such as a name that is too long, do not count as held.
    return error == EADDRINUSE;
}

}
