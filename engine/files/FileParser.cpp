#include "engine/files/FileParser.h"

#include "platform/DataPath.h"

#include <algorithm>
#include <fstream>

namespace {

std::vector<std::string> readTokens(const std::string& fileName)
{
    std::vector<std::string> tokens;
    std::ifstream in(platform::DataPath::resolve(fileName));
    std::string token;
    while (in >> token) {
        if (token[0] != '#') {
            tokens.push_back(token);
        }
    }
    tokens.erase(std::remove(tokens.begin(), tokens.end(), "="), tokens.end());
    return tokens;
}

}

void FileParser::parse(const std::string& fileName)
{
    const std::vector<std::string> tokens = readTokens(fileName);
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
