/*
 * Turns a level's collision layer into wall flags per 64-pixel tile and tells which walls lie near
 * a vertical path or under a rectangle. load() finds the layer and its code table, the constructor
 * flips the rows and resolves the codes, and both queries walk a range of tiles through isWall().
 */
#include "content/WallMap.h"

#include "content/TextFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace
{
const double kTile = 64.0;

std::string tileName(int row, int column)
{
    return "row " + std::to_string(row) + " column " + std::to_string(column);
}
}

WallMap::WallMap(const std::vector<std::vector<long>>& rows, const std::vector<long>& codes)
{
    // Walked backwards, since the input starts with the top row and m_rows with the bottom one.
    for (auto line = rows.rbegin(); line != rows.rend(); ++line) {
        std::vector<bool> walls;
        for (long tile : *line) {
            // Tile 0 is open without a lookup. With codes {0, 1} tile 1 is open, tile 2 a wall,
            // and tile 3 lies past the table.
            const bool known = tile > 0 && static_cast<std::size_t>(tile) <= codes.size();
            // A number outside the table is reported by the level check; count it as a wall here.
            walls.push_back(tile != 0 && (!known || codes[static_cast<std::size_t>(tile - 1)] != 0));
        }
        m_rows.push_back(walls);
    }
}

WallMap WallMap::load(const LevelFile& level)
{
    for (const LevelFile::Layer& layer : level.layers()) {
        if (!layer.collision) {
            continue;
        }
        const std::optional<std::string> text = TextFile::read(TextFile::dataPath(layer.sheet + ".cmp"));
        if (!text) {
            // A missing table ends the search: a later collision layer is not tried and the map is
            // empty.
            break;
        }
        std::vector<long> codes;
        std::istringstream in(*text);
        std::string token;
        while (in >> token) {
            codes.push_back(std::strtol(token.c_str(), nullptr, 10));
        }
        return WallMap(layer.rows, codes);
    }
    return WallMap({}, {});
}

bool WallMap::isWall(int row, int column) const
{
    // Outside the map is open, so the queries below may pass negative or too large indices.
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size() || column < 0 ||
        static_cast<std::size_t>(column) >= m_rows[static_cast<std::size_t>(row)].size()) {
        return false;
    }
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

std::vector<std::string> WallMap::wallsNearSegment(double x, double low, double high, double radius) const
{
    std::vector<std::string> found;
    const int firstRow = static_cast<int>(std::floor((low - radius) / kTile));
    const int lastRow = static_cast<int>(std::floor((high + radius) / kTile));
    const int firstColumn = static_cast<int>(std::floor((x - radius) / kTile));
    const int lastColumn = static_cast<int>(std::floor((x + radius) / kTile));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!isWall(row, column)) {
                continue;
            }
            const double left = column * kTile;
            const double bottom = row * kTile;
            // Gap between the tile and the path on each axis, 0 where they overlap: x = 50 and
            // left = 64 give dx = 14, so a radius of 14 misses and 15 hits.
            const double dx = std::max({left - x, 0.0, x - (left + kTile)});
            const double dy = std::max({bottom - high, 0.0, low - (bottom + kTile)});
            if (std::hypot(dx, dy) < radius) {
                found.push_back(tileName(row, column));
            }
        }
    }
    return found;
}

std::vector<std::string> WallMap::wallsUnder(double left, double right, double bottom, double top) const
{
    std::vector<std::string> found;
    const int firstRow = static_cast<int>(std::floor(bottom / kTile));
    // Leaves out a tile that only begins at the edge: top = 128 ends at row 1, top = 129 at row 2.
    const int lastRow = static_cast<int>(std::ceil(top / kTile)) - 1;
    const int firstColumn = static_cast<int>(std::floor(left / kTile));
    const int lastColumn = static_cast<int>(std::ceil(right / kTile)) - 1;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (isWall(row, column)) {
                found.push_back(tileName(row, column));
            }
        }
    }
    return found;
}
