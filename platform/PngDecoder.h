#pragma once

#include <vector>

namespace platform {

struct ImageLimit;
struct Pixels;

// PNG of any colour type, bit depth and interlace to 8-bit RGBA: samples as stored (16-bit ones
// keep their high byte; no gamma is applied), transparency from the alpha channel or the tRNS
// chunk, opaque otherwise.
class PngDecoder {
public:
    // False for a file that is not a whole PNG, a picture beyond the limit (refused before any
    // pixel buffer is sized) or one whose image data is too short for its rows.
    static bool decode(const std::vector<unsigned char>& bytes, const ImageLimit& limit, Pixels& out);
};

}
