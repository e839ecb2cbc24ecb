#include "platform/PngDecoder.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include <png.h>

#include "platform/ImageCodec.h"

namespace platform {
namespace {

// Deflate turns one byte into at most 1032, so no stream can yield more.
constexpr std::uint64_t kMaxDeflateRatio = 1032;
// Room for the zlib header and checksum of the smallest stream.
constexpr std::uint64_t kZlibOverhead = 16;
constexpr std::size_t kSignatureSize = 8;
constexpr std::size_t kChunkFrame = 12;

struct MemoryReader {
    const unsigned char* data;
    std::size_t size;
    std::size_t at;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    MemoryReader* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > reader->size - reader->at) {
        png_error(png, "file ends early");
    }
    std::memcpy(out, reader->data + reader->at, length);
    reader->at += length;
}

void onPngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp)
{
}

std::uint32_t bigEndian32(const unsigned char* bytes)
{
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

// Bytes of image data in the IDAT chunks that lie whole in the file.
std::uint64_t imageDataBytes(const std::vector<unsigned char>& bytes)
{
    std::uint64_t total = 0;
    std::size_t at = kSignatureSize;
    while (at <= bytes.size() && bytes.size() - at >= kChunkFrame) {
        const std::uint32_t length = bigEndian32(bytes.data() + at);
        if (length > bytes.size() - at - kChunkFrame) {
            break;
        }
        const unsigned char* type = bytes.data() + at + 4;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            total += length;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += kChunkFrame + length;
    }
    return total;
}

// Whether the file's image data can inflate to the samples its header promises.
bool dataCanHoldRows(const std::vector<unsigned char>& bytes, png_structp png, png_infop info)
{
    const std::uint64_t bits = std::uint64_t(png_get_image_width(png, info)) * png_get_image_height(png, info)
        * png_get_channels(png, info) * png_get_bit_depth(png, info);
    return bits / 8 <= (imageDataBytes(bytes) + kZlibOverhead) * kMaxDeflateRatio;
}

// Expands every colour type to 8-bit R, G, B, A.
void requestRgba(png_structp png, png_infop info)
{
    const int type = png_get_color_type(png, info);
    png_set_strip_16(png);
    png_set_packing(png);
    if (type == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) {
        png_set_tRNS_to_alpha(png);
    }
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// Only plain C objects live between setjmp and a possible longjmp; the caller owns the buffers.
bool decodeInto(const std::vector<unsigned char>& bytes, const ImageLimit& limit, png_structp png, png_infop info,
                Pixels& pixels, std::vector<png_bytep>& rows)
{
    png_set_user_limits(png, static_cast<png_uint_32>(limit.width), static_cast<png_uint_32>(limit.height));
    // Ancillary chunks but tRNS are skipped unread: none changes the pixels here, and text chunks
    // would otherwise be inflated and kept, up to 8 MB each from a few kilobytes.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);
    if (!dataCanHoldRows(bytes, png, info)) {
        return false;
    }
    requestRgba(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const std::size_t stride = std::size_t(width) * 4;
    if (png_get_rowbytes(png, info) != stride) {
        return false;
    }
    pixels.rgba.resize(stride * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] = pixels.rgba.data() + stride * y;
    }
    png_read_image(png, rows.data());
    pixels.width = static_cast<int>(width);
    pixels.height = static_cast<int>(height);
    return true;
}

}

bool PngDecoder::decode(const std::vector<unsigned char>& bytes, const ImageLimit& limit, Pixels& out)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, ignorePngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    MemoryReader reader{bytes.data(), bytes.size(), 0};
    png_set_read_fn(png, &reader, readFromMemory);
    Pixels pixels;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    const bool decoded = decodeInto(bytes, limit, png, info, pixels, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (decoded) {
        out = std::move(pixels);
    }
    return decoded;
}

}
