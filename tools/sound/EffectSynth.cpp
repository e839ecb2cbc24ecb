#include "tools/sound/EffectSynth.h"

#include "tools/sound/Envelope.h"
#include "tools/sound/Noise.h"
#include "tools/sound/Oscillator.h"
#include "tools/sound/Svf.h"

#include <cmath>
#include <vector>

namespace
{
constexpr double Fs = EffectSynth::Rate;
constexpr float EffectPeak = 0.5f;   // -6 dBFS
constexpr float WallHitPeak = 0.25f; // -12 dBFS: they come often

Wave makeWave(double seconds)
{
    return Wave(EffectSynth::Rate, 1, static_cast<std::size_t>(seconds * Fs));
}

double timeOf(std::size_t i)
{
    return static_cast<double>(i) / Fs;
}

// Ends a one-shot cleanly: 1 ms fade-in, 8 ms fade-out, then the peak.
void master(Wave& wave, float peak)
{
    wave.fadeEdges(44, 352);
    wave.normalize(peak);
}

// One struck bell voice: a sine carrier with a decaying FM modulator.
double bell(double t, double freq, double decay, double& phaseC, double& phaseM)
{
    const double index = 2.2 * std::exp(-t / 0.08);
    phaseM += 3.5 * freq / Fs;
    const double mod = index * std::sin(2.0 * M_PI * phaseM);
    phaseC += freq / Fs;
    return std::sin(2.0 * M_PI * phaseC + mod) * Envelope::hit(t, 0.002, decay);
}
}

Wave EffectSynth::fire()
{
    Wave w = makeWave(0.32);
    Oscillator left(Fs, Oscillator::Shape::Saw), right(Fs, Oscillator::Shape::Square, 0.3);
    Svf filter(Fs);
    Noise noise(11);
    for (std::size_t i = 0; i < w.frames(); ++i) {
        const double t = timeOf(i);
        // Two beams, the second 18 ms behind and a little lower, both diving in pitch.
        const double f1 = Envelope::glide(t, 2400.0, 220.0, 0.22);
        const double t2 = t - 0.018;
        const double f2 = Envelope::glide(t2, 2100.0, 180.0, 0.22);
        double v = 0.55 * left.next(f1) * Envelope::hit(t, 0.002, 0.07);
        if (t2 >= 0.0) {
            v += 0.45 * right.next(f2, 0.3) * Envelope::hit(t2, 0.002, 0.075);
        }
        v += 0.25 * noise.next() * Envelope::hit(t, 0.001, 0.012);
        filter.set(Envelope::glide(t, 9000.0, 900.0, 0.25), 2.5);
        w.at(i, 0) = static_cast<float>(filter.low(v));
    }
    master(w, EffectPeak);
    return w;
}

Wave EffectSynth::wallHit(int variant)
{
    static const double bases[4] = {1250.0, 1480.0, 1760.0, 2090.0};
    static const double ratios[4] = {1.0, 2.76, 5.40, 8.93};
    static const double decays[4] = {0.060, 0.035, 0.022, 0.012};
    const double base = bases[variant & 3];
    Wave w = makeWave(0.16);
    Noise noise(100 + variant);
    Svf click(Fs);
    click.set(5000.0, 0.9);
    std::vector<double> phases(4, 0.0);
    for (std::size_t i = 0; i < w.frames(); ++i) {
        const double t = timeOf(i);
        // Slight downward bend, as of a ricochet leaving the wall.
        const double bend = Envelope::glide(t, 1.06, 1.0, 0.05);
        double v = 0.0;
        for (int p = 0; p < 4; ++p) {
            phases[p] += base * ratios[p] * bend / Fs;
            v += std::sin(2.0 * M_PI * phases[p]) * Envelope::hit(t, 0.0005, decays[p]) / (1.0 + p);
        }
        v += 0.6 * click.high(noise.next()) * Envelope::hit(t, 0.0002, 0.004);
        w.at(i, 0) = static_cast<float>(v);
    }
    master(w, WallHitPeak);
    return w;
}

Wave EffectSynth::absorb()
{
    Wave w = makeWave(0.34);
    Noise noise(7);
    Svf filter(Fs);
    Oscillator thump(Fs, Oscillator::Shape::Sine);
    for (std::size_t i = 0; i < w.frames(); ++i) {
        const double t = timeOf(i);
        // A muffled thud swallowed into a short fizzle.
        filter.set(Envelope::glide(t, 2600.0, 180.0, 0.3), 1.2);
        double v = 0.7 * filter.low(noise.next()) * Envelope::hit(t, 0.004, 0.09);
        v += 0.8 * thump.next(Envelope::glide(t, 110.0, 42.0, 0.2)) * Envelope::hit(t, 0.003, 0.07);
        v += 0.08 * noise.next() * Envelope::hit(t - 0.04, 0.03, 0.06) * (t > 0.04 ? 1.0 : 0.0);
        w.at(i, 0) = static_cast<float>(std::tanh(1.5 * v));
    }
    master(w, EffectPeak);
    return w;
}

Wave EffectSynth::cannons()
{
    Wave w = makeWave(0.26);
    Noise noise(23);
    Svf clack(Fs), whineFilter(Fs);
    clack.set(2200.0, 3.0);
    whineFilter.set(1400.0, 1.0);
    Oscillator whine(Fs, Oscillator::Shape::Square);
    for (std::size_t i = 0; i < w.frames(); ++i) {
        const double t = timeOf(i);
        // Latch open, servo whirr, latch shut.
        const double clicks = Envelope::hit(t, 0.0005, 0.010) + 0.8 * Envelope::hit(t - 0.19, 0.0005, 0.014);
        double v = 1.2 * clack.band(noise.next()) * clicks;
        const double motor = Envelope::gate(t - 0.012, 0.02, 0.15, 0.03);
        const double f = Envelope::glide(t, 320.0, 520.0, 0.17) * (1.0 + 0.02 * std::sin(2.0 * M_PI * 38.0 * t));
        v += 0.35 * whineFilter.low(whine.next(f, 0.35)) * motor;
        w.at(i, 0) = static_cast<float>(v);
    }
    master(w, EffectPeak);
    return w;
}

Wave EffectSynth::splatt(int variant)
{
    static const double lengths[4] = {0.30, 0.36, 0.26, 0.44};
    static const double blops[4] = {420.0, 330.0, 520.0, 260.0};
    Wave w = makeWave(lengths[variant & 3]);
    Noise noise(300 + variant), scatter(900 + variant);
    Svf body(Fs), drops(Fs);
    Oscillator blop(Fs, Oscillator::Shape::Sine);
    // A few droplets after the burst, placed differently in every variant.
    std::vector<double> dropTimes, dropFreqs;
    for (int d = 0; d < 4 + variant; ++d) {
        dropTimes.push_back(0.03 + scatter.unit() * (lengths[variant & 3] - 0.1));
        dropFreqs.push_back(900.0 + 1400.0 * scatter.unit());
    }
    std::vector<double> dropPhase(dropTimes.size(), 0.0);
    for (std::size_t i = 0; i < w.frames(); ++i) {
        const double t = timeOf(i);
        body.set(Envelope::glide(t, 3500.0, 250.0, 0.18), 1.6);
        double v = 0.9 * body.low(noise.next()) * Envelope::hit(t, 0.002, 0.05);
        v += 0.7 * blop.next(Envelope::glide(t, blops[variant & 3], 70.0, 0.12)) * Envelope::hit(t, 0.001, 0.06);
        for (std::size_t d = 0; d < dropTimes.size(); ++d) {
            const double td = t - dropTimes[d];
            if (td >= 0.0) {
                dropPhase[d] += Envelope::glide(td, dropFreqs[d], dropFreqs[d] * 1.8, 0.02) / Fs;
                v += 0.18 * std::sin(2.0 * M_PI * dropPhase[d]) * Envelope::hit(td, 0.001, 0.012);
            }
        }
        drops.set(6000.0, 0.7);
        w.at(i, 0) = static_cast<float>(std::tanh(1.8 * drops.low(v)));
    }
    master(w, EffectPeak);
    return w;
}

Wave EffectSynth::scream()
{
    // 1.5 s: the siren sweeps up and down three times. The carrier's frequency is periodic
    // and its phase completes whole cycles over the loop, so the last sample leads into the first.
    const std::size_t n = static_cast<std::size_t>(1.5 * Fs);
    const double sweeps = 3.0;
    std::vector<double> freq(n);
    double cycles = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(n);
        const double lfo = 0.5 - 0.5 * std::cos(2.0 * M_PI * sweeps * u);
        freq[i] = 560.0 + 420.0 * lfo + 9.0 * std::sin(2.0 * M_PI * 30.0 * u);
        cycles += freq[i] / Fs;
    }
    const double tune = std::round(cycles) / cycles;

    // The filters and the noise run over two periods; the second is kept, when their state
    // has settled into the period.
    Svf horn(Fs), formant(Fs), hiss(Fs), smooth(Fs);
    horn.set(1100.0, 2.2);
    formant.set(2600.0, 3.0);
    hiss.set(3000.0, 0.8);
    smooth.set(5000.0, 0.7);
    Noise noise(77);
    std::vector<float> noiseLoop(n);
    for (float& s : noiseLoop) {
        s = noise.next();
    }
    Wave w(Fs, 1, n);
    for (int pass = 0; pass < 2; ++pass) {
        Oscillator saw(Fs, Oscillator::Shape::Saw);
        for (std::size_t i = 0; i < n; ++i) {
            // A buzzy saw with an odd partial, squashed through the megaphone's horn.
            const double p = saw.phase();
            const double raw = saw.next(freq[i] * tune) + 0.4 * std::sin(2.0 * M_PI * 3.0 * p);
            const double driven = std::tanh(2.0 * (horn.band(raw) + 0.5 * formant.band(raw)));
            const double v = smooth.low(driven + 0.12 * hiss.band(noiseLoop[i]));
            if (pass == 1) {
                w.at(i, 0) = static_cast<float>(v);
            }
        }
    }
    // Start at the upward zero crossing that lies closest to 0 on both sides, so both ends
    // of the loop sit at rest.
    std::size_t start = 0;
    float best = 1e9f;
    for (std::size_t i = 1; i < n; ++i) {
        const float before = w.at(i - 1, 0), after = w.at(i, 0);
        if (before < 0.0f && after >= 0.0f && after - before < best) {
            best = after - before;
            start = i;
        }
    }
    Wave out(Fs, 1, n);
    for (std::size_t i = 0; i < n; ++i) {
        out.at(i, 0) = w.at((i + start) % n, 0);
    }
    out.normalize(EffectPeak);
    return out;
}

Wave EffectSynth::shapeChime(int notes)
{
    // A major pentatonic climb from E5; more sides, higher and longer.
    static const int steps[6] = {0, 4, 7, 12, 16, 19};
    const double gap = notes >= 6 ? 0.085 : 0.1;
    const double ring = 0.35 + 0.05 * notes;
    const double length = gap * (notes - 1) + ring + 0.1;
    Wave w = makeWave(length);
    std::vector<double> pc(notes * 2, 0.0), pm(notes * 2, 0.0);
    Noise sparkle(40 + notes);
    Svf air(Fs);
    air.set(7000.0, 0.7);
    for (std::size_t i = 0; i < w.frames(); ++i) {
        const double t = timeOf(i);
        double v = 0.0;
        for (int k = 0; k < notes; ++k) {
            const double tk = t - gap * k;
            if (tk < 0.0) {
                continue;
            }
            const double f = Envelope::noteHz(76 + steps[k]);
            // The last note rings longest, doubled an octave up on the hexagon.
            const double decay = k == notes - 1 ? ring * 0.5 : 0.12;
            v += 0.5 * bell(tk, f, decay, pc[2 * k], pm[2 * k]);
            if (notes >= 6 && k == notes - 1) {
                v += 0.25 * bell(tk, 2.0 * f, decay, pc[2 * k + 1], pm[2 * k + 1]);
            }
        }
        if (notes >= 5) {
            v += 0.05 * air.high(sparkle.next()) * Envelope::hit(t - gap * (notes - 1), 0.01, 0.15) *
                 (t > gap * (notes - 1) ? 1.0 : 0.0);
        }
        w.at(i, 0) = static_cast<float>(v);
    }
    master(w, EffectPeak);
    return w;
}
