#pragma once

#include <string>
#include <vector>

#include "game/level/SpawnInfo.h"

class SpawnQueue;

// Reads the spawn list "Data\entities.txt" into a spawn queue.
class EntityListLoader {
public:
    // Adds every record of the spawn list to the queue; the file name is not used.
    void load(const std::string& fileName, SpawnQueue* queue);
    // Adds the entities of the formation file "Data\" + type without its leading "f"; a name
    // that is absolute or has a ".." part adds nothing, as a file that cannot be opened.
    void loadFormation(const std::string& type, float y, float x, SpawnQueue* queue);
    void addEntity(const std::string& type, float y, float x, SpawnQueue* queue);

    // The whole records of the spawn list, in file order, each with its trigger value.
    static std::vector<SpawnInfo> readRecords();
};
