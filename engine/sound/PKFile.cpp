#include "engine/sound/PKFile.h"

#include "platform/DataPath.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace {

const std::uint64_t CountSize = 4;
const std::uint64_t NameSize = 128;
const std::uint64_t RecordSize = NameSize + 8;

struct BadPack {
};

std::uint32_t readUint32(const unsigned char* bytes)
{
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
        | std::uint32_t(bytes[3]) << 24;
}

void readBytes(std::istream& in, std::uint64_t at, unsigned char* out, std::uint64_t size)
{
    in.seekg(std::streamoff(at));
    in.read(reinterpret_cast<char*>(out), std::streamsize(size));
    if (!in || std::uint64_t(in.gcount()) != size) {
        throw BadPack();
    }
}

}

PKFile::PKFile() = default;

PKFile::PKFile(const std::string& path)
{
    load(path);
}

PKFile::~PKFile()
{
    freeAll(m_entries);
}

void PKFile::load(const std::string& path)
{
    std::ifstream in(platform::DataPath::resolve(path), std::ios::binary);
    Entries loaded;
    try {
        if (!in.seekg(0, std::ios::end)) {
            throw BadPack();
        }
        const std::streamoff end = in.tellg();
        if (end < 0) {
            throw BadPack();
        }
        readAll(in, std::uint64_t(end), loaded);
    } catch (const BadPack&) {
        freeAll(loaded);
        throw std::runtime_error("PKFile: Unable to load " + path);
    } catch (...) {
        freeAll(loaded);
        throw;
    }
    try {
        for (auto& entry : loaded) {
            PKEntry& slot = m_entries[entry.first];
            delete[] slot.data;
            slot = entry.second;
            entry.second.data = nullptr;
        }
    } catch (...) {
        freeAll(loaded);
        throw;
    }
}

// Reads the directory and copies every entry; nothing outside the file or a name field is read.
void PKFile::readAll(std::istream& in, std::uint64_t fileSize, Entries& entries)
{
    unsigned char record[RecordSize];
    readBytes(in, 0, record, CountSize);
    const std::uint64_t count = readUint32(record);
    if (CountSize + count * RecordSize > fileSize) {
        throw BadPack();
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        readBytes(in, CountSize + i * RecordSize, record, RecordSize);
        const void* terminator = std::memchr(record, 0, NameSize);
        const std::uint32_t offset = readUint32(record + NameSize);
        const std::uint32_t size = readUint32(record + NameSize + 4);
        if (!terminator || std::uint64_t(offset) + size > fileSize) {
            throw BadPack();
        }
        // A later record of the same name replaces the earlier one.
        PKEntry& slot = entries[reinterpret_cast<const char*>(record)];
        unsigned char* data = new unsigned char[size];
        try {
            readBytes(in, offset, data, size);
        } catch (...) {
            delete[] data;
            throw;
        }
        delete[] slot.data;
        slot = PKEntry{size, data};
    }
}

void PKFile::freeAll(Entries& entries)
{
    for (auto& entry : entries) {
        delete[] entry.second.data;
    }
    entries.clear();
}

PKEntry* PKFile::find(const std::string& name)
{
    auto found = m_entries.find(name);
    return found == m_entries.end() ? nullptr : &found->second;
}
