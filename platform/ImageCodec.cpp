/*
 * Chooses a decoder from a buffer's leading bytes and writes pixels out through libpng's
 * simplified API.
 */
#include "platform/ImageCodec.h"

#include <cstring>

#include <png.h>

#include "platform/JpegDecoder.h"
#include "platform/PngDecoder.h"

namespace platform {
namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr unsigned char kJpegSignature[] = {0xFF, 0xD8, 0xFF};

bool startsWith(const std::vector<unsigned char>& bytes, const unsigned char* signature, std::size_t size)
{
    return bytes.size() >= size && std::memcmp(bytes.data(), signature, size) == 0;
}

}

std::uint32_t Pixels::argbAt(int x, int y) const
{
    // Nothing checks x and y, so the caller keeps them inside the picture. With a width of 10,
    // pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}

bool ImageCodec::decode(const std::vector<unsigned char>& bytes, Pixels& out, const ImageLimit& limit)
{
    // A negative side must stop here: the JPEG decoder compares limits as unsigned numbers, where
    // it would become a huge one.
    if (limit.width <= 0 || limit.height <= 0) {
        return false;
    }
    if (startsWith(bytes, kPngSignature, sizeof(kPngSignature))) {
        return PngDecoder::decode(bytes, limit, out);
    }
    if (startsWith(bytes, kJpegSignature, sizeof(kJpegSignature))) {
        return JpegDecoder::decode(bytes, limit, out);
    }
    return false;
}

bool ImageCodec::writePng(const std::string& path, const Pixels& pixels)
{
    // libpng gets only a pointer and reads width * height * 4 bytes from it, so the buffer must be
    // exactly that long.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.width);
    image.height = static_cast<png_uint_32>(pixels.height);
    image.format = PNG_FORMAT_RGBA;
    // The first 0 keeps the samples as 8-bit; the second, the row stride, means rows packed
    // without gaps.
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.rgba.data(), 0, nullptr) != 0;
}

}
