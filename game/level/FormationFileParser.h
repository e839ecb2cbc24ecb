#pragma once

#include <string>
#include <vector>

#include "engine/files/FileParser.h"
#include "game/level/SpawnInfo.h"

class SpawnQueue;

// Reads a formation file: each section places one entity relative to the spawn-list record
// that named the formation.
class FormationFileParser : public FileParser {
public:
    FormationFileParser(SpawnQueue* queue, float yOffset, float xOffset);

    void handleSection(const std::vector<std::string>& tokens,
                       std::vector<std::string>::const_iterator begin,
                       std::vector<std::string>::const_iterator end) override;

    // The placement of one section; an empty name when the section names no type.
    SpawnInfo place(std::vector<std::string>::const_iterator begin,
                    std::vector<std::string>::const_iterator end) const;

private:
    SpawnQueue* m_queue;
    float m_yOffset;
    float m_xOffset;
};
