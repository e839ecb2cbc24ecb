#pragma once

#include <optional>
#include <string>
#include <vector>

// Reading of the shipped text files and the rules every one of them keeps.
class TextFile
{
public:
    // The whole file, or nullopt when it cannot be opened.
    static std::optional<std::string> read(const std::string& path);
    static bool exists(const std::string& path);
    // Non-ASCII bytes, CR bytes, a missing final line break.
    static std::vector<std::string> formatProblems(const std::string& text);
    // "Data\x.png" -> "Data/x.png": the data names use backslashes as separators.
    static std::string dataPath(const std::string& name);
};
