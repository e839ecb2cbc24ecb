#pragma once

#include <cstdint>

namespace art
{

// A small seeded generator, so that every build draws the same pictures.
class Random
{
public:
    explicit Random(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}

    // Uniform in [0, 1).
    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return (m_state & 0xFFFFFF) / 16777216.0;
    }

    double range(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint32_t m_state;
};

}
