/*
 * Decodes an image file to RGBA pixels, uploads them to an SDL texture and wraps that in an object
 * owned by the caller. Each object registers with its device and unregisters when deleted. If the
 * device goes first, onDeviceGone clears both pointers, and the destructor then has nothing to
 * release.
 */
#include "platform/Texture.h"

#include <SDL.h>

#include <vector>

#include "platform/DataPath.h"
#include "platform/GraphicsDevice.h"
#include "platform/ImageCodec.h"

namespace platform {

Texture* Texture::createFromFile(GraphicsDevice* device, const std::string& path, ImageInfo* info)
{
    std::vector<unsigned char> bytes;
    Pixels pixels;
    if (device == nullptr || !DataPath::readAll(path, bytes)
        || !ImageCodec::decode(bytes, pixels, device->getTextureLimit())) {
        return nullptr;
    }
    Texture* texture = createFromPixels(device, pixels);
    // info is written only on success, so a failed load leaves the caller's values as they were.
    if (texture != nullptr && info != nullptr) {
        info->width = pixels.width;
        info->height = pixels.height;
    }
    return texture;
}

Texture* Texture::createFromPixels(GraphicsDevice* device, const Pixels& pixels)
{
    if (device == nullptr || pixels.width <= 0 || pixels.height <= 0) {
        return nullptr;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, which is how the pixels
    // are laid out.
    SDL_Texture* texture = SDL_CreateTexture(device->getSdlRenderer(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (texture == nullptr) {
        return nullptr;
    }
    // Rows are packed without padding: 10 pixels take 40 bytes. SDL reads height such rows
    // unchecked, so rgba must hold them all.
    if (SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return new Texture(device, texture, pixels.width, pixels.height);
}

Texture::Texture(GraphicsDevice* device, SDL_Texture* texture, int width, int height)
    : m_device(device), m_texture(texture), m_width(width), m_height(height)
{
    m_device->addTexture(this);
}

Texture::~Texture()
{
    if (m_device != nullptr) {
        m_device->removeTexture(this);
        SDL_DestroyTexture(m_texture);
    }
}

int Texture::getWidth() const
{
    return m_width;
}

int Texture::getHeight() const
{
    return m_height;
}

SDL_Texture* Texture::getSdlTexture() const
{
    return m_texture;
}

GraphicsDevice* Texture::getDevice() const
{
    return m_device;
}

void Texture::onDeviceGone()
{
    // The size stays readable, but getSdlTexture now returns null, which SpriteBatch::draw
    // refuses.
    m_device = nullptr;
    m_texture = nullptr;
}

}
