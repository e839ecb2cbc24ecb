#pragma once

#include <string>

namespace art
{

// Splash, menu background and items, get-ready, game-over and credits pictures.
void writeScreenArt(const std::string& dataDir);

}
