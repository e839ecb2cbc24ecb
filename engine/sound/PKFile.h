#pragma once

#include "engine/sound/PKEntry.h"

#include <map>
#include <string>

// A sound pack read into memory: every entry's bytes by entry name (case-sensitive). The
// buffers stay where they are as long as the pack lives.
class PKFile {
public:
    PKFile();
    explicit PKFile(const std::string& path);
    ~PKFile();

    PKFile(const PKFile&) = delete;
    PKFile& operator=(const PKFile&) = delete;

    // Throws std::runtime_error when the file cannot be opened or holds less than its
    // directory promises; the pack is then unchanged.
    void load(const std::string& path);
    // The entry of exactly that name, or null.
    PKEntry* find(const std::string& name);

private:
    typedef std::map<std::string, PKEntry> Entries;

    static void freeAll(Entries& entries);
    static void readAll(std::istream& in, std::uint64_t fileSize, Entries& entries);

    Entries m_entries;
};
