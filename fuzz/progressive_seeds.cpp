// Writes progressive JPEG seeds for fuzz_picture: two shipped pictures scaled down and re-encoded
// with libjpeg's own progression and with a longer script of successive approximation, once
// arithmetic-coded.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

#include <png.h>

#include "tests/platform/ImageFiles.h"

namespace {

// Decodes a PNG file into tightly packed RGBA rows through libpng's simplified interface; throws
// when the file cannot be opened or decoded.
platform::Pixels readPng(const std::string& path)
{
    png_image image;
    // The interface expects a zeroed structure with its version set before the first call.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        throw std::runtime_error("cannot read " + path);
    }
    // Chosen between the two calls: the header has been read, and both the buffer size below and
    // the conversion in png_image_finish_read follow from this format, four bytes to a pixel.
    image.format = PNG_FORMAT_RGBA;
    platform::Pixels pixels;
    pixels.width = static_cast<int>(image.width);
    pixels.height = static_cast<int>(image.height);
    pixels.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot decode " + path);
    }
    return pixels;
}

// Each pixel of the result takes the source pixel its centre falls on.
platform::Pixels scaled(const platform::Pixels& source, int width, int height)
{
    platform::Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    for (int y = 0; y < height; ++y) {
        // Centres are counted in half pixels to stay in integers. From 800 to 200 columns, column
        // 0 takes 1 * 800 / 400 = 2 and column 199 takes 399 * 800 / 400 = 798. The odd factor
        // stays below twice the target size, so the index stays inside the source; the target
        // sizes must be above 0.
        const int sy = (2 * y + 1) * source.height / (2 * height);
        for (int x = 0; x < width; ++x) {
            const int sx = (2 * x + 1) * source.width / (2 * width);
            const std::uint8_t* p = source.rgba.data() + (static_cast<std::size_t>(sy) * source.width + sx) * 4;
            pixels.rgba.insert(pixels.rgba.end(), p, p + 4);
        }
    }
    return pixels;
}

// Throws on failure, so main stops at the first seed that cannot be written; those before it stay
// on disk.
void writeSeed(const std::string& path, const std::vector<unsigned char>& jpeg)
{
    if (!imagefiles::writeFile(path, jpeg)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}

int main(int argc, char** argv)
{
    // Wrong usage returns 2, a failure while reading or writing 1.
    if (argc != 3) {
        std::cerr << "usage: progressive_seeds <game Data folder> <seed folder>\n";
        return 2;
    }
    try {
        const std::string data = argv[1];
        const std::string seeds = std::string(argv[2]) + "/";
        const platform::Pixels splash = scaled(readPng(data + "/splash.png"), 200, 150);
        const platform::Pixels ship = scaled(readPng(data + "/ship.png"), 64, 64);
        // The first flag is set only for the seeds encoded without a script argument, the second
        // only for the arithmetic-coded one.
        const imagefiles::JpegStyle ownProgression{true, false, false};
        const imagefiles::JpegStyle scripted{false, false, false};
        const imagefiles::JpegStyle scriptedArithmetic{false, true, false};
        writeSeed(seeds + "splash-200x150-progressive.jpg", imagefiles::encodeJpeg(splash, ownProgression));
        writeSeed(seeds + "splash-200x150-bit-planes.jpg",
                  imagefiles::encodeJpeg(splash, scripted, imagefiles::fourBitPlaneScript()));
        writeSeed(seeds + "ship-64x64-progressive.jpg", imagefiles::encodeJpeg(ship, ownProgression));
        writeSeed(seeds + "ship-64x64-bit-planes-arithmetic.jpg",
                  imagefiles::encodeJpeg(ship, scriptedArithmetic, imagefiles::fourBitPlaneScript()));
    } catch (const std::exception& failure) {
        std::cerr << "progressive_seeds: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
