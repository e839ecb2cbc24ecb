#pragma once

#include <cstdint>

// Deterministic white noise (xorshift32), the same on every machine.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}

    // Uniform in -1..1.
    float next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
    }

    // Uniform in 0..1.
    float unit() { return 0.5f * (next() + 1.0f); }

private:
    std::uint32_t m_state;
};
