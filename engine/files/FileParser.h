#pragma once

#include <string>
#include <vector>

// Reads a text file as whitespace-separated tokens and hands every ";begin" ... ";end" section
// to handleSection. A token starting with "#" is a comment and dropped; "=" tokens are dropped.
// A file that cannot be opened has no sections.
class FileParser {
public:
    void parse(const std::string& fileName);

    // tokens is the whole file; begin designates the ";begin" token, end the ";end" token.
    virtual void handleSection(const std::vector<std::string>& tokens,
                               std::vector<std::string>::const_iterator begin,
                               std::vector<std::string>::const_iterator end) = 0;

protected:
    // Parsers live on the stack and are never deleted through this base.
    ~FileParser() = default;
};
