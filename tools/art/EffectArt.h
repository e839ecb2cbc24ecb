#pragma once

#include <string>

namespace art
{

// The nine explosions, the hit flash and the triangle shot.
void writeEffectArt(const std::string& dataDir);

}
