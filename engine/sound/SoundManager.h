#pragma once

#include "engine/sound/PKFile.h"
#include "platform/AudioSystem.h"

#include <string>

// Owns the audio system and the sound pack "Sound\sound.pk"; makes sounds from the pack's
// entries and starts their plays. Created on first use and never destroyed.
class SoundManager {
public:
    static SoundManager* getInstance();

    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Starts the audio system with 32 channels, unless it runs already, and loads the pack.
    void init();
    // A new sound from the pack entry of exactly that name.
    platform::AudioSound* load(const std::string& name, bool stream);
    // A new sound from a sound file.
    platform::AudioSound* loadFile(const std::string& path, bool stream);
    platform::AudioChannel play(platform::AudioSound* sound);
    void update();
    // Closes and releases the audio system; the pack stays.
    void close();

private:
    SoundManager();

    // A new audio system of 32 channels; throws when any step of its start fails.
    static platform::AudioSystem* openSystem();

    platform::AudioSystem* m_system;
    PKFile m_pack;
    platform::SoundCreateInfo m_exinfo;

    static SoundManager* s_instance;
};
