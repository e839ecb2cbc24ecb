#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Texture;
}

// One image file under "Data\" on the renderer's device, at the file's own size.
class Image {
public:
    Image();
    // Loads "Data\" + name; throws the std::string "Unable to load image " + name on failure.
    explicit Image(const std::string& name);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    void load(const std::string& name);
    platform::Texture* getTexture() const;

    // Pixel size of the image file; sprites and animations cut their rectangles from it.
    std::uint32_t m_width;
    std::uint32_t m_height;

private:
    platform::Texture* m_texture;
};
