#include "platform/ConversionCheck.h"

#include "platform/DecodeBudget.h"

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// A file as the one-step reader leaves it: its own format and the length of its samples.
struct Samples {
    SDL_AudioSpec spec;
    std::uint64_t length;
};

constexpr Uint32 fourCc(const char (&code)[5])
{
    return Uint32(Uint8(code[0])) | Uint32(Uint8(code[1])) << 8 | Uint32(Uint8(code[2])) << 16
        | Uint32(Uint8(code[3])) << 24;
}

const Uint32 Form = fourCc("FORM");
const Uint32 Aiff = fourCc("AIFF");
const Uint32 Svx = fourCc("8SVX");
const Uint32 Ssnd = fourCc("SSND");
const Uint32 Comm = fourCc("COMM");
const Uint32 Vhdr = fourCc("VHDR");
const Uint32 Body = fourCc("BODY");

// The rate of an AIFF COMM chunk, an 80-bit float, as whole hertz the way SDL_mixer reads it:
// 0 when negative, 1 below 1 Hz, fixed large values beyond 2^30, else the integer part.
Uint32 aiffRate(const Uint8 (&value)[10])
{
    if (value[0] & 0x80) {
        return 0;
    }
    if (value[0] <= 0x3F) {
        return 1;
    }
    if (value[0] > 0x40) {
        return 0x4000000;
    }
    if (value[1] > 0x1C) {
        return 800000000;
    }
    const Uint32 top = Uint32(value[2]) << 23 | Uint32(value[3]) << 15 | Uint32(value[4]) << 7 | Uint32(value[5]) >> 1;
    return top >> (29 - value[1]);
}

// What SDL_mixer's AIFF and 8SVX reader makes of the file, read the way it reads it; false where
// that reader fails.
bool readAiff(SDL_RWops* source, Samples& samples)
{
    Uint32 form = SDL_ReadLE32(source);
    Uint32 size = SDL_ReadBE32(source);
    Uint32 magic = 0;
    if (size == Aiff) {
        magic = size;
        form = Form;
    } else {
        magic = SDL_ReadLE32(source);
    }
    if (form != Form || (magic != Aiff && magic != Svx)) {
        return false;
    }
    bool sound = false;
    bool common = false;
    Uint16 channels = 0;
    Uint32 frames = 0;
    Uint16 bits = 0;
    Uint32 rate = 0;
    Sint64 next = 0;
    do {
        const Uint32 type = SDL_ReadLE32(source);
        size = SDL_ReadBE32(source);
        next = SDL_RWtell(source) + size;
        if (size == 0) {
            break;
        }
        if (type == Ssnd || type == Body) {
            sound = true;
            frames = type == Body ? size : frames;
        } else if (type == Comm) {
            common = true;
            channels = SDL_ReadBE16(source);
            frames = SDL_ReadBE32(source);
            bits = SDL_ReadBE16(source);
            Uint8 sane[10] = {};
            SDL_RWread(source, sane, sizeof(sane), 1);
            rate = aiffRate(sane);
            if (rate == 0) {
                return false;
            }
        } else if (type == Vhdr) {
            common = true;
            SDL_ReadBE32(source);
            SDL_ReadBE32(source);
            SDL_ReadBE32(source);
            rate = SDL_ReadBE16(source);
            channels = 1;
            bits = 8;
        }
        if (size & 1) {
            ++next;
        }
        // The reader stops at its two chunks (SSND and COMM, or BODY and VHDR); a chunk of the
        // other kind of file does not count.
        if ((magic == Aiff && (type == Body || type == Vhdr)) || (magic == Svx && (type == Ssnd || type == Comm))) {
            return false;
        }
    } while (!(sound && common) && SDL_RWseek(source, next, RW_SEEK_SET) != 1);
    if (!sound || !common || (bits != 8 && bits != 16)) {
        return false;
    }
    SDL_zero(samples.spec);
    samples.spec.freq = int(rate);
    samples.spec.format = bits == 8 ? AUDIO_S8 : AUDIO_S16MSB;
    samples.spec.channels = Uint8(channels);
    const Uint32 bytes = bits / 8;
    samples.length = Uint32(Uint32(channels) * frames * bytes) & ~(bytes - 1);
    return true;
}

bool readWave(SDL_RWops* source, Samples& samples)
{
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(source, 0, &samples.spec, &buffer, &length)) {
        return false;
    }
    SDL_FreeWAV(buffer);
    samples.length = length;
    return true;
}

// The bytes the reader's buffer and the converter's buffer hold together while it converts.
bool conversionFits(const Samples& samples, const SDL_AudioSpec& output, const DecodeBudget& budget)
{
    const SDL_AudioSpec& spec = samples.spec;
    if (spec.format == output.format && spec.channels == output.channels && spec.freq == output.freq) {
        return budget.allows(samples.length);
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, output.format, output.channels,
                          output.freq) < 0) {
        return false;
    }
    const std::uint64_t frame = std::uint64_t(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    const std::uint64_t converted = (samples.length & ~(frame - 1)) * std::uint64_t(cvt.len_mult);
    return budget.allows(samples.length + converted);
}

}

bool ConversionCheck::allows(SDL_RWops* source, const SDL_AudioSpec& output, const DecodeBudget& budget)
{
    const Sint64 start = SDL_RWtell(source);
    char magic[4] = {};
    if (SDL_RWread(source, magic, 1, sizeof(magic)) != sizeof(magic)) {
        return false;
    }
    SDL_RWseek(source, start, RW_SEEK_SET);
    bool allowed = true;
    Samples samples{};
    if (std::memcmp(magic, "RIFF", 4) == 0 || std::memcmp(magic, "WAVE", 4) == 0) {
        allowed = readWave(source, samples) && conversionFits(samples, output, budget);
    } else if (std::memcmp(magic, "FORM", 4) == 0) {
        allowed = readAiff(source, samples) && conversionFits(samples, output, budget);
    } else if (std::memcmp(magic, "Crea", 4) == 0) {
        allowed = false;
    }
    SDL_RWseek(source, start, RW_SEEK_SET);
    return allowed;
}

}
