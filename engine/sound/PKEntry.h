#pragma once

#include <cstdint>

// One entry of a sound pack: size bytes at data, owned by the pack.
struct PKEntry {
    std::uint32_t size;
    unsigned char* data;
};
