/*
 * Blends seeded random lattice values into smooth noise. Lattice indexes wrap at the cell count,
 * so the far edge of a period meets its start.
 */
#pragma once

#include "tools/art/Random.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace art
{

// Value noise that repeats every `period` pixels, so that any two cells meet without a seam.
class PeriodicNoise
{
public:
    // cells: lattice points per period, at most 16.
    PeriodicNoise(int cells, std::uint32_t seed) : m_cells(cells)
    {
        Random random(seed);
        for (double& value : m_values) {
            value = random.next();
        }
    }

    double at(double x, double y, double period) const
    {
        double fx = x / period * m_cells;
        double fy = y / period * m_cells;
        // floor rounds down below zero too, where a plain cast would round towards zero.
        int x0 = static_cast<int>(std::floor(fx));
        int y0 = static_cast<int>(std::floor(fy));
        double tx = smooth(fx - x0);
        double ty = smooth(fy - y0);
        double a = value(x0, y0) + (value(x0 + 1, y0) - value(x0, y0)) * tx;
        double b = value(x0, y0 + 1) + (value(x0 + 1, y0 + 1) - value(x0, y0 + 1)) * tx;
        return a + (b - a) * ty;
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    double value(int x, int y) const
    {
        // In C++ -1 % 4 is -1; adding 4 and reducing again gives 3.
        int cx = ((x % m_cells) + m_cells) % m_cells;
        int cy = ((y % m_cells) + m_cells) % m_cells;
        // Rows are 16 apart whatever the cell count, so more than 16 cells would run past the
        // array.
        return m_values[cy * 16 + cx];
    }

    int m_cells;
    std::array<double, 256> m_values{};
};

}
