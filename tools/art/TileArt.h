#pragma once

#include <string>

namespace art
{

// The ground sheet "tilemaps/ground.png" (16 seamless cells) and the wall sheet "tilemaps/walls.png":
// row 0 the reflecting shapes 1 to 5, row 1 the absorbing shapes 6 to 10.
void writeTileArt(const std::string& dataDir);

}
