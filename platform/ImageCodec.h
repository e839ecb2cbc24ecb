#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Pixels as bytes R, G, B, A, row after row from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at (x, y) as 0xAARRGGBB.
    std::uint32_t argbAt(int x, int y) const;
};

// The largest picture a decoder accepts, in pixels.
struct ImageLimit {
    // Where nothing smaller is asked for, as where a renderer names no limit of its own.
    static constexpr int kDefaultSide = 16384;

    int width = kDefaultSide;
    int height = kDefaultSide;
};

// PNG and JPEG decoding (told apart by their signatures, not by name) and PNG writing.
class ImageCodec {
public:
    // False for anything but a whole PNG or JPEG within the limit. A header alone never sizes more
    // than the file's data can fill: pictures beyond the limit, or larger than their data could
    // describe, are refused before any pixel buffer is sized, and a file whose data ends before
    // its rows do fails where it ends. A JPEG's scans may cost only a fixed number of passes over
    // its blocks.
    static bool decode(const std::vector<unsigned char>& bytes, Pixels& out, const ImageLimit& limit = ImageLimit());
    static bool writePng(const std::string& path, const Pixels& pixels);
};

}
