/*
 * Turns each section of a formation file into at most one queue entry. The base class's parse
 * hands sections to handleSection, which lets place read the type and coordinates and queues the
 * result unless its name is empty.
 */
#include "game/level/FormationFileParser.h"

#include "engine/files/NumberReader.h"
#include "game/level/SpawnQueue.h"

FormationFileParser::FormationFileParser(SpawnQueue* queue, float yOffset, float xOffset,
                                         const std::string& fileName)
    : m_queue(queue), m_yOffset(yOffset), m_xOffset(xOffset), m_fileName(fileName)
{
}

void FormationFileParser::handleSection(const std::vector<std::string>&,
                                        std::vector<std::string>::const_iterator begin,
                                        std::vector<std::string>::const_iterator end)
{
    const SpawnInfo info = place(begin, end);
    if (!info.getName().empty()) {
        m_queue->add(info.getName(), info.getY(), info.getX());
    }
}

float FormationFileParser::coordinate(std::vector<std::string>::const_iterator key) const
{
    // key[1] exists because place calls this only for a whole pair.
    return static_cast<float>(NumberReader::coordinate(key[1], "key " + *key, m_fileName));
}

SpawnInfo FormationFileParser::place(std::vector<std::string>::const_iterator begin,
                                     std::vector<std::string>::const_iterator end) const
{
    // The token at begin is stepped over unread, so the range must not be empty; the type follows
    // it, then the pairs.
    auto token = begin + 1;
    if (token >= end) {
        return SpawnInfo(std::string(), 0.0f, 0.0f);
    }
    const std::string type = *token++;
    float x = 0.0f;
    float y = 0.0f;
    // Whole key and value pairs only: a key without its value is left unread.
    for (; end - token >= 2; token += 2) {
        if (*token == "StartX") {
            // StartX 40 in a formation recorded at x 200 gives 240. If a key is repeated, the last
            // one counts.
            x = coordinate(token) + m_xOffset;
        } else if (*token == "StartY") {
            y = coordinate(token) + m_yOffset;
        }
    }
    return SpawnInfo(type, x, y);
}
