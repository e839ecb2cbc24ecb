#pragma once

#include "content/LevelFile.h"

#include <string>
#include <vector>

// The shipped collision layer as wall or open per tile, in level coordinates: x from the
// screen's left edge, height in pixels above the level's bottom edge (row r spans 64r..64r+64).
class WallMap
{
public:
    // The rows of tile numbers, top row of the level first, and the wall code of every tile
    // number (codes[t - 1] for tile t; 0 is open).
    WallMap(const std::vector<std::vector<long>>& rows, const std::vector<long>& codes);
    // The shipped level's collision layer with its wall table; empty when either is missing.
    static WallMap load(const LevelFile& level);

    bool empty() const { return m_rows.empty(); }
    bool isWall(int row, int column) const;
    // The walls touched by a circle of the radius whose centre moves from (x, low) up to (x, high).
    std::vector<std::string> wallsNearSegment(double x, double low, double high, double radius) const;
    // The walls overlapping the rectangle (touching edges do not count).
    std::vector<std::string> wallsUnder(double left, double right, double bottom, double top) const;

private:
    // Wall flags, row 0 at the bottom of the level.
    std::vector<std::vector<bool>> m_rows;
};
