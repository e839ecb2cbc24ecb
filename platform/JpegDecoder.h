#pragma once

#include <vector>

namespace platform {

struct ImageLimit;
struct Pixels;

// JPEG (greyscale or colour, baseline or progressive) to opaque 8-bit RGBA.
class JpegDecoder {
public:
    // False for a file that is not a whole JPEG, a picture beyond the limit or one too short for
    // its rows (both refused before any pixel buffer is sized), one whose data ends before its
    // rows do, or one with more scans, or scans decoding more coefficients, than a few passes
    // over the picture take (refused as the scan past the bound starts).
    static bool decode(const std::vector<unsigned char>& bytes, const ImageLimit& limit, Pixels& out);
};

}
