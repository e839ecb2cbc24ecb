// Draws every picture of the game into the game's Data folder.
#include "tools/art/EffectArt.h"
#include "tools/art/EnemyArt.h"
#include "tools/art/HudArt.h"
#include "tools/art/ScreenArt.h"
#include "tools/art/ShipArt.h"
#include "tools/art/TileArt.h"

#include <exception>
#include <iostream>

// Takes the Data folder as its single argument and runs the writers one after another. An
// exception from one of them skips those after it and ends with exit code 1; a wrong argument
// count gives 2 before anything is drawn.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: quenbrak_art <Data folder>\n";
        return 2;
    }
    try {
        const std::string dataDir = argv[1];
        art::writeScreenArt(dataDir);
        art::writeShipArt(dataDir);
        art::writeTileArt(dataDir);
        art::writeEnemyArt(dataDir);
        art::writeEffectArt(dataDir);
        art::writeHudArt(dataDir);
    } catch (const std::exception& failure) {
        std::cerr << "quenbrak_art: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
