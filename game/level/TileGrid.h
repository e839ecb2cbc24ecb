#pragma once

// The level's grid: square tiles of 64 pixels, 16 to a row, 12 rows to the screen.
class TileGrid {
public:
    static constexpr int TileSize = 64;
    static constexpr int Columns = 16;
    static constexpr int ScreenRows = 12;
};
