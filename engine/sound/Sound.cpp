/*
 * Holds one streamed sound and the channel of its latest play; play() and setVolume() use the
 * sound unchecked, so after release() a load() must come first.
 */
#include "engine/sound/Sound.h"

#include "engine/sound/SoundManager.h"

#include <algorithm>

Sound::Sound(const std::string& name)
    : m_sound(SoundManager::getInstance()->load(name, true))
{
}

void Sound::play(bool loop)
{
    m_sound->setMode(loop ? platform::LoopMode::Normal : platform::LoopMode::Off);
    m_channel = SoundManager::getInstance()->play(m_sound);
}

void Sound::stop()
{
    m_channel.stop();
}

void Sound::setVolume(float volume)
{
    volume = std::min(1.0f, std::max(0.0f, volume));
    float frequency = 0.0f;
    float pan = 0.0f;
    int priority = 0;
    // The defaults are written as a set, so the other three are read first and put back unchanged.
    m_sound->getDefaults(&frequency, nullptr, &pan, &priority);
    m_sound->setDefaults(frequency, volume, pan, priority);
}

void Sound::release()
{
    if (m_sound) {
        m_sound->release();
        // Null lets load() accept a new sound and makes a second release() do nothing.
        m_sound = nullptr;
    }
}

void Sound::load(const std::string& name)
{
    if (m_sound) {
        throw "FMOD: sound already loaded!";
    }
    m_sound = SoundManager::getInstance()->load(name, true);
}

platform::AudioSound* Sound::getSound() const
{
    return m_sound;
}

const platform::AudioChannel& Sound::getChannel() const
{
    return m_channel;
}
