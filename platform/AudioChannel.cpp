/*
 * Checks a handle's generation against the one AudioSystem keeps for the channel, and reaches
 * SDL_mixer only when they match. A handle owns nothing: it is a system pointer, an index and a
 * generation, so copies are equal and go stale together.
 */
#include "platform/AudioChannel.h"

#include "platform/AudioSystem.h"

#include <SDL_mixer.h>

namespace platform {

AudioChannel::AudioChannel()
    : m_system(nullptr), m_index(-1), m_generation(0)
{
}

AudioChannel::AudioChannel(AudioSystem* system, int index, std::uint32_t generation)
    : m_system(system), m_index(index), m_generation(generation)
{
}

bool AudioChannel::isCurrent() const
{
    return m_system && m_system->isCurrent(m_index, m_generation);
}

AudioResult AudioChannel::stop() const
{
    if (!isCurrent()) {
        return AudioResult::InvalidHandle;
    }
    Mix_HaltChannel(m_index);
    return AudioResult::Ok;
}

AudioResult AudioChannel::isPlaying(bool* playing) const
{
    if (!isCurrent()) {
        *playing = false;
        return AudioResult::InvalidHandle;
    }
    *playing = Mix_Playing(m_index) != 0;
    return AudioResult::Ok;
}

AudioResult AudioChannel::getVolume(float* volume) const
{
    // A stale handle leaves the output unwritten here, while isPlaying writes false. The -1 below
    // reads the volume without changing it: 64 of 128 gives 0.5.
    if (!isCurrent()) {
        return AudioResult::InvalidHandle;
    }
    *volume = float(Mix_Volume(m_index, -1)) / MIX_MAX_VOLUME;
    return AudioResult::Ok;
}

AudioResult AudioChannel::getIndex(int* index) const
{
    if (!isCurrent()) {
        return AudioResult::InvalidHandle;
    }
    *index = m_index;
    return AudioResult::Ok;
}

}
