/*
 * Reads sound packs into memory and answers lookups by name with pointers into the bytes read.
 * load() takes in the whole file, readDirectory() checks its records and lists them in a separate
 * map, and only a complete list is merged into the pack. Each stored entry shares ownership of its
 * file's bytes, so a file is freed when its last entry is gone or replaced.
 */
#include "engine/sound/PKFile.h"

#include "platform/DataPath.h"

#include <cstring>
#include <set>
#include <stdexcept>

namespace {

const std::uint64_t CountSize = 4;
const std::uint64_t NameSize = 128;
// After the name come the offset and the size, four bytes each, so a record takes 136 bytes.
const std::uint64_t RecordSize = NameSize + 8;

std::uint32_t readUint32(const unsigned char* bytes)
{
    // Lowest byte first whatever the host's byte order: the hex bytes 10 02 00 00 give 528.
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
        | std::uint32_t(bytes[3]) << 24;
}

}

PKFile::PKFile() = default;

PKFile::PKFile(const std::string& path)
{
    load(path);
}

void PKFile::load(const std::string& path)
{
    const FileBytes file = std::make_shared<std::vector<unsigned char>>();
    Entries loaded;
    if (!platform::DataPath::readAll(path, *file) || !readDirectory(file, loaded)) {
        throw std::runtime_error("PKFile: Unable to load " + path);
    }
    for (auto& entry : loaded) {
        // A name already present is overwritten in place: a pointer from find() stays valid but
        // now describes the new bytes.
        m_entries[entry.first] = std::move(entry.second);
    }
}

// Reads the directory; every entry points into the file. Nothing outside the file or a name
// field is read.
bool PKFile::readDirectory(const FileBytes& file, Entries& entries)
{
    const std::vector<unsigned char>& bytes = *file;
    if (bytes.size() < CountSize) {
        return false;
    }
    const std::uint64_t count = readUint32(bytes.data());
    // In 64 bits the product cannot wrap, even for the largest count; two records need 4 + 2 * 136
    // = 276 bytes.
    if (CountSize + count * RecordSize > bytes.size()) {
        return false;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        const unsigned char* record = bytes.data() + CountSize + i * RecordSize;
        const void* terminator = std::memchr(record, 0, NameSize);
        const std::uint32_t offset = readUint32(record + NameSize);
        const std::uint32_t size = readUint32(record + NameSize + 4);
        // Offsets count from the start of the file. The sum is taken in 64 bits, since in 32 a
        // large offset plus size could wrap to a small number and pass.
        if (!terminator || std::uint64_t(offset) + size > bytes.size()) {
            return false;
        }
        // A later record of the same name replaces the earlier one.
        entries[reinterpret_cast<const char*>(record)] = Stored{PKEntry{size, file->data() + offset}, file};
    }
    return true;
}

PKEntry* PKFile::find(const std::string& name)
{
    auto found = m_entries.find(name);
    return found == m_entries.end() ? nullptr : &found->second.entry;
}

std::uint64_t PKFile::getBytesHeld() const
{
    std::set<const std::vector<unsigned char>*> counted;
    std::uint64_t bytes = 0;
    for (const auto& entry : m_entries) {
        if (counted.insert(entry.second.file.get()).second) {
            bytes += entry.second.file->size();
        }
    }
    return bytes;
}
