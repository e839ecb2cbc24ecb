#pragma once

#include <string>
#include <vector>

#include "engine/files/FileParser.h"
#include "game/level/SpawnInfo.h"

class SpawnQueue;

// Reads a formation file: each section places one entity relative to the spawn-list record
// that named the formation. The file name is used in messages.
class FormationFileParser : public FileParser {
public:
    FormationFileParser(SpawnQueue* queue, float yOffset, float xOffset,
                        const std::string& fileName = "a formation file");

    void handleSection(const std::vector<std::string>& tokens,
                       std::vector<std::string>::const_iterator begin,
                       std::vector<std::string>::const_iterator end) override;

    // The placement of one section; an empty name when the section names no type. A
    // coordinate beyond NumberReader::LargestCoordinate is refused.
    SpawnInfo place(std::vector<std::string>::const_iterator begin,
                    std::vector<std::string>::const_iterator end) const;

private:
    // The value after the key token, as a coordinate.
    float coordinate(std::vector<std::string>::const_iterator key) const;

    SpawnQueue* m_queue;
    float m_yOffset;
    float m_xOffset;
    std::string m_fileName;
};
