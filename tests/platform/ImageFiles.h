#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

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

inline bool writeJpeg(const std::string& path, int width, int height, std::uint8_t red, std::uint8_t green,
                      std::uint8_t blue)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row;
    for (int x = 0; x < width; ++x) {
        row.insert(row.end(), {red, green, blue});
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
    return true;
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
