#include "engine/files/FileParser.h"

#include "platform/DataPath.h"

#include <algorithm>
#include <cctype>

std::vector<std::string> FileParser::readTokens(const std::vector<unsigned char>& data)
{
    std::vector<std::string> tokens;
    std::string token;
    for (unsigned char c : data) {
        if (std::isspace(c)) {
            if (!token.empty() && token[0] != '#') {
                tokens.push_back(token);
            }
            token.clear();
        } else {
            token += static_cast<char>(c);
        }
    }
    if (!token.empty() && token[0] != '#') {
        tokens.push_back(token);
    }
    return tokens;
}

void FileParser::parse(const std::string& fileName)
{
    // Only a regular file is read: a device or a pipe named here would never end.
    std::vector<unsigned char> data;
    platform::DataPath::readAll(fileName, data);
    std::vector<std::string> tokens = readTokens(data);
    tokens.erase(std::remove(tokens.begin(), tokens.end(), "="), tokens.end());
    // The start is not cleared by ";end": a further ";end" reuses the last ";begin".
    std::vector<std::string>::const_iterator start = tokens.end();
    for (auto it = tokens.begin(); it != tokens.end(); ++it) {
        if (*it == ";begin") {
            start = it;
        } else if (*it == ";end") {
            if (start == tokens.end()) {
                throw ";end statement without :begin statement found!";
            }
            handleSection(tokens, start, it);
        }
    }
}
