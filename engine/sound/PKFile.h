#pragma once

#include "engine/sound/PKEntry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A sound pack read into memory: every entry's bytes by entry name (case-sensitive). Each file
// is held once and its entries point into it, so overlapping records cost nothing more; the
// bytes stay where they are as long as the pack lives.
class PKFile {
public:
    PKFile();
    explicit PKFile(const std::string& path);

    PKFile(const PKFile&) = delete;
    PKFile& operator=(const PKFile&) = delete;

    // Throws std::runtime_error when the file cannot be opened or holds less than its
    // directory promises; the pack is then unchanged.
    void load(const std::string& path);
    // The entry of exactly that name, or null.
    PKEntry* find(const std::string& name);
    // The bytes held for the entries: each loaded file that an entry still points into, once.
    std::uint64_t getBytesHeld() const;

private:
    typedef std::shared_ptr<std::vector<unsigned char>> FileBytes;
    struct Stored {
        PKEntry entry;
        FileBytes file;
    };
    typedef std::map<std::string, Stored> Entries;

    static bool readDirectory(const FileBytes& file, Entries& entries);

    Entries m_entries;
};
