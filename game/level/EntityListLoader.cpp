#include "game/level/EntityListLoader.h"

#include <string>

#include "engine/files/FileParser.h"
#include "engine/files/NumberReader.h"
#include "engine/render/Screen.h"
#include "engine/world/TileGrid.h"
#include "game/level/FormationFileParser.h"
#include "game/level/SpawnQueue.h"
#include "platform/DataPath.h"

namespace {

const std::size_t kRecordTokens = 4;
const char* const kFileName = "Data\\entities.txt";

// A coordinate of the record at index (from 0).
float coordinate(const std::string& text, const char* field, std::size_t index)
{
    const std::string what = std::string("the ") + field + " of record " + std::to_string(index + 1);
    return static_cast<float>(NumberReader::coordinate(text, what, kFileName));
}

// Whether a formation name stays inside the data folder: it is not absolute and no part of it,
// between either kind of slash, is "..".
bool staysInDataFolder(const std::string& name)
{
    if (!name.empty() && (name[0] == '/' || name[0] == '\\')) {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) {
            end = name.size();
        }
        if (name.compare(start, end - start, "..") == 0) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// The scroll at which a record is due: its height above the level's bottom edge less a screen.
float triggerValue(const std::string& row, float offset)
{
    const long rows = NumberReader::integer(row);
    const float height = static_cast<float>(static_cast<double>(rows) * TileGrid::TileSize);
    return height + offset - static_cast<float>(Screen::Height);
}

}

std::vector<SpawnInfo> EntityListLoader::readRecords()
{
    std::vector<unsigned char> data;
    std::vector<SpawnInfo> records;
    if (!platform::DataPath::readAll(kFileName, data)) {
        return records;
    }
    const std::vector<std::string> tokens = FileParser::readTokens(data);
    for (std::size_t i = 0; i + kRecordTokens <= tokens.size(); i += kRecordTokens) {
        const std::size_t record = i / kRecordTokens;
        const float offset = coordinate(tokens[i + 2], "offset", record);
        const float x = coordinate(tokens[i + 3], "x", record);
        records.emplace_back(tokens[i], x, triggerValue(tokens[i + 1], offset));
    }
    return records;
}

void EntityListLoader::load(const std::string&, SpawnQueue* queue)
{
    for (const SpawnInfo& record : readRecords()) {
        if (record.getName()[0] == 'f') {
            loadFormation(record.getName(), record.getY(), record.getX(), queue);
        } else {
            addEntity(record.getName(), record.getY(), record.getX(), queue);
        }
    }
}

void EntityListLoader::loadFormation(const std::string& type, float y, float x, SpawnQueue* queue)
{
    const std::string name = type.substr(1);
    // A name that leads out of the data folder is a formation file that cannot be opened.
    if (!staysInDataFolder(name)) {
        return;
    }
    const std::string fileName = "Data\\" + name;
    FormationFileParser parser(queue, y, x, fileName);
    parser.parse(fileName);
}

void EntityListLoader::addEntity(const std::string& type, float y, float x, SpawnQueue* queue)
{
    queue->add(type, y, x);
}
