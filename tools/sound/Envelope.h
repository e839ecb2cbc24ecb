#pragma once

#include <algorithm>
#include <cmath>

// Envelope shapes over time t in seconds.
class Envelope
{
public:
    // Linear rise over `attack`, then exponential fall with time constant `decay`.
    static double hit(double t, double attack, double decay)
    {
        if (t < 0.0) {
            return 0.0;
        }
        if (t < attack) {
            return t / attack;
        }
        return std::exp(-(t - attack) / decay);
    }

    // Attack, hold at 1 until `length`, then a linear release; 0 outside.
    static double gate(double t, double attack, double length, double release)
    {
        if (t < 0.0 || t >= length + release) {
            return 0.0;
        }
        const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
        const double fall = t < length ? 1.0 : 1.0 - (t - length) / release;
        return rise * fall;
    }

    // Exponential glide from `from` to `to` (both > 0) over `time`, then held.
    static double glide(double t, double from, double to, double time)
    {
        const double u = std::clamp(t / time, 0.0, 1.0);
        return from * std::pow(to / from, u);
    }

    // Frequency of a MIDI note number (69 = A4 = 440 Hz).
    static double noteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
};
