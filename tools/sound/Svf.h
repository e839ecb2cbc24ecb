#pragma once

// State-variable filter (trapezoidal form): stable under per-sample cutoff changes.
class Svf
{
public:
    struct Out
    {
        double low;
        double band;
        double high;
    };

    explicit Svf(double sampleRate) : m_rate(sampleRate) {}

    // Cutoff in Hz (clamped below Nyquist), resonance q > 0 (0.707 is flat).
    void set(double cutoff, double q);
    Out process(double in);
    double low(double in) { return process(in).low; }
    double band(double in) { return process(in).band; }
    double high(double in) { return process(in).high; }

private:
    double m_rate;
    double m_k = 1.414;
    double m_a1 = 0.0;
    double m_a2 = 0.0;
    double m_a3 = 0.0;
    double m_ic1 = 0.0;
    double m_ic2 = 0.0;
};
