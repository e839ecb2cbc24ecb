#pragma once

#include <cstdint>

// One entry of a sound pack: size bytes at data, held by the pack (entries whose blocks overlap
// share them).
struct PKEntry {
    std::uint32_t size;
    unsigned char* data;
};
