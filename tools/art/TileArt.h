#pragma once

#include <string>

namespace art
{

// The ground sheet "tilemaps/ground.png" and the wall sheet "tilemaps/walls.png".
void writeTileArt(const std::string& dataDir);

}
