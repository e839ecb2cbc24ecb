/*
 * Holds one tile map layer and draws the part of it that the scroll has reached. The constructor
 * loads the tile sheet and, on request, a table of wall codes; addRow then appends map rows and,
 * if a table was read, registers a collision tile for each new cell. Rows are stored from the top
 * of the level down, so the end of the list is what shows at scroll 0.
 */
#include "game/level/Layer.h"

#include <sstream>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/PolygonContactGroup.h"
#include "engine/world/TileGrid.h"
#include "platform/DataPath.h"

namespace {

// The window drawn: the screen's rows and the one partly scrolled in.
const int kWindowTiles = (TileGrid::ScreenRows + 1) * TileGrid::Columns;

// Appends the whitespace-separated integers of text up to its end or its first non-integer.
void readIntegers(const std::string& text, std::vector<int>& out)
{
    std::istringstream in(text);
    int value = 0;
    while (in >> value) {
        out.push_back(value);
    }
}

}

Layer::Layer(const std::string& sheetName, bool collision)
    : m_sheet(new orv::Sprite("tilemaps/" + sheetName)),
      m_tileSize(TileGrid::TileSize),
      m_columns(static_cast<unsigned>(m_sheet->getWidth()) / static_cast<unsigned>(m_tileSize)),
      m_sheetRows(static_cast<unsigned>(m_sheet->getHeight()) / static_cast<unsigned>(m_tileSize)),
      m_tileCount(m_columns * m_sheetRows),
      m_hasCollision(false)
{
    if (collision) {
        // A destructor does not run for an object whose constructor throws, so the sheet must be
        // freed here before the exception travels on.
        try {
            readCollisionTable(sheetName);
        } catch (...) {
            delete m_sheet;
            throw;
        }
    }
}

Layer::~Layer()
{
    delete m_sheet;
}

void Layer::readCollisionTable(const std::string& sheetName)
{
    const std::string path = "data/" + sheetName + ".cmp";
    std::vector<unsigned char> data;
    // Without a readable table m_hasCollision stays false, and addRow registers no collision
    // tiles.
    if (!platform::DataPath::readAll(path, data)) {
        return;
    }
    // Slot 0 belongs to the blank tile, so the file's first number becomes the code of tile 1.
    m_collisionTable.assign(1, 0);
    readIntegers(std::string(data.begin(), data.end()), m_collisionTable);
    // Refused here rather than when play first reaches a tile with the code.
    for (std::size_t t = 1; t < m_collisionTable.size(); ++t) {
        if (!PolygonContactGroup::isShape(m_collisionTable[t])) {
            throw "Layer::readCollisionTable>> Invalid wall code " + std::to_string(m_collisionTable[t])
                + " for tile " + std::to_string(t) + " in " + path;
        }
    }
    m_hasCollision = true;
}

int Layer::wallCode(int t) const
{
    // Tiles that the table does not cover get code 0, the same as the blank tile.
    if (t < 0 || static_cast<std::size_t>(t) >= m_collisionTable.size()) {
        return 0;
    }
    return m_collisionTable[static_cast<std::size_t>(t)];
}

void Layer::addRow(const std::string& row)
{
    // The old end is kept so that only the cells of this row are registered. Cells with code 0 are
    // passed on too, which gives one collision tile per map cell, in the same order.
    const std::size_t start = m_tiles.size();
    readIntegers(row, m_tiles);
    if (!m_hasCollision) {
        return;
    }
    CollisionManager* collisions = CollisionManager::getInstance();
    for (std::size_t i = start; i < m_tiles.size(); ++i) {
        collisions->addTile(wallCode(m_tiles[i]));
    }
}

void Layer::render(int levelRows, float scroll)
{
    // Whole rows only: a scroll of two and a half tiles gives 2.
    const int scrolledRows = static_cast<int>(scroll / m_tileSize);
    const int count = getTileCount();
    // Counts back from the end of the list: one screen of rows, the rows scrolled, and one more
    // for the row coming in at the top. With 2 rows scrolled, the window starts ScreenRows + 3
    // rows before the end.
    const int first = count - TileGrid::ScreenRows * TileGrid::Columns
        - TileGrid::Columns * scrolledRows - TileGrid::Columns;
    // The screen y of map row 0. At scroll 0 it lies above the screen by the rows that do not fit,
    // which puts the last map row in the lowest screen row; scrolling moves everything down.
    const int top = -(levelRows - TileGrid::ScreenRows) * m_tileSize + static_cast<int>(scroll);
    for (int i = first; i < first + kWindowTiles; ++i) {
        // Near the top of the level the window reaches beyond the first cell, and a short layer
        // may not fill it.
        if (i < 0 || i >= count) {
            continue;
        }
        const float x = static_cast<float>((i % TileGrid::Columns) * m_tileSize);
        const float y = static_cast<float>((i / TileGrid::Columns) * m_tileSize + top);
        drawTile(m_tiles[static_cast<std::size_t>(i)], x, y);
    }
}

void Layer::drawTile(int t, float x, float y)
{
    if (t < 1 || static_cast<unsigned>(t) > m_tileCount) {
        return;
    }
    // Tiles count from 1 and sheet cells from 0: on a sheet of 8 columns, tile 10 is cell 9, in
    // column 1 of row 1.
    const unsigned cell = static_cast<unsigned>(t) - 1;
    const int srcX = static_cast<int>(cell % m_columns) * m_tileSize;
    const int srcY = static_cast<int>(cell / m_columns) * m_tileSize;
    m_sheet->render(srcX, srcY, m_tileSize, m_tileSize, x, y);
}

int Layer::getTileCount() const
{
    return static_cast<int>(m_tiles.size());
}

const std::vector<int>& Layer::getTiles() const
{
    return m_tiles;
}

const std::vector<int>& Layer::getCollisionTable() const
{
    return m_collisionTable;
}

bool Layer::hasCollision() const
{
    return m_hasCollision;
}

unsigned Layer::getColumns() const
{
    return m_columns;
}

unsigned Layer::getSheetRows() const
{
    return m_sheetRows;
}
