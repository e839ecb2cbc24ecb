#pragma once

#include <string>
#include <vector>

namespace platform {

// Resolves data paths written the Windows way ("Data\data.txt", "levels\level01.lvl",
// "data/x.cmp"): both slashes separate, and a component whose exact name is absent matches an
// entry that differs only in letter case. Relative paths start from the working folder when it
// holds the game's data (a Data folder), otherwise from the executable's folder when that does.
class DataPath {
public:
    // The host path of an existing file or folder, or the path with '/' separators (below the
    // folder the data was found in) when none exists.
    static std::string resolve(const std::string& path);
    // Reads the whole file at a data path; false when it cannot be opened or read.
    static bool readAll(const std::string& path, std::vector<unsigned char>& out);
};

}
