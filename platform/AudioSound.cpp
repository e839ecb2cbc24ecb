/*
 * Owns one decoded chunk and its share of the decoded byte count, and keeps the settings that
 * AudioSystem::playSound reads when a play starts. The setters only store values; the volume is
 * clamped at playback, not here.
 */
#include "platform/AudioSound.h"

#include <SDL_mixer.h>

#include <utility>

namespace platform {

// Does not add bytes to the shared count: AudioSystem::decode does that after construction, and
// the destructor subtracts the same amount.
AudioSound::AudioSound(Mix_Chunk* chunk, float frequency, std::uint64_t bytes,
                       std::shared_ptr<std::uint64_t> decoded)
    : m_chunk(chunk), m_bytes(bytes), m_decoded(std::move(decoded)), m_mode(LoopMode::Off),
      m_frequency(frequency), m_volume(1.0f), m_pan(0.0f), m_priority(128)
{
}

AudioSound::~AudioSound()
{
    // Halts every channel still playing the chunk.
    Mix_FreeChunk(m_chunk);
    *m_decoded -= m_bytes;
}

AudioResult AudioSound::setMode(LoopMode mode)
{
    m_mode = mode;
    return AudioResult::Ok;
}

AudioResult AudioSound::getMode(LoopMode* mode) const
{
    *mode = m_mode;
    return AudioResult::Ok;
}

AudioResult AudioSound::getDefaults(float* frequency, float* volume, float* pan, int* priority) const
{
    if (frequency) {
        *frequency = m_frequency;
    }
    if (volume) {
        *volume = m_volume;
    }
    if (pan) {
        *pan = m_pan;
    }
    if (priority) {
        *priority = m_priority;
    }
    return AudioResult::Ok;
}

AudioResult AudioSound::setDefaults(float frequency, float volume, float pan, int priority)
{
    m_frequency = frequency;
    m_volume = volume;
    m_pan = pan;
    m_priority = priority;
    return AudioResult::Ok;
}

AudioResult AudioSound::release()
{
    // Matches the new in AudioSystem::decode; the caller's pointer is dead afterwards.
    delete this;
    return AudioResult::Ok;
}

}
