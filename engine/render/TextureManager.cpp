/*
 * Lends out images by name from one cache made on first use; a pointer it returns stays valid
 * until releaseImage() or clear() deletes that image.
 */
#include "engine/render/TextureManager.h"

#include "engine/render/Image.h"

TextureManager* TextureManager::s_instance = nullptr;

TextureManager* TextureManager::getInstance()
{
    if (s_instance == nullptr) {
        s_instance = new TextureManager();
    }
    return s_instance;
}

void TextureManager::destroy()
{
    delete s_instance;
    s_instance = nullptr;
}

Image* TextureManager::getImage(const std::string& name)
{
    const auto found = m_images.find(name);
    if (found != m_images.end()) {
        return found->second;
    }
    // Stored only after the constructor returns, so a throw there leaves the map without an entry
    // for this name.
    Image* image = new Image(name);
    m_images[name] = image;
    return image;
}

void TextureManager::clear()
{
    for (auto& entry : m_images) {
        delete entry.second;
    }
    m_images.clear();
}

void TextureManager::releaseImage(const std::string& name)
{
    const auto found = m_images.find(name);
    if (found != m_images.end()) {
        delete found->second;
        m_images.erase(found);
    }
}
