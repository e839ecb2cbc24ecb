#pragma once

#include <cstdint>
#include <vector>

// A block of float samples in -1..1, interleaved when it has two channels.
class Wave
{
public:
    Wave(int sampleRate, int channels, std::size_t frames);

    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }
    std::size_t frames() const { return m_samples.size() / m_channels; }

    float& at(std::size_t frame, int channel) { return m_samples[frame * m_channels + channel]; }
    float at(std::size_t frame, int channel) const { return m_samples[frame * m_channels + channel]; }

    float peak() const;
    // Scales every sample so that the loudest reaches the given level (linear, 0..1).
    void normalize(float level);
    // Linear fades over the first and last frames, so a one-shot starts and ends at rest.
    void fadeEdges(std::size_t inFrames, std::size_t outFrames);

    // 16-bit PCM RIFF/WAVE bytes.
    std::vector<std::uint8_t> encodeWav() const;

private:
    int m_sampleRate;
    int m_channels;
    std::vector<float> m_samples;
};
