#pragma once

#include <cairo.h>

#include <string>

namespace art
{

// The player's ship, 55 x 55, nose up; bank -1 leans left, 0 level, 1 right; phase 0..3 animates the engines.
void drawShip(cairo_t* cr, double bank, int phase);
// The twin cannon, 71 x 17; its centre line is the ship's centre when drawn at the ship's (x - 9, y + 20).
void drawCannon(cairo_t* cr, bool sideways, double bank);
// A chain link of the given size; variant 0 or 1.
void drawChainLink(cairo_t* cr, double size, int variant);
// The trailer, 140 x 50, nozzles at (10, 50) and (127, 50).
void drawTrailer(cairo_t* cr);

// Writes the ship sheet, cannon, chain links, trailer and particles under dataDir.
void writeShipArt(const std::string& dataDir);

}
