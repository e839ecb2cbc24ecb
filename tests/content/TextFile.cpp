/*
 * Loads text files whole, looks for non-ASCII bytes and wrong line ends, and turns backslash names
 * into paths under Data/.
 */
#include "content/TextFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

std::optional<std::string> TextFile::read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream out;
    // An empty file inserts nothing, so str() returns an empty string rather than nullopt.
    out << in.rdbuf();
    return out.str();
}

bool TextFile::exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::string> TextFile::formatProblems(const std::string& text)
{
    std::vector<std::string> problems;
    // The cast matters where char is signed: byte 0xE9 would be negative there and pass unnoticed.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 127; })) {
        problems.push_back("non-ASCII byte");
    }
    if (text.find('\r') != std::string::npos) {
        problems.push_back("CR line end");
    }
    // Empty text has no last line to end.
    if (!text.empty() && text.back() != '\n') {
        problems.push_back("no line break after the last line");
    }
    return problems;
}

std::string TextFile::dataPath(const std::string& name)
{
    std::string path = "Data/" + name;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}
