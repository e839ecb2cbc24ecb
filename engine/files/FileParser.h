#pragma once

#include <string>
#include <vector>

// Reads a text file as whitespace-separated tokens and hands every ";begin" ... ";end" section
// to handleSection. A token starting with "#" is a comment and dropped; "=" tokens are dropped.
// A file that cannot be opened, or is no regular file, has no sections.
class FileParser {
public:
    void parse(const std::string& fileName);

    // The whitespace-separated tokens of a text file's bytes, without those starting with "#".
    static std::vector<std::string> readTokens(const std::vector<unsigned char>& data);

    // tokens is the whole file; begin designates the ";begin" token, end the ";end" token.
    virtual void handleSection(const std::vector<std::string>& tokens,
                               std::vector<std::string>::const_iterator begin,
                               std::vector<std::string>::const_iterator end) = 0;

protected:
    // Parsers live on the stack and are never deleted through this base.
    ~FileParser() = default;
};
