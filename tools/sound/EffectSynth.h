#pragma once

#include "tools/sound/Wave.h"

// The game's sound effects, mono at 44.1 kHz, each mastered to its own peak level.
class EffectSynth
{
public:
    static constexpr int Rate = 44100;

    static Wave fire();
    // variant 0..3: four pitches of a metallic ricochet
    static Wave wallHit(int variant);
    static Wave absorb();
    static Wave cannons();
    // variant 0..3: four wet splats
    static Wave splatt(int variant);
    // A seamless loop of a megaphone siren.
    static Wave scream();
    // A rising arpeggio of `notes` bell tones (3: triangle ... 6: hexagon).
    static Wave shapeChime(int notes);
};
