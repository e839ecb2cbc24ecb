#pragma once

#include "platform/AudioResult.h"

#include <cstdint>

namespace platform {

class AudioSystem;

// A handle to one play of a sound on one mixer channel. When a later play takes the channel,
// the handle goes stale: it no longer reaches the channel and reports InvalidHandle. Handles
// must not be used after their system is released.
class AudioChannel {
public:
    // A handle to no channel.
    AudioChannel();

    AudioResult stop() const;
    AudioResult isPlaying(bool* playing) const;
    // The channel's volume in [0, 1].
    AudioResult getVolume(float* volume) const;
    AudioResult getIndex(int* index) const;

private:
    friend class AudioSystem;
    AudioChannel(AudioSystem* system, int index, std::uint32_t generation);

    bool isCurrent() const;

    AudioSystem* m_system;
    int m_index;
    std::uint32_t m_generation;
};

}
