#pragma once

#include "tools/art/Draw.h"

// The one palette every picture draws from: cool dark ground, silver and cyan for the player,
// warm and saturated colours for everything hostile.
namespace art::palette
{

inline const Rgba outline = hex(0x111826);
inline const Rgba hullLight = hex(0xeef2f8);
inline const Rgba hullDark = hex(0x6d7890);
inline const Rgba accent = hex(0x45e0ff);
inline const Rgba accentDeep = hex(0x1268c8);
inline const Rgba warm = hex(0xffa040);
inline const Rgba hot = hex(0xff5a2a);
inline const Rgba skyTop = hex(0x070a18);
inline const Rgba skyBottom = hex(0x1c1640);
inline const Rgba groundDark = hex(0x161d29);
inline const Rgba groundMid = hex(0x222c3b);
inline const Rgba groundLight = hex(0x2e3a4c);
inline const Rgba crystal = hex(0x5c8fd0);
inline const Rgba crystalLight = hex(0xcfe6ff);
inline const Rgba crystalDark = hex(0x243f78);
inline const Rgba sponge = hex(0x6a1e30);
inline const Rgba spongeDark = hex(0x3a0c18);
inline const Rgba text = hex(0xf4f8ff);
inline const Rgba textDim = hex(0x9fb0cc);

}
