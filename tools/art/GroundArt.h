#pragma once

#include <string>

namespace art
{

// The ground sheet "tilemaps/ground.png", laid out as tools/art/GroundSheet.h describes.
void writeGroundArt(const std::string& dataDir);

}
