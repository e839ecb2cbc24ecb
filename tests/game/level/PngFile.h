/*
 * Writes a test picture through libpng and returns false when the file cannot be opened or libpng
 * reports an error.
 */
#pragma once

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

// Writes an opaque grey RGBA picture of the given size as a PNG file.
inline bool writePng(const std::string& path, unsigned width, unsigned height)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // An error in a later libpng call jumps back here, so cleanup for all of them sits in this
    // branch.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Four bytes per pixel; this one buffer serves every row.
    std::vector<png_byte> row(width * 4, 0x80);
    for (unsigned y = 0; y < height; ++y) {
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return true;
}
