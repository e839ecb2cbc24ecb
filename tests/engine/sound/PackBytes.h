#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Builds sound pack bytes: a count, 136-byte directory records, then whatever data follows.
namespace packbytes {

inline std::string uint32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        bytes += char((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// name is written as given into the 128-byte field and padded with zeros, so a name of 128
// characters has no terminator.
inline std::string record(const std::string& name, std::uint32_t offset, std::uint32_t size)
{
    std::string field = name.substr(0, 128);
    field.resize(128, '\0');
    return field + uint32(offset) + uint32(size);
}

const std::uint32_t DirectoryStart = 4;
const std::uint32_t RecordSize = 136;

// A pack of the entries in order, with the data blocks after the directory.
inline std::string wellFormed(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string directory = uint32(std::uint32_t(entries.size()));
    std::string data;
    std::uint32_t offset = DirectoryStart + RecordSize * std::uint32_t(entries.size());
    for (const auto& entry : entries) {
        directory += record(entry.first + '\0', offset, std::uint32_t(entry.second.size()));
        data += entry.second;
        offset += std::uint32_t(entry.second.size());
    }
    return directory + data;
}

// The pack with one more record, name, whose data follows the pack's; it replaces an earlier
// entry of that name.
inline std::string withEntry(const std::string& pack, const std::string& name, const std::string& data)
{
    auto read = [&pack](std::size_t at) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) {
            value = value << 8 | std::uint8_t(pack[at + std::size_t(i)]);
        }
        return value;
    };
    const std::uint32_t count = read(0);
    const std::size_t directoryEnd = DirectoryStart + RecordSize * std::size_t(count);
    std::string directory = uint32(count + 1);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = DirectoryStart + RecordSize * i;
        directory += pack.substr(at, 128) + uint32(read(at + 128) + RecordSize) + uint32(read(at + 132));
    }
    directory += record(name + '\0', std::uint32_t(pack.size() + RecordSize), std::uint32_t(data.size()));
    return directory + pack.substr(directoryEnd) + data;
}

}
