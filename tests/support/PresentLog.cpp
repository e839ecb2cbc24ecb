/*
 * Counts the frames a child process shows by the size of a temporary file: the constructor creates
 * it empty, environment() passes its path to the child, and count() takes each byte as one
 * present.
 */
#include "support/PresentLog.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <unistd.h>

#include "support/ChildProcess.h"

PresentLog::PresentLog()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quenbrak-presents-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        throw std::runtime_error("cannot create a present log");
    }
    close(fd);
    m_path = pattern;
}

PresentLog::~PresentLog()
{
    std::remove(m_path.c_str());
}

std::pair<std::string, std::string> PresentLog::environment() const
{
    return {"QUENBRAK_TEST_PRESENT_LOG", m_path};
}

long PresentLog::count() const
{
    // With an error code, a file that cannot be measured counts as 0 presents instead of throwing.
    std::error_code failed;
    const auto size = std::filesystem::file_size(m_path, failed);
    return failed ? 0 : static_cast<long>(size);
}

bool PresentLog::waitFor(ChildProcess& child, long presents, double timeoutSeconds) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (count() < presents) {
        if (!child.running() || std::chrono::steady_clock::now() >= deadline) {
            // The child may have presented between the last count and its end, so the file is
            // measured once more.
            return count() >= presents;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
