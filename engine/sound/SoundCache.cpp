/*
 * Hands out one shared Sound per name, made on the first request and valid until clear().
 */
#include "engine/sound/SoundCache.h"

#include "engine/sound/Sound.h"

#include <memory>

SoundCache* SoundCache::s_instance = nullptr;

SoundCache* SoundCache::getInstance()
{
    if (!s_instance) {
        s_instance = new SoundCache();
    }
    return s_instance;
}

void SoundCache::destroy()
{
    delete s_instance;
    s_instance = nullptr;
}

Sound* SoundCache::getSound(const std::string& name)
{
    const auto found = m_sounds.find(name);
    if (found != m_sounds.end()) {
        return found->second;
    }
    // Frees the sound if the map insertion throws; the map takes over only once its entry holds
    // the pointer.
    std::unique_ptr<Sound> sound(new Sound(name));
    m_sounds[name] = sound.get();
    return sound.release();
}

void SoundCache::clear()
{
    for (auto& entry : m_sounds) {
        // Sound has no destructor that would do this, so it must precede the delete.
        entry.second->release();
        delete entry.second;
    }
    m_sounds.clear();
}
