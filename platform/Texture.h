#pragma once

#include <string>

struct SDL_Texture;

namespace platform {

class GraphicsDevice;
struct Pixels;

struct ImageInfo {
    int width = 0;
    int height = 0;
};

// An image on a graphics device at its own size, with its alpha channel, sampled smoothly.
// A device released first leaves its textures empty rather than dangling.
class Texture {
public:
    // Loads the PNG or JPEG file at a data path (see DataPath); null when it is missing, not an
    // image or larger than the device's textures. info, when given, receives the file's size.
    static Texture* createFromFile(GraphicsDevice* device, const std::string& path, ImageInfo* info);
    static Texture* createFromPixels(GraphicsDevice* device, const Pixels& pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int getWidth() const;
    int getHeight() const;
    SDL_Texture* getSdlTexture() const;
    GraphicsDevice* getDevice() const;
    void onDeviceGone();

private:
    Texture(GraphicsDevice* device, SDL_Texture* texture, int width, int height);

    GraphicsDevice* m_device;
    SDL_Texture* m_texture;
    int m_width;
    int m_height;
};

}
