/*
 * Filters one sample at a time through two integrator states that persist across calls; set()
 * changes only the coefficients and must precede processing.
 */
#include "tools/sound/Svf.h"

#include <algorithm>
#include <cmath>

void Svf::set(double cutoff, double q)
{
    // The tangent grows without bound towards half the sample rate, so the cutoff stops at 0.45 of
    // it.
    const double fc = std::clamp(cutoff, 10.0, 0.45 * m_rate);
    const double g = std::tan(M_PI * fc / m_rate);
    m_k = 1.0 / std::max(q, 0.05);
    m_a1 = 1.0 / (1.0 + g * (g + m_k));
    m_a2 = g * m_a1;
    m_a3 = g * m_a2;
}

Svf::Out Svf::process(double in)
{
    const double v3 = in - m_ic2;
    const double v1 = m_a1 * m_ic1 + m_a2 * v3;
    const double v2 = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
    m_ic1 = 2.0 * v1 - m_ic1;
    m_ic2 = 2.0 * v2 - m_ic2;
    return {v2, v1, in - m_k * v1 - v2};
}
