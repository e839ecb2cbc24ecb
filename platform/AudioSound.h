#pragma once

#include "platform/AudioResult.h"

#include <cstdint>
#include <memory>

struct Mix_Chunk;

namespace platform {

class AudioSystem;

enum class LoopMode {
    Off,
    Normal,
};

// A sound decoded into memory. Its loop mode and default volume apply to the plays that start
// after they are set. Made by AudioSystem; freed by release(), which also stops its channels.
class AudioSound {
public:
    AudioSound(const AudioSound&) = delete;
    AudioSound& operator=(const AudioSound&) = delete;

    AudioResult setMode(LoopMode mode);
    AudioResult getMode(LoopMode* mode) const;
    // Any pointer may be null. Playback uses the volume; frequency, pan and priority are kept
    // for callers that read and write the defaults back.
    AudioResult getDefaults(float* frequency, float* volume, float* pan, int* priority) const;
    AudioResult setDefaults(float frequency, float volume, float pan, int priority);
    AudioResult release();

private:
    friend class AudioSystem;
    // bytes: the memory the decoded chunk holds, counted in decoded and given back on release.
    AudioSound(Mix_Chunk* chunk, float frequency, std::uint64_t bytes, std::shared_ptr<std::uint64_t> decoded);
    ~AudioSound();

    Mix_Chunk* m_chunk;
    std::uint64_t m_bytes;
    std::shared_ptr<std::uint64_t> m_decoded;
    LoopMode m_mode;
    float m_frequency;
    float m_volume;
    float m_pan;
    int m_priority;
};

}
