#pragma once

#include <string>

namespace art
{

// Every enemy kind's sheets and hit pictures, sound waves, nuts, the tree, towers, stumps and tower shots.
void writeEnemyArt(const std::string& dataDir);

}
