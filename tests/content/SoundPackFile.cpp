/*
 * Reads a sound pack into named byte blocks and decodes WAV blocks into samples per channel. The
 * pack starts with a 4-byte count, followed by 136-byte records: a 128-byte name field, a 4-byte
 * offset and a 4-byte size. load checks each range before copying, and notes bad records as
 * problems while going on with the rest. PcmSound::decode works on any byte block by itself,
 * walking its chunks and giving nullopt for what it cannot use.
 */
#include "content/SoundPackFile.h"

#include "content/TextFile.h"

#include <cstring>

namespace
{
// Lowest byte first: 10 02 00 00 in hex gives 528. The caller must make sure that four bytes exist
// at the position. The cast to unsigned char keeps bytes of 128 and up from turning negative and
// setting the higher bits.
std::uint32_t u32(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return v;
}

std::uint32_t u32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

std::uint16_t u16(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
}

SoundPackFile SoundPackFile::load(const std::string& path)
{
    SoundPackFile pack;
    const std::optional<std::string> file = TextFile::read(path);
    if (!file) {
        return pack;
    }
    pack.m_exists = true;
    const std::string& bytes = *file;
    if (bytes.size() < 4) {
        pack.m_problems.push_back("no count");
        return pack;
    }
    const std::uint64_t count = u32(bytes, 0);
    // The count is 64 bits wide, so a huge one cannot wrap the product and pass. Two records need
    // 4 + 272 = 276 bytes.
    if (4 + 136 * count > bytes.size()) {
        pack.m_problems.push_back("the directory runs past the end of the file");
        return pack;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = 4 + 136 * i;
        const char* name = bytes.data() + record;
        const std::size_t length = strnlen(name, 128);
        if (length == 128) {
            pack.m_problems.push_back("record " + std::to_string(i) + ": name without its 0 byte");
            continue;
        }
        const std::string entry(name, length);
        const std::uint64_t offset = u32(bytes, record + 128), size = u32(bytes, record + 132);
        // Offsets count from the start of the file, and both numbers are 64 bits wide so that
        // their sum cannot wrap.
        if (offset + size > bytes.size()) {
            pack.m_problems.push_back(entry + ": data runs past the end of the file");
            continue;
        }
        if (size == 0 || entry.empty()) {
            pack.m_problems.push_back("record " + std::to_string(i) + ": empty name or data");
        }
        if (pack.m_entries.count(entry) != 0) {
            // The later record replaces the earlier one's data in the assignment below.
            pack.m_problems.push_back(entry + ": written twice");
        }
        pack.m_entries[entry].assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                                     bytes.begin() + static_cast<std::ptrdiff_t>(offset + size));
    }
    return pack;
}

// The pointer leads into this object's map, so it must not outlive the pack.
const std::vector<std::uint8_t>* SoundPackFile::find(const std::string& name) const
{
    const auto it = m_entries.find(name);
    return it == m_entries.end() ? nullptr : &it->second;
}

std::optional<PcmSound> PcmSound::decode(const std::vector<std::uint8_t>& b)
{
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    int channels = 0, bits = 0, format = 0;
    PcmSound sound;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = u32(b, at + 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) {
            return std::nullopt;
        }
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
            format = u16(b, body);
            channels = u16(b, body + 2);
            sound.rate = static_cast<int>(u32(b, body + 4));
            bits = u16(b, body + 14);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            // A data chunk that comes before a usable "fmt " chunk fails here too, as format is
            // still 0. Refusing a rate of 0 also protects the division in seconds().
            if (format != 1 || bits != 16 || channels < 1 || sound.rate <= 0) {
                return std::nullopt;
            }
            sound.channels.assign(channels, {});
            // Each frame holds one 2-byte sample per channel, so 10 bytes of stereo make 2 frames
            // and the last 2 bytes are dropped.
            const std::size_t frames = size / (2 * channels);
            for (std::size_t f = 0; f < frames; ++f) {
                for (int c = 0; c < channels; ++c) {
                    // Samples are interleaved: in stereo, frame 3 of channel 1 lies at byte 2 * (3
                    // * 2 + 1) = 14 of the chunk.
                    sound.channels[c].push_back(static_cast<std::int16_t>(u16(b, body + 2 * (f * channels + c))));
                }
            }
            return sound;
        }
        // RIFF chunks are padded to an even length: a chunk at 12 with size 5 has its body at 20,
        // and the next one starts at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}
