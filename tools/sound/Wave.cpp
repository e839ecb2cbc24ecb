/*
 * Holds interleaved float samples that can be scaled and faded in place, then converts them to a
 * 16-bit WAV image in memory. Samples may exceed -1..1 until encoding, which clips them without
 * changing the stored values.
 */
#include "tools/sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace
{
void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag)
{
    // Copies exactly four characters, leaving out the string's terminator.
    out.insert(out.end(), tag, tag + 4);
}
}

Wave::Wave(int sampleRate, int channels, std::size_t frames)
    : m_sampleRate(sampleRate), m_channels(channels), m_samples(frames * channels, 0.0f)
{
    if (channels < 1 || channels > 2 || sampleRate <= 0) {
        throw std::invalid_argument("Wave: unsupported layout");
    }
}

float Wave::peak() const
{
    float p = 0.0f;
    for (float s : m_samples) {
        p = std::max(p, std::fabs(s));
    }
    return p;
}

void Wave::normalize(float level)
{
    const float p = peak();
    // Silence has no peak to scale from; returning here avoids dividing by zero.
    if (p <= 0.0f) {
        return;
    }
    const float gain = level / p;
    for (float& s : m_samples) {
        s *= gain;
    }
}

// The outermost frame at each end becomes 0: a fade-in of 4 frames uses gains 0, 0.25, 0.5 and
// 0.75. A fade longer than the wave is cut off before reaching full gain, and where the two fades
// overlap their gains multiply. A length of 0 skips the loop, and with it the division.
void Wave::fadeEdges(std::size_t inFrames, std::size_t outFrames)
{
    const std::size_t n = frames();
    for (std::size_t i = 0; i < std::min(inFrames, n); ++i) {
        for (int c = 0; c < m_channels; ++c) {
            at(i, c) *= static_cast<float>(i) / static_cast<float>(inFrames);
        }
    }
    for (std::size_t i = 0; i < std::min(outFrames, n); ++i) {
        for (int c = 0; c < m_channels; ++c) {
            at(n - 1 - i, c) *= static_cast<float>(i) / static_cast<float>(outFrames);
        }
    }
}

std::vector<std::uint8_t> Wave::encodeWav() const
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(m_samples.size() * 2);
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(m_channels * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 36 rather than the full 44 header
    // bytes.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(m_channels));
    put32(out, static_cast<std::uint32_t>(m_sampleRate));
    put32(out, static_cast<std::uint32_t>(m_sampleRate) * blockAlign);
    put16(out, blockAlign);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : m_samples) {
        // Clamping first keeps the result within 16 bits; full scale maps symmetrically to -32767
        // and 32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
    }
    return out;
}
