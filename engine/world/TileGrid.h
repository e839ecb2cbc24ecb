#pragma once

#include "engine/render/Screen.h"

// The grid of the level and of the wall map: square tiles of 64 pixels, as many to a row and as
// many rows as fill the screen (16 and 12).
class TileGrid {
public:
    static constexpr int TileSize = 64;
    static constexpr int Columns = Screen::Width / TileSize;
    static constexpr int ScreenRows = Screen::Height / TileSize;
};
