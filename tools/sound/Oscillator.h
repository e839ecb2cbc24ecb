#pragma once

// Band-limited (PolyBLEP) oscillator; the frequency may change every sample.
class Oscillator
{
public:
    enum class Shape
    {
        Sine,
        Triangle,
        Saw,
        Square
    };

    Oscillator(double sampleRate, Shape shape, double phase = 0.0);

    // One sample in -1..1 at the given frequency (Hz); pulseWidth applies to Square.
    double next(double frequency, double pulseWidth = 0.5);
    double phase() const { return m_phase; }

private:
    double m_rate;
    Shape m_shape;
    double m_phase;
};
