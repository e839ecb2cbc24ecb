#pragma once

#include "platform/AudioChannel.h"
#include "platform/AudioResult.h"
#include "platform/AudioSound.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_RWops;

namespace platform {

// The length of a block of sound file bytes in memory.
struct SoundCreateInfo {
    std::uint32_t length;
};

// The sound output on SDL2_mixer: a fixed number of mixer channels, sounds decoded in memory
// (WAV, AIFF, MP3, OGG, FLAC and the other formats SDL_mixer decodes, but VOC), one channel per
// play. When no audio device can be opened, it runs silently on SDL's dummy driver.
// Every sound is decoded whole to the output format, so the decoded sound the system holds at
// once is limited: a sound whose decoding would pass the limit fails before it takes the memory
// or, for formats that tell their length only as they decode, where it would pass. A decode
// starts only where the limit leaves room for several times the file, for what the readers copy
// from it beside the sound.
class AudioSystem {
public:
    // Versions are 0xMMmmpp of the SDL_mixer library; the lowest one this layer is made for.
    static constexpr unsigned int RequiredVersion = 0x020600;
    // The decoded sound held at once, in bytes, unless setDecodedLimit says otherwise.
    static constexpr std::uint64_t DefaultDecodedLimit = std::uint64_t(256) << 20;

    static AudioResult create(AudioSystem** system);

    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioResult getVersion(unsigned int* version) const;
    AudioResult init(int channels);
    // Decodes the whole block; the data need not outlive the call.
    AudioResult createSound(const unsigned char* data, const SoundCreateInfo& info, AudioSound** sound);
    // Same as createSound: every sound is decoded in memory.
    AudioResult createStream(const unsigned char* data, const SoundCreateInfo& info, AudioSound** sound);
    AudioResult createSoundFromFile(const std::string& path, AudioSound** sound);
    // Plays on a free channel at the sound's default volume and loop mode; when every channel
    // is busy, on the channel whose play started first.
    AudioResult playSound(AudioSound* sound, AudioChannel* channel);
    // Mixing runs on SDL's audio thread; nothing is left to do per frame.
    AudioResult update();
    AudioResult getChannelCount(int* channels) const;
    AudioResult getDriverName(std::string* name) const;
    // The limit applies to the sounds made after it is set.
    AudioResult setDecodedLimit(std::uint64_t bytes);
    // The bytes of decoded sound held by the sounds not yet released.
    AudioResult getDecodedBytes(std::uint64_t* bytes) const;
    // Stops every channel and closes the device.
    AudioResult close();
    // Closes when still open and deletes the system.
    AudioResult release();

private:
    friend class AudioChannel;

    AudioSystem() = default;
    ~AudioSystem() = default;

    bool openDevice();
    // Decodes the source within what the limit leaves and closes it.
    AudioResult decode(SDL_RWops* source, AudioSound** sound);
    int chooseChannel() const;
    bool isCurrent(int index, std::uint32_t generation) const;

    bool m_open = false;
    int m_frequency = 0;
    std::uint64_t m_plays = 0;
    std::vector<std::uint32_t> m_generations;
    std::vector<std::uint64_t> m_started;
    std::uint64_t m_decodedLimit = DefaultDecodedLimit;
    // Shared with the sounds, which give their bytes back when released, after the system too.
    std::shared_ptr<std::uint64_t> m_decoded = std::make_shared<std::uint64_t>(0);
};

}
