#include "platform/DataPath.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

bool exists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

bool isRegularFile(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isFolder(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The entry of folder dir named like name regardless of case; empty when there is none.
std::string findIgnoringCase(const std::string& dir, const std::string& name)
{
    DIR* handle = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!handle) {
        return std::string();
    }
    std::string found;
    while (dirent* entry = ::readdir(handle)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(handle);
    return found;
}

std::vector<std::string> components(const std::string& path)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!part.empty()) {
                parts.push_back(part);
            }
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) {
        parts.push_back(part);
    }
    return parts;
}

// Resolves the components of path one by one below start ("" for the working folder, "/" for
// the root).
std::string resolveBelow(const std::string& start, const std::string& path)
{
    std::string plain = start;
    std::string resolved = start;
    bool matching = true;
    for (const std::string& part : components(path)) {
        const std::string sep = (plain.empty() || plain == "/") ? "" : "/";
        plain += sep + part;
        if (matching) {
            const std::string exact = resolved + sep + part;
            if (part == "." || part == ".." || exists(exact)) {
                resolved = exact;
                continue;
            }
            const std::string other = findIgnoringCase(resolved, part);
            if (!other.empty()) {
                resolved += sep + other;
                continue;
            }
            matching = false;
        }
        resolved += (resolved.empty() || resolved == "/" ? "" : "/") + part;
    }
    return matching ? resolved : plain;
}

// A folder holds the game's data when it has a Data folder, named in any case.
bool holdsGameData(const std::string& folder)
{
    return isFolder(resolveBelow(folder, "Data"));
}

// The folder of the running executable; empty when it cannot be read.
std::string programFolder()
{
    std::error_code failed;
    return std::filesystem::read_symlink("/proc/self/exe", failed).parent_path().string();
}

// Where relative data paths start: the working folder when it holds the game's data, otherwise
// the executable's folder when that does (a game started from elsewhere), otherwise the
// working folder still.
std::string dataFolder()
{
    if (holdsGameData("")) {
        return std::string();
    }
    const std::string folder = programFolder();
    return !folder.empty() && holdsGameData(folder) ? folder : std::string();
}

}

std::string DataPath::resolve(const std::string& path)
{
    const bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\');
    return resolveBelow(absolute ? "/" : dataFolder(), path);
}

bool DataPath::readAll(const std::string& path, std::vector<unsigned char>& out)
{
    const std::string hostPath = resolve(path);
    if (!isRegularFile(hostPath)) {
        return false;
    }
    // Sized once from the file, so the buffer holds no more than the file.
    std::ifstream in(hostPath, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    if (size < 0 || !in.seekg(0)) {
        return false;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (in.gcount() != size) {
        return false;
    }
    out.swap(bytes);
    return true;
}

}
