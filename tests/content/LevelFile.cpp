/*
 * Parses a level in one pass over its lines: the ":Levelinfo" header, the "Key Value" lines that
 * create the layers, then one ":Layer" block of rows for each layer, up to ":End". Most deviations
 * are collected as problems and parsing goes on, so one load can report many; only a wrong first
 * line ends it early.
 */
#include "content/LevelFile.h"

#include "content/TextFile.h"

#include <cstdlib>
#include <optional>
#include <sstream>

namespace
{
// One bad token, such as "12x", rejects the whole row. A blank line gives an empty row, which the
// caller refuses by its size.
std::optional<std::vector<long>> parseRow(const std::string& line)
{
    std::istringstream in(line);
    std::vector<long> row;
    std::string token;
    while (in >> token) {
        char* end = nullptr;
        const long v = std::strtol(token.c_str(), &end, 10);
        if (end == token.c_str() || *end != '\0') {
            return std::nullopt;
        }
        row.push_back(v);
    }
    return row;
}
}

LevelFile LevelFile::load(const std::string& path)
{
    LevelFile level;
    const std::optional<std::string> text = TextFile::read(path);
    // An absent file is not a problem entry; it shows only in exists() being false.
    if (!text) {
        return level;
    }
    level.m_exists = true;
    level.m_problems = TextFile::formatProblems(*text);
    std::vector<std::string> lines;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    if (lines.empty() || lines.front() != ":Levelinfo") {
        level.m_problems.push_back("the first line is not \":Levelinfo\"");
        return level;
    }
    // Shared by both loops: the second starts at the line that stopped the first.
    std::size_t i = 1;
    for (; i < lines.size() && lines[i] != ":Layer" && lines[i] != ":End"; ++i) {
        const std::size_t blank = lines[i].find(' ');
        // Exactly one blank, and not at the start: "Key 5 6" is refused.
        if (blank == std::string::npos || blank == 0 || lines[i].find(' ', blank + 1) != std::string::npos) {
            level.m_problems.push_back("info line is not \"Key Value\": \"" + lines[i] + "\"");
            continue;
        }
        const std::string key = lines[i].substr(0, blank), value = lines[i].substr(blank + 1);
        level.m_info.push_back({key, value});
        if (key == "MapScrollingSpeed") {
            level.m_scrollSpeed = std::strtod(value.c_str(), nullptr);
        } else if (key == "CreateBackgroundLayer" || key == "CreateCollisionLayer") {
            // Creation order matters, since the nth ":Layer" block fills the nth layer.
            level.m_layers.push_back({value, key == "CreateCollisionLayer", {}});
        } else {
            level.m_problems.push_back("unexpected info key " + key);
        }
    }
    std::size_t block = 0;
    bool ended = false;
    for (; i < lines.size(); ++i) {
        if (ended) {
            level.m_problems.push_back("line after \":End\": \"" + lines[i] + "\"");
        } else if (lines[i] == ":End") {
            ended = true;
        } else if (lines[i] == ":Layer") {
            ++block;
            if (block > level.m_layers.size()) {
                level.m_problems.push_back("more \":Layer\" blocks than created layers");
            }
        } else if (block == 0 || block > level.m_layers.size()) {
            level.m_problems.push_back("row outside a layer block");
        } else {
            // The branch above has already ruled out block numbers without a layer, so block - 1
            // is a valid index.
            const std::optional<std::vector<long>> row = parseRow(lines[i]);
            if (!row || row->size() != 16) {
                level.m_problems.push_back("layer " + std::to_string(block) + " row " +
                                           std::to_string(level.m_layers[block - 1].rows.size()) +
                                           " is not 16 numbers: \"" + lines[i] + "\"");
            } else {
                level.m_layers[block - 1].rows.push_back(*row);
            }
        }
    }
    if (!ended) {
        level.m_problems.push_back("no \":End\" line");
    }
    // Also catches too few blocks, which no line in the loop can reveal.
    if (block != level.m_layers.size()) {
        level.m_problems.push_back("the number of \":Layer\" blocks differs from the created layers");
    }
    return level;
}
