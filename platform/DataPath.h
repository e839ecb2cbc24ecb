#pragma once

#include <string>
#include <vector>

namespace platform {

// Resolves data paths written the Windows way ("Data\data.txt", "levels\level01.lvl",
// "data/x.cmp") against the working folder: both slashes separate, and a component whose
// exact name is absent matches an entry that differs only in letter case.
class DataPath {
public:
    // The host path of an existing file or folder, or the path with '/' separators when none exists.
    static std::string resolve(const std::string& path);
    // Reads the whole file at a data path; false when it cannot be opened or read.
    static bool readAll(const std::string& path, std::vector<unsigned char>& out);
};

}
