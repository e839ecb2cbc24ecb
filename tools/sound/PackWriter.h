#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Writes the sound pack: a little-endian count, one 136-byte record per entry
// (a 128-byte zero-ended name, the data's offset and size), then the data blocks.
class PackWriter
{
public:
    // Refuses empty, over-long (128 bytes or more) or duplicate names, names holding a 0 byte,
    // and empty data, with std::invalid_argument.
    void add(const std::string& name, std::vector<std::uint8_t> data);

    // The whole pack, entries in name order, data packed after the directory without gaps.
    std::vector<std::uint8_t> build() const;
    // Writes build() to the path; std::runtime_error when the file cannot be written.
    void write(const std::string& path) const;

    static constexpr std::size_t NameBytes = 128;
    static constexpr std::size_t RecordBytes = 136;

private:
    std::map<std::string, std::vector<std::uint8_t>> m_entries;
};
