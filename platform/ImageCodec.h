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

// PNG and JPEG decoding (told apart by their signatures, not by name) and PNG writing.
class ImageCodec {
public:
    static bool decode(const std::vector<unsigned char>& bytes, Pixels& out);
    static bool writePng(const std::string& path, const Pixels& pixels);
};

}
