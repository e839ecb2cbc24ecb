#pragma once

#include <string>

namespace art
{

// The gauge's hood, bar and lamps, and the four screen borders.
void writeHudArt(const std::string& dataDir);

}
