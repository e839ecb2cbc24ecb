/*
 * Builds both tile sheets, the ground first and then the walls.
 */
#include "tools/art/TileArt.h"

#include "tools/art/GroundArt.h"
#include "tools/art/WallArt.h"

namespace art
{

void writeTileArt(const std::string& dataDir)
{
    writeGroundArt(dataDir);
    writeWallArt(dataDir);
}

}
