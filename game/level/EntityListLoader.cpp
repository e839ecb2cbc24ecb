#include "game/level/EntityListLoader.h"

#include <cstdlib>

#include "engine/files/FileParser.h"
#include "game/level/FormationFileParser.h"
#include "game/level/SpawnQueue.h"
#include "platform/DataPath.h"

namespace {

const std::size_t kRecordTokens = 4;

// The scroll at which a record is due: its height above the level's bottom edge less a screen.
float triggerValue(const std::string& row, const std::string& offset)
{
    const long rows = std::strtol(row.c_str(), nullptr, 0);
    const float height = static_cast<float>(static_cast<double>(rows) * 64.0);
    return height + static_cast<float>(std::strtod(offset.c_str(), nullptr)) - 768.0f;
}

}

std::vector<SpawnInfo> EntityListLoader::readRecords()
{
    std::vector<unsigned char> data;
    std::vector<SpawnInfo> records;
    if (!platform::DataPath::readAll("Data\\entities.txt", data)) {
        return records;
    }
    const std::vector<std::string> tokens = FileParser::readTokens(data);
    for (std::size_t i = 0; i + kRecordTokens <= tokens.size(); i += kRecordTokens) {
        const float x = static_cast<float>(std::strtod(tokens[i + 3].c_str(), nullptr));
        records.emplace_back(tokens[i], x, triggerValue(tokens[i + 1], tokens[i + 2]));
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
    FormationFileParser parser(queue, y, x);
    parser.parse("Data\\" + type.substr(1));
}

void EntityListLoader::addEntity(const std::string& type, float y, float x, SpawnQueue* queue)
{
    queue->add(type, y, x);
}
