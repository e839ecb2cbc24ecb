/*
 * Produces one waveform sample per call from a phase kept in 0..1, adding or subtracting a short
 * polynomial correction around each jump to reduce aliasing.
 */
#include "tools/sound/Oscillator.h"

#include <cmath>

namespace
{
// Correction that rounds off a unit step at phase 0 over one sample of width dt.
double blep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the wrap the correction climbs towards 1, and it restarts at -1 after it, so a
    // saw meets at 0 from both sides.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}

Oscillator::Oscillator(double sampleRate, Shape shape, double phase)
    : m_rate(sampleRate), m_shape(shape), m_phase(phase - std::floor(phase))
{
}

double Oscillator::next(double frequency, double pulseWidth)
{
    const double dt = std::fabs(frequency) / m_rate;
    const double t = m_phase;
    double v = 0.0;
    switch (m_shape) {
    case Shape::Sine:
        v = std::sin(2.0 * M_PI * t);
        break;
    case Shape::Triangle:
        v = t < 0.25 ? 4.0 * t : (t < 0.75 ? 2.0 - 4.0 * t : 4.0 * t - 4.0);
        break;
    case Shape::Saw:
        v = 2.0 * t - 1.0 - blep(t, dt);
        break;
    case Shape::Square: {
        // Moves the falling edge to phase 0, where blep() expects a jump: width 0.25 at t = 0.3
        // gives 0.05.
        double shifted = t + 1.0 - pulseWidth;
        shifted -= std::floor(shifted);
        v = (t < pulseWidth ? 1.0 : -1.0) + blep(t, dt) - blep(shifted, dt);
        break;
    }
    }
    m_phase += dt;
    m_phase -= std::floor(m_phase);
    return v;
}
