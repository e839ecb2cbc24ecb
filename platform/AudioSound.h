#pragma once

#include "platform/AudioResult.h"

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
    AudioSound(Mix_Chunk* chunk, float frequency);
    ~AudioSound();

    Mix_Chunk* m_chunk;
    LoopMode m_mode;
    float m_frequency;
    float m_volume;
    float m_pan;
    int m_priority;
};

}
