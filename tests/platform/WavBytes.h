#pragma once

#include <cstdint>
#include <string>

namespace wavbytes {

inline void put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out += char((value >> (8 * i)) & 0xFF);
    }
}

// The header of a PCM WAV file whose data chunk declares dataBytes.
inline std::string header(std::uint32_t rate, int channels, int bits, std::uint32_t dataBytes)
{
    const std::uint32_t frameBytes = std::uint32_t(channels * bits / 8);
    std::string wav = "RIFF";
    put(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(wav, 16, 4);
    put(wav, 1, 2); // PCM
    put(wav, std::uint32_t(channels), 2);
    put(wav, rate, 4);
    put(wav, rate * frameBytes, 4);
    put(wav, frameBytes, 2);
    put(wav, std::uint32_t(bits), 2);
    wav += "data";
    put(wav, dataBytes, 4);
    return wav;
}

}

// A PCM WAV file of frames frames of a square wave, at any rate, channel count and 8 or 16 bits.
inline std::string pcmWavBytes(std::uint32_t rate, int channels, int bits, std::uint32_t frames)
{
    const std::uint32_t frameBytes = std::uint32_t(channels * bits / 8);
    std::string data;
    data.reserve(std::size_t(frames) * frameBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const bool high = (i / 50) % 2 != 0;
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                data += char(high ? 0xA0 : 0x60);
            } else {
                wavbytes::put(data, high ? 0x2000 : 0xE000, 2);
            }
        }
    }
    return wavbytes::header(rate, channels, bits, std::uint32_t(data.size())) + data;
}

// The bytes of a 16-bit mono PCM WAV file holding a square wave.
inline std::string wavBytes(int milliseconds, int rate = 22050)
{
    return pcmWavBytes(std::uint32_t(rate), 1, 16, std::uint32_t(rate) * std::uint32_t(milliseconds) / 1000);
}
