#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A shipped picture decoded by libpng to 8-bit RGBA.
class PngFile
{
public:
    // Decodes the file; ok() is false (with error()) when it is not a readable PNG.
    explicit PngFile(const std::string& path);

    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    std::uint8_t alpha(int x, int y) const { return m_rgba[(static_cast<std::size_t>(y) * m_width + x) * 4 + 3]; }
    bool opaque() const;

private:
    bool m_ok = false;
    std::string m_error;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_rgba;
};
