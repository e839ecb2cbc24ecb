#pragma once

#include <cstdint>
#include <string>

// The bytes of a 16-bit mono PCM WAV file holding a square wave.
inline std::string wavBytes(int milliseconds, int rate = 22050)
{
    auto put = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out += char((value >> (8 * i)) & 0xFF);
        }
    };
    const std::uint32_t samples = std::uint32_t(rate) * std::uint32_t(milliseconds) / 1000;
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i) {
        put(data, (i / 50) % 2 ? 0x2000 : 0xE000, 2);
    }
    std::string wav = "RIFF";
    put(wav, std::uint32_t(36 + data.size()), 4);
    wav += "WAVEfmt ";
    put(wav, 16, 4);
    put(wav, 1, 2); // PCM
    put(wav, 1, 2); // mono
    put(wav, std::uint32_t(rate), 4);
    put(wav, std::uint32_t(rate) * 2, 4);
    put(wav, 2, 2);
    put(wav, 16, 2);
    wav += "data";
    put(wav, std::uint32_t(data.size()), 4);
    return wav + data;
}
