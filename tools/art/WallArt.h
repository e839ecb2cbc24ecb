#pragma once

#include <string>

namespace art
{

// The wall sheet "tilemaps/walls.png", laid out as tools/art/WallSheet.h describes.
void writeWallArt(const std::string& dataDir);

}
