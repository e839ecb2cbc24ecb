#pragma once

#include <SDL.h>

namespace platform {

class DecodeBudget;

// Mix_LoadWAV_RW reads WAV, AIFF and VOC files whole in their own format and then converts them
// to the output format in one step, in a buffer whose size it computes in int arithmetic: for
// long files at low rates the size overflows and the converter writes past the buffer. This
// tells beforehand whether that step fits the budget. Every other format is decoded straight to
// the output format in steps, which the budget stops by itself.
class ConversionCheck {
public:
    // Whether the file that starts at the source's position may be handed to Mix_LoadWAV_RW:
    // false for a WAV or AIFF file whose reading and conversion would pass the budget, and for
    // VOC files, whose reader cannot be sized beforehand. The source is left where it was.
    static bool allows(SDL_RWops* source, const SDL_AudioSpec& output, const DecodeBudget& budget);
};

}
