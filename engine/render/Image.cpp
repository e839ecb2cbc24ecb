/*
 * Loads an image file into a texture it owns and records the file's pixel size. Loading uses the
 * renderer's current device, so Renderer::init comes first.
 */
#include "engine/render/Image.h"

#include "engine/render/Renderer.h"
#include "platform/Texture.h"

Image::Image()
    : m_width(0), m_height(0), m_texture(nullptr)
{
}

Image::Image(const std::string& name)
    : m_width(0), m_height(0), m_texture(nullptr)
{
    load(name);
}

Image::~Image()
{
    delete m_texture;
}

void Image::load(const std::string& name)
{
    const std::string path = "Data\\" + name;
    platform::ImageInfo info;
    platform::Texture* texture =
        platform::Texture::createFromFile(Renderer::getInstance()->getDevice(), path, &info);
    if (texture == nullptr) {
        throw std::string("Unable to load image ") + name;
    }
    // The old texture goes only once the new one exists, so a failed load leaves the image as it
    // was.
    delete m_texture;
    m_texture = texture;
    m_width = static_cast<std::uint32_t>(info.width);
    m_height = static_cast<std::uint32_t>(info.height);
}

platform::Texture* Image::getTexture() const
{
    return m_texture;
}
