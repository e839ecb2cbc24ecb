/*
 * Builds the tile layers from a level file, scrolls them and tells when the map has run out.
 * load() reads the info block first, because its keys create the layers that the row blocks then
 * fill in the same order, and derives the row count from the fullest layer. update() moves the
 * static scroll, which render() passes to the layers and isAtEnd() turns into whole rows. load()
 * leaves the scroll alone, so whoever starts a level has to zero it, as GetReadyState::enter()
 * does.
 */
#include "game/level/Level.h"

#include <vector>

#include "engine/files/NumberReader.h"
#include "engine/world/TileGrid.h"
#include "game/level/Layer.h"
#include "game/level/TextLines.h"
#include "platform/DataPath.h"

float Level::m_scrollSpeed = 0.0f;
float Level::m_scroll = 0.0f;

namespace {

// The pieces of a line split at every single blank: two blanks in a row give an empty piece.
std::vector<std::string> splitAtBlanks(const std::string& line)
{
    // Starts with one empty piece, so pieces[0] exists even for an empty line.
    std::vector<std::string> pieces(1);
    for (char c : line) {
        if (c == ' ') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

// Hands the rows of one block to the layer; false when the data ended inside the block.
bool readBlock(TextLines& lines, Layer& layer)
{
    std::string line;
    while (lines.next(line)) {
        // Markers are tested before the line break, so an :End at the very end of the data still
        // completes the block, while a last row without a break is left out.
        if (line == ":Layer" || line == ":End") {
            return true;
        }
        if (!lines.lastEnded()) {
            return false;
        }
        if (!line.empty()) {
            layer.addRow(line);
        }
    }
    return false;
}

}

Level::Level() : m_rows(0), m_maxTiles(0)
{
}

Level::~Level()
{
    for (Layer* layer : m_layers) {
        delete layer;
    }
}

void Level::load(const std::string& path)
{
    std::vector<unsigned char> data;
    if (!platform::DataPath::readAll(path, data)) {
        throw "Level::load>> Unable to open level file " + path;
    }
    TextLines lines(data);
    std::string line;
    bool atLayer = lines.next(line) && line == ":Layer";
    if (!atLayer && line == ":Levelinfo") {
        bool collisionMade = false;
        while (lines.next(line)) {
            if (line == ":Layer") {
                atLayer = true;
                break;
            }
            readInfo(line, collisionMade, path);
        }
    }
    if (atLayer) {
        // The first block goes to the first layer created, and so on; blocks beyond the last layer
        // are not read.
        for (Layer* layer : m_layers) {
            if (!readBlock(lines, *layer)) {
                break;
            }
        }
    }
    m_maxTiles = 0;
    for (const Layer* layer : m_layers) {
        if (layer->getTileCount() > m_maxTiles) {
            m_maxTiles = layer->getTileCount();
        }
    }
    // Rounds up, so a partly filled row counts: 33 tiles at 16 columns give 2 + 1 = 3 rows.
    m_rows = m_maxTiles / TileGrid::Columns + (m_maxTiles % TileGrid::Columns != 0 ? 1 : 0);
    // Without rows the level would be at its end at once and pass for won.
    if (m_rows == 0) {
        throw "Level::load>> No rows in level file " + path;
    }
}

void Level::readInfo(const std::string& line, bool& collisionMade, const std::string& path)
{
    const std::vector<std::string> pieces = splitAtBlanks(line);
    const std::string& key = pieces[0];
    const std::string value = pieces.size() > 1 ? pieces[1] : std::string();
    if (key == "CreateBackgroundLayer") {
        m_layers.push_back(new Layer(value, false));
    } else if (key == "CreateCollisionLayer") {
        // Just the first collision layer is made with collision on; later ones become plain
        // layers.
        m_layers.push_back(new Layer(value, !collisionMade));
        collisionMade = true;
    } else if (key == "MapScrollingSpeed") {
        m_scrollSpeed = static_cast<float>(NumberReader::bounded(
            value, 0.0, NumberReader::LargestCoordinate, "key " + key, path));
    }
}

void Level::update(float dt)
{
    if (!isAtEnd()) {
        m_scroll += dt * m_scrollSpeed;
    }
}

bool Level::isAtEnd() const
{
    // Signed, so that a level shorter than the screen is at its end at once.
    const long long scrolledRows = static_cast<long long>(m_scroll / TileGrid::TileSize);
    // With 3200 tiles, 185 scrolled rows leave 3200 - 192 - 2960 - 16 = 32, not yet the end; 186
    // rows leave 16, which is below 32 and stops the scroll.
    const long long first = static_cast<long long>(m_maxTiles)
        - TileGrid::ScreenRows * TileGrid::Columns - TileGrid::Columns * scrolledRows
        - TileGrid::Columns;
    return first < 2 * TileGrid::Columns;
}

void Level::render()
{
    for (Layer* layer : m_layers) {
        layer->render(m_rows, m_scroll);
    }
}

float Level::getScroll()
{
    return m_scroll;
}

const std::list<Layer*>& Level::getLayers() const
{
    return m_layers;
}

int Level::getRows() const
{
    return m_rows;
}

int Level::getMaxTiles() const
{
    return m_maxTiles;
}
