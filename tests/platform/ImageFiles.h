#pragma once

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "platform/ImageCodec.h"

// Small image files made by the tests themselves.
namespace imagefiles {

// width x height pixels of one colour (0xAARRGGBB).
inline platform::Pixels solid(int width, int height, std::uint32_t argb)
{
    platform::Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    for (int i = 0; i < width * height; ++i) {
        pixels.rgba.push_back(static_cast<std::uint8_t>(argb >> 16));
        pixels.rgba.push_back(static_cast<std::uint8_t>(argb >> 8));
        pixels.rgba.push_back(static_cast<std::uint8_t>(argb));
        pixels.rgba.push_back(static_cast<std::uint8_t>(argb >> 24));
    }
    return pixels;
}

inline void setPixel(platform::Pixels& pixels, int x, int y, std::uint32_t argb)
{
    std::uint8_t* p = pixels.rgba.data() + (static_cast<std::size_t>(y) * pixels.width + x) * 4;
    p[0] = static_cast<std::uint8_t>(argb >> 16);
    p[1] = static_cast<std::uint8_t>(argb >> 8);
    p[2] = static_cast<std::uint8_t>(argb);
    p[3] = static_cast<std::uint8_t>(argb >> 24);
}

// How a test JPEG is coded.
struct JpegStyle {
    bool progressive = false;
    bool arithmetic = false;
    // Every pixel a different shade, so the entropy-coded data is long; otherwise one colour.
    bool noisy = false;
};

// One scan of a progression: the components (0 is luma), the band of coefficients and the bit
// positions the scan refines from and sends down to.
inline jpeg_scan_info jpegScan(const std::vector<int>& components, int first, int last, int high, int low)
{
    jpeg_scan_info scan{};
    scan.comps_in_scan = static_cast<int>(components.size());
    for (std::size_t i = 0; i < components.size(); ++i) {
        scan.component_index[i] = components[i];
    }
    scan.Ss = first;
    scan.Se = last;
    scan.Ah = high;
    scan.Al = low;
    return scan;
}

// A colour progression of `count` scans: the DC of all three components, then luma's coefficients
// one scan each.
inline std::vector<jpeg_scan_info> scansOneCoefficientEach(int count)
{
    std::vector<jpeg_scan_info> script{jpegScan({0, 1, 2}, 0, 0, 0, 0)};
    for (int k = 1; k < count; ++k) {
        script.push_back(jpegScan({0}, k, k, 0, 0));
    }
    return script;
}

// The band sent in `planes` bit planes: a first scan down to bit planes - 1, then one refinement
// for each bit below.
inline void addBitPlanes(std::vector<jpeg_scan_info>& script, const std::vector<int>& components, int first,
                         int last, int planes)
{
    script.push_back(jpegScan(components, first, last, 0, planes - 1));
    for (int bit = planes - 2; bit >= 0; --bit) {
        script.push_back(jpegScan(components, first, last, bit + 1, bit));
    }
}

// A thorough successive approximation of 20 scans: every band of every component in four bit
// planes, luma's AC in two bands.
inline std::vector<jpeg_scan_info> fourBitPlaneScript()
{
    std::vector<jpeg_scan_info> script;
    addBitPlanes(script, {0, 1, 2}, 0, 0, 4);
    addBitPlanes(script, {0}, 1, 5, 4);
    addBitPlanes(script, {0}, 6, 63, 4);
    addBitPlanes(script, {1}, 1, 63, 4);
    addBitPlanes(script, {2}, 1, 63, 4);
    return script;
}

// The pixels' colours (alpha left out) as a JPEG; progressive in the scans of the script when one
// is given.
inline std::vector<unsigned char> encodeJpeg(const platform::Pixels& pixels, JpegStyle style = JpegStyle(),
                                             const std::vector<jpeg_scan_info>& script = {})
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(pixels.width);
    info.image_height = static_cast<JDIMENSION>(pixels.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (style.progressive) {
        jpeg_simple_progression(&info);
    }
    if (!script.empty()) {
        info.scan_info = script.data();
        info.num_scans = static_cast<int>(script.size());
    }
    info.arith_code = style.arithmetic ? TRUE : FALSE;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row;
    while (info.next_scanline < info.image_height) {
        row.clear();
        const std::uint8_t* p = pixels.rgba.data() + static_cast<std::size_t>(info.next_scanline) * pixels.width * 4;
        for (int x = 0; x < pixels.width; ++x, p += 4) {
            row.insert(row.end(), p, p + 3);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<unsigned char> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// A JPEG of width x height pixels of one colour (or noise), as bytes.
inline std::vector<unsigned char> encodeJpeg(int width, int height, std::uint8_t red, std::uint8_t green,
                                             std::uint8_t blue, JpegStyle style = JpegStyle(),
                                             const std::vector<jpeg_scan_info>& script = {})
{
    platform::Pixels pixels = solid(width, height, 0xFF000000u | std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | blue);
    for (int y = 0; style.noisy && y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t shade = static_cast<std::uint8_t>((x * 7919 + y * 104729) >> 3);
            setPixel(pixels, x, y,
                     0xFF000000u | std::uint32_t(shade) << 16 | std::uint32_t(std::uint8_t(shade * 3)) << 8
                         | std::uint8_t(~shade));
        }
    }
    return encodeJpeg(pixels, style, script);
}

inline bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

inline bool writeJpeg(const std::string& path, int width, int height, std::uint8_t red, std::uint8_t green,
                      std::uint8_t blue)
{
    return writeFile(path, encodeJpeg(width, height, red, green, blue));
}

// A PNG as its header describes it: samples listed pixel after pixel, row after row, at the
// bit depth (big-endian for 16 bits, packed from the high bit below 8).
struct PngSpec {
    int width = 1;
    int height = 1;
    int bitDepth = 8;
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    bool interlaced = false;
    std::vector<unsigned> samples;
    std::vector<png_color> palette;
    // tRNS: alpha of the first palette entries, or the one transparent grey level or colour.
    std::vector<png_byte> paletteAlpha;
    std::vector<png_uint_16> transparent;
};

inline int pngChannels(int colourType)
{
    switch (colourType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB:
        return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4;
    default:
        return 1;
    }
}

inline std::vector<unsigned char> packPngRow(const PngSpec& spec, int y)
{
    const int perRow = spec.width * pngChannels(spec.colourType);
    std::vector<unsigned char> row((perRow * spec.bitDepth + 7) / 8, 0);
    for (int i = 0; i < perRow; ++i) {
        const unsigned sample = spec.samples[static_cast<std::size_t>(y * perRow + i)];
        if (spec.bitDepth == 16) {
            row[static_cast<std::size_t>(2 * i)] = static_cast<unsigned char>(sample >> 8);
            row[static_cast<std::size_t>(2 * i + 1)] = static_cast<unsigned char>(sample);
        } else {
            const int bit = i * spec.bitDepth;
            row[static_cast<std::size_t>(bit / 8)] |= static_cast<unsigned char>(sample << (8 - spec.bitDepth - bit % 8));
        }
    }
    return row;
}

inline void appendPngBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

inline void flushPngBytes(png_structp)
{
}

inline std::vector<unsigned char> encodePng(const PngSpec& spec)
{
    std::vector<unsigned char> bytes;
    std::vector<std::vector<unsigned char>> rows;
    std::vector<png_bytep> pointers;
    for (int y = 0; y < spec.height; ++y) {
        rows.push_back(packPngRow(spec, y));
    }
    for (auto& row : rows) {
        pointers.push_back(row.data());
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &bytes, appendPngBytes, flushPngBytes);
    png_set_IHDR(png, info, static_cast<png_uint_32>(spec.width), static_cast<png_uint_32>(spec.height), spec.bitDepth,
                 spec.colourType, spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!spec.palette.empty()) {
        png_set_PLTE(png, info, spec.palette.data(), static_cast<int>(spec.palette.size()));
    }
    if (!spec.paletteAlpha.empty()) {
        png_set_tRNS(png, info, spec.paletteAlpha.data(), static_cast<int>(spec.paletteAlpha.size()), nullptr);
    } else if (!spec.transparent.empty()) {
        png_color_16 colour{};
        colour.gray = spec.transparent[0];
        if (spec.transparent.size() == 3) {
            colour.red = spec.transparent[0];
            colour.green = spec.transparent[1];
            colour.blue = spec.transparent[2];
        }
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    png_write_info(png, info);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// A PNG whose header declares width x height over the image data of a single pixel.
inline std::vector<unsigned char> pngDeclaring(int width, int height)
{
    PngSpec spec;
    spec.samples.assign(4, 0);
    std::vector<unsigned char> png = encodePng(spec);
    for (int i = 0; i < 4; ++i) {
        png[16 + static_cast<std::size_t>(i)] = static_cast<unsigned char>(unsigned(width) >> (24 - 8 * i));
        png[20 + static_cast<std::size_t>(i)] = static_cast<unsigned char>(unsigned(height) >> (24 - 8 * i));
    }
    // The header's checksum covers the new size.
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17));
    for (int i = 0; i < 4; ++i) {
        png[29 + static_cast<std::size_t>(i)] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    }
    return png;
}

// Sets the size that a JPEG's frame header declares.
inline std::vector<unsigned char> jpegDeclaring(std::vector<unsigned char> jpeg, int width, int height)
{
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2 || jpeg[i + 1] == 0xC9)) {
            jpeg[i + 5] = static_cast<unsigned char>(height >> 8);
            jpeg[i + 6] = static_cast<unsigned char>(height);
            jpeg[i + 7] = static_cast<unsigned char>(width >> 8);
            jpeg[i + 8] = static_cast<unsigned char>(width);
            break;
        }
    }
    return jpeg;
}

inline std::vector<unsigned char> readFile(const std::string& path)
{
    std::vector<unsigned char> bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        int c;
        while ((c = std::fgetc(file)) != EOF) {
            bytes.push_back(static_cast<unsigned char>(c));
        }
        std::fclose(file);
    }
    return bytes;
}

// A fresh folder under the system's temporary folder.
inline std::string tempFolder()
{
    char pattern[] = "/tmp/quenbrak-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made != nullptr ? made : "";
}

}
