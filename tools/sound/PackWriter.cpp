/*
 * Collects named byte blocks in a sorted map, then serialises them in two passes over that map:
 * the directory first, the data second. Entries are checked on the way in, so build() only has to
 * guard the 32-bit limits.
 */
#include "tools/sound/PackWriter.h"

#include <fstream>
#include <stdexcept>

namespace
{
void put32(std::vector<std::uint8_t>& out, std::uint64_t value)
{
    // Callers pass 64-bit values, so an oversized offset or length throws here instead of being
    // silently truncated.
    if (value > 0xffffffffu) {
        throw std::length_error("PackWriter: pack larger than 4 GiB");
    }
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xff));
    }
}
}

void PackWriter::add(const std::string& name, std::vector<std::uint8_t> data)
{
    // A name of at most 127 bytes leaves room for its terminating zero.
    if (name.empty() || name.size() >= NameBytes || name.find('\0') != std::string::npos) {
        throw std::invalid_argument("PackWriter: bad entry name \"" + name + "\"");
    }
    if (data.empty()) {
        throw std::invalid_argument("PackWriter: empty entry \"" + name + "\"");
    }
    if (!m_entries.emplace(name, std::move(data)).second) {
        throw std::invalid_argument("PackWriter: duplicate entry \"" + name + "\"");
    }
}

std::vector<std::uint8_t> PackWriter::build() const
{
    std::vector<std::uint8_t> out;
    put32(out, m_entries.size());
    // The first data block follows the count and all records: two entries give 4 + 2 * 136 = 276.
    std::uint64_t offset = 4 + RecordBytes * m_entries.size();
    for (const auto& [name, data] : m_entries) {
        std::vector<std::uint8_t> field(NameBytes, 0);
        std::copy(name.begin(), name.end(), field.begin());
        out.insert(out.end(), field.begin(), field.end());
        put32(out, offset);
        put32(out, data.size());
        offset += data.size();
    }
    // Must visit entries in the same order as the directory loop, or the stored offsets would
    // point at the wrong data.
    for (const auto& entry : m_entries) {
        out.insert(out.end(), entry.second.begin(), entry.second.end());
    }
    return out;
}

void PackWriter::write(const std::string& path) const
{
    // Built before the file is opened, so a pack that is too large leaves an existing file
    // untouched.
    const std::vector<std::uint8_t> bytes = build();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("PackWriter: unable to write " + path);
    }
}
