#pragma once

#include <map>
#include <string>

class Image;

// The image cache, keyed by the name exactly as requested; it owns the images until clear().
class TextureManager {
public:
    static TextureManager* getInstance();
    // The images must have been freed by clear() before.
    static void destroy();

    // The cached image, loaded on the first request; a failed load caches nothing.
    Image* getImage(const std::string& name);
    void clear();
    void releaseImage(const std::string& name);

private:
    TextureManager() = default;
    ~TextureManager() = default;

    std::map<std::string, Image*> m_images;

    static TextureManager* s_instance;
};
