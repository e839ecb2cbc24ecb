#pragma once

#include <map>
#include <string>

class Sound;

// Owns every Sound, by the name it was asked for (case-sensitive); makes each on first request.
class SoundCache {
public:
    static SoundCache* getInstance();
    // Frees only the map: clear() releases and deletes the sounds.
    static void destroy();

    SoundCache(const SoundCache&) = delete;
    SoundCache& operator=(const SoundCache&) = delete;

    // Throws, storing nothing, when the sound cannot be made.
    Sound* getSound(const std::string& name);
    void clear();

private:
    SoundCache() = default;
    ~SoundCache() = default;

    std::map<std::string, Sound*> m_sounds;

    static SoundCache* s_instance;
};
