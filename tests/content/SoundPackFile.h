#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The shipped sound pack, read with every count, offset and size checked against the file.
class SoundPackFile
{
public:
    static SoundPackFile load(const std::string& path);

    bool exists() const { return m_exists; }
    const std::vector<std::string>& problems() const { return m_problems; }
    const std::map<std::string, std::vector<std::uint8_t>>& entries() const { return m_entries; }
    const std::vector<std::uint8_t>* find(const std::string& name) const;

private:
    bool m_exists = false;
    std::vector<std::string> m_problems;
    std::map<std::string, std::vector<std::uint8_t>> m_entries;
};

// 16-bit PCM samples of a RIFF/WAVE entry, per channel.
struct PcmSound
{
    int rate = 0;
    std::vector<std::vector<std::int16_t>> channels;

    static std::optional<PcmSound> decode(const std::vector<std::uint8_t>& bytes);
    double seconds() const { return channels.empty() ? 0.0 : static_cast<double>(channels[0].size()) / rate; }
};
