/*
 * Composes a looping stereo piece note by note and returns it as a Wave. arrange() walks six
 * sections whose drums, bass, arpeggio and lead are added straight into m_left and m_right, while
 * pads go to m_padL and m_padR and the echo feed to m_send. addDucking() and addDelay() mix those
 * side buffers in, so they have to run after arrange() and before finish(), which folds the tail
 * back. Voices add to what the buffers hold and kick() appends to m_kickSteps, so a second
 * render() on the same object would pile up on the first.
 */
#include "tools/sound/MusicTrack.h"

#include "tools/sound/Envelope.h"
#include "tools/sound/Noise.h"
#include "tools/sound/Oscillator.h"
#include "tools/sound/Svf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace
{
constexpr double Fs = MusicTrack::Rate;
// Room past the loop's end for releases and echoes. It has to stay shorter than the loop, since
// finish() folds it back in a single pass.
constexpr double TailSeconds = 5.0;
constexpr int TotalSteps = MusicTrack::Bars * MusicTrack::StepsPerBar;
// Nothing sounds in the loop's last sixteenth: the seam falls into this short breath.
constexpr int LastStep = TotalSteps - 1;

enum Chord
{
    Am,
    F,
    C,
    G,
    E,
    Em
};

// Pitches are MIDI note numbers. addSection() indexes voicing with 0 to 2, so a chord needs at
// least three notes.
struct ChordNotes
{
    int root;
    std::vector<int> voicing;
};

// The voicings stay between 53 and 64, so the pads move by small intervals while the bass roots
// jump underneath. A value outside the enum falls through to Am.
ChordNotes notesOf(Chord chord)
{
    switch (chord) {
    case Am: return {33, {57, 60, 64}};
    case F: return {29, {53, 57, 60}};
    case C: return {36, {55, 60, 64}};
    case G: return {31, {55, 59, 62}};
    case E: return {28, {56, 59, 64}};
    case Em: return {28, {55, 59, 64}};
    }
    return {33, {57, 60, 64}};
}

// One chord per bar. Both progressions end on E, the dominant of the Am that opens MainChords.
const std::array<Chord, 8> MainChords = {Am, F, C, G, Am, F, G, E};
const std::array<Chord, 8> BreakChords = {F, G, Em, Am, F, G, E, E};

// Lead phrases, eight bars each, over MainChords.
const char* const ThemeA =
    "A4:4 C5:2 E5:2 A5:4 G5:2 E5:2 "
    "F5:6 E5:2 C5:4 A4:4 "
    "G4:2 C5:2 E5:2 G5:4 E5:2 D5:2 C5:2 "
    "D5:6 B4:2 G4:4 r:4 "
    "A4:2 A4:2 C5:2 E5:2 A5:3 B5:1 C6:4 "
    "A5:4 F5:4 C5:4 F5:4 "
    "G5:4 B5:4 D6:4 B5:2 G5:2 "
    "G#5:8 E5:4 B4:4";
// In both themes the lengths add up to 16 steps a bar, 128 a phrase. Nothing checks this: a
// changed length shifts the notes after it against the chords.
const char* const ThemeB =
    "E5:2 A5:2 C6:2 B5:2 A5:4 E5:4 "
    "F5:2 A5:2 C6:2 A5:2 F5:4 C5:4 "
    "E5:2 G5:2 C6:2 G5:2 E5:4 G5:4 "
    "D6:4 B5:4 G5:4 D5:4 "
    "C6:3 B5:1 A5:4 E5:4 A5:4 "
    "C6:4 A5:2 F5:2 A5:4 C6:4 "
    "D6:4 C6:2 B5:2 G5:4 B5:4 "
    "B5:4 G#5:4 E5:8";

// Equal-power panning: the squares of the left and right gains add up to 1, so loudness holds
// across the field. pan runs from -1 (left) to 1 (right), beyond which one of the roots turns NaN.
// At 0 both gains are about 0.71.
float panLeft(float pan)
{
    return std::sqrt(0.5f * (1.0f - pan));
}

float panRight(float pan)
{
    return std::sqrt(0.5f * (1.0f + pan));
}

// Semitones above C, for upper-case natural notes. Anything else throws, so parsePhrase() has to
// catch the rest "r" before calling this.
int semitoneOf(char letter)
{
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    }
    throw std::invalid_argument(std::string("MusicTrack: bad note letter ") + letter);
}
}

// Plan for eight bars. The chords and theme pointers are borrowed, so what they point to has to
// outlive the section.
struct MusicTrack::Section
{
    const std::array<Chord, 8>* chords;
    // Also picks the ending of the last bar: a snare fill when set, a full-bar snare roll when
    // not.
    bool kick;
    bool snare;
    int hats;       // 0 none, 1 eighths, 2 sixteenths with open off-beats
    bool bassRiff;  // eighth-note riff, else one long note a bar
    int arpFromBar; // 8: no arpeggio
    // Text for parsePhrase(), or nullptr for a section without a lead.
    const char* theme;
    int themeTranspose;
    bool doubleTheme;
};

MusicTrack::MusicTrack()
{
    m_length = loopFrames() + static_cast<std::size_t>(TailSeconds * Fs);
    for (auto* buffer : {&m_left, &m_right, &m_padL, &m_padR, &m_send}) {
        buffer->assign(m_length, 0.0f);
    }
}

// Reads tokens of the form name:length, lengths in steps; a note starts at the sum of the lengths
// before it. "G#5:8" gives 12 * (5 + 1) + 7 + 1 = 80, held for 8 steps. A missing number makes
// std::stoi throw.
std::vector<MusicTrack::Note> MusicTrack::parsePhrase(const std::string& text)
{
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    int step = 0;
    while (in >> token) {
        const std::size_t colon = token.find(':');
        if (colon == std::string::npos || colon == 0) {
            throw std::invalid_argument("MusicTrack: bad phrase token " + token);
        }
        const int length = std::stoi(token.substr(colon + 1));
        const std::string name = token.substr(0, colon);
        // A rest adds no note but still moves step on below.
        if (name != "r") {
            int semitone = semitoneOf(name[0]);
            std::size_t pos = 1;
            if (pos < name.size() && (name[pos] == '#' || name[pos] == 'b')) {
                semitone += name[pos] == '#' ? 1 : -1;
                ++pos;
            }
            const int octave = std::stoi(name.substr(pos));
            // Octave 4 starts at MIDI 60, so A4 becomes 69, the 440 Hz reference of
            // Envelope::noteHz().
            notes.push_back({12 * (octave + 1) + semitone, step, length});
        }
        step += length;
    }
    return notes;
}

// Rounds from the absolute step instead of summing rounded step lengths, so timing errors don't
// build up over the piece.
std::size_t MusicTrack::frameOf(double step) const
{
    return static_cast<std::size_t>(std::llround(step * stepSeconds() * Fs));
}

std::size_t MusicTrack::loopFrames() const
{
    return frameOf(TotalSteps);
}

Wave MusicTrack::render()
{
    arrange();
    addDucking();
    addDelay();
    return finish();
}

// Lays the sections end to end over bars 0 to 47. MusicTrack::Bars has to agree: the voices drop
// notes from LastStep on, so a section placed beyond it would vanish without an error.
void MusicTrack::arrange()
{
    const Section intro{&MainChords, true, false, 1, true, 4, nullptr, 0, false};
    const Section themeA{&MainChords, true, true, 2, true, 8, ThemeA, 0, false};
    const Section themeB{&MainChords, true, true, 2, true, 0, ThemeB, 0, false};
    const Section breakdown{&BreakChords, false, false, 1, false, 0, nullptr, 0, false};
    const Section themeA2{&MainChords, true, true, 2, true, 0, ThemeA, 0, true};
    const Section themeB2{&MainChords, true, true, 2, true, 0, ThemeB, 0, true};
    const Section* order[6] = {&intro, &themeA, &themeB, &breakdown, &themeA2, &themeB2};
    for (int s = 0; s < 6; ++s) {
        addSection(*order[s], 8 * s);
    }
}

void MusicTrack::addSection(const Section& section, int firstBar)
{
    for (int b = 0; b < 8; ++b) {
        const int bar = firstBar + b;
        const double barStep = bar * StepsPerBar;
        const ChordNotes chord = notesOf((*section.chords)[b]);
        addDrums(section, bar, b == 7);
        pad(chord.voicing, barStep, StepsPerBar);
        if (section.bassRiff) {
            // Semitones above the root. On Am (33) this plays 33 33 45 33 33 45 33 40; holding 1.6
            // of the 2 steps leaves a gap between notes.
            static const int riff[8] = {0, 0, 12, 0, 0, 12, 0, 7};
            for (int e = 0; e < 8; ++e) {
                bass(chord.root + riff[e], barStep + 2 * e, 1.6);
            }
        } else {
            bass(chord.root, barStep, 14);
        }
        if (b >= section.arpFromBar) {
            static const int pattern[8] = {0, 1, 2, 3, 2, 1, 3, 2};
            for (int s = 0; s < StepsPerBar; ++s) {
                const int index = pattern[s % 8];
                // Index 3 is the lowest chord note two octaves up, above the others, which are
                // raised by one. Am runs 69 72 76 81 76 72 81 76.
                const int pitch = index == 3 ? chord.voicing[0] + 24 : chord.voicing[index] + 12;
                arp(pitch, barStep + s, (s % 2 == 0) ? -0.5f : 0.5f);
            }
        }
    }
    if (section.theme != nullptr) {
        const std::vector<Note> phrase = parsePhrase(section.theme);
        addLead(phrase, firstBar, section.themeTranspose, 0.22f);
        if (section.doubleTheme) {
            // The double lies an octave higher at about a third of the gain, so it colours the
            // theme without covering it.
            addLead(phrase, firstBar, section.themeTranspose + 12, 0.07f);
        }
    }
}

void MusicTrack::addDrums(const Section& section, int bar, bool lastBarOfSection)
{
    const double barStep = bar * StepsPerBar;
    const bool fill = lastBarOfSection && section.kick;
    const bool build = lastBarOfSection && !section.kick;
    if (section.kick) {
        for (int beat = 0; beat < 4; ++beat) {
            kick(barStep + 4 * beat, 0.9f);
        }
    }
    if (section.snare) {
        snare(barStep + 4, 0.5f);
        // The fill has its own hit on step 12, so the plain one is left out to avoid doubling it.
        if (!fill) {
            snare(barStep + 12, 0.5f);
        }
    }
    if (fill) {
        // Gain rises from 0.25 on step 10 to 0.45 on step 14, and step 15 stays empty before the
        // next section.
        for (int s = 10; s < 15; ++s) {
            snare(barStep + s, 0.25f + 0.05f * (s - 10));
        }
    }
    if (build) {
        // The breakdown winds up into the next section with a snare roll.
        for (int s = 0; s < 16; ++s) {
            snare(barStep + s, 0.08f + 0.025f * s);
        }
    }
    for (int s = 0; s < StepsPerBar; ++s) {
        if (section.hats == 1 && s % 2 == 0) {
            hat(barStep + s, false, s % 4 == 2 ? 0.14f : 0.08f);
        } else if (section.hats == 2) {
            const bool open = s % 4 == 2;
            hat(barStep + s, open, open ? 0.10f : (s % 2 == 0 ? 0.11f : 0.06f));
        }
    }
}

void MusicTrack::addLead(const std::vector<Note>& phrase, int firstBar, int transpose, float gain)
{
    for (const Note& note : phrase) {
        lead(note.pitch + transpose, firstBar * StepsPerBar + note.start, note.length, gain);
    }
}

void MusicTrack::kick(double step, float gain)
{
    if (step >= LastStep) {
        return;
    }
    // Recorded after the LastStep test, so addDucking() dips the pads only for kicks that sound.
    m_kickSteps.push_back(step);
    const std::size_t start = frameOf(step);
    Oscillator body(Fs, Oscillator::Shape::Sine);
    // The seed depends only on the position in the track; the | 1u keeps it nonzero for a kick at
    // frame 0.
    Noise noise(static_cast<std::uint32_t>(start) | 1u);
    Svf click(Fs);
    click.set(3000.0, 0.7);
    const std::size_t n = static_cast<std::size_t>(0.42 * Fs);
    for (std::size_t i = 0; i < n && start + i < m_length; ++i) {
        const double t = i / Fs;
        double v = body.next(Envelope::glide(t, 170.0, 46.0, 0.09)) * Envelope::hit(t, 0.0008, 0.17);
        v += 0.25 * click.high(noise.next()) * Envelope::hit(t, 0.0003, 0.004);
        // The gate closes at 0.36 + 0.06 = 0.42 s, the same length as n, so the hit ends at zero
        // without a click. Change both together.
        v = std::tanh(1.4 * v) * gain * Envelope::gate(t, 0.0, 0.36, 0.06);
        m_left[start + i] += static_cast<float>(v);
        m_right[start + i] += static_cast<float>(v);
    }
}

void MusicTrack::snare(double step, float gain)
{
    if (step >= LastStep) {
        return;
    }
    const std::size_t start = frameOf(step);
    Oscillator tone(Fs, Oscillator::Shape::Triangle);
    Noise noise(static_cast<std::uint32_t>(start) * 2654435761u + 1u);
    Svf rattle(Fs), sizzle(Fs);
    rattle.set(1900.0, 0.9);
    sizzle.set(6000.0, 0.7);
    const std::size_t n = static_cast<std::size_t>(0.26 * Fs);
    for (std::size_t i = 0; i < n && start + i < m_length; ++i) {
        const double t = i / Fs;
        // One noise sample feeds both filters, so rattle and sizzle are two bands of the same
        // noise.
        const double white = noise.next();
        double v = 0.6 * tone.next(Envelope::glide(t, 240.0, 170.0, 0.03)) * Envelope::hit(t, 0.0008, 0.045);
        v += 0.9 * rattle.band(white) * Envelope::hit(t, 0.0008, 0.08);
        v += 0.4 * sizzle.high(white) * Envelope::hit(t, 0.0008, 0.11);
        v *= gain * Envelope::gate(t, 0.0, 0.2, 0.06);
        m_left[start + i] += static_cast<float>(v * panLeft(0.1f));
        m_right[start + i] += static_cast<float>(v * panRight(0.1f));
    }
}

void MusicTrack::hat(double step, bool open, float gain)
{
    if (step >= LastStep) {
        return;
    }
    const std::size_t start = frameOf(step);
    Noise noise(static_cast<std::uint32_t>(start) * 40503u + 7u);
    Svf filter(Fs);
    filter.set(open ? 7500.0 : 9000.0, 1.1);
    const double decay = open ? 0.09 : 0.022;
    const std::size_t n = static_cast<std::size_t>((open ? 0.3 : 0.09) * Fs);
    for (std::size_t i = 0; i < n && start + i < m_length; ++i) {
        const double t = i / Fs;
        // At 0.3 s the open hat's envelope is still near 0.036; this linear fade takes it down to
        // zero where the loop stops.
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(n);
        const double v = filter.high(noise.next()) * Envelope::hit(t, 0.0005, decay) * gain * fade;
        m_left[start + i] += static_cast<float>(v * panLeft(0.35f));
        m_right[start + i] += static_cast<float>(v * panRight(0.35f));
    }
}

void MusicTrack::bass(int pitch, double step, double length)
{
    if (step >= LastStep) {
        return;
    }
    // Ends the note half a step before LastStep. One that starts a step before it shrinks from 1.6
    // steps to 0.5.
    length = std::min(length, LastStep - 0.5 - step);
    const std::size_t start = frameOf(step);
    const double seconds = length * stepSeconds();
    const double f = Envelope::noteHz(pitch);
    Oscillator saw(Fs, Oscillator::Shape::Saw), sub(Fs, Oscillator::Shape::Sine);
    Svf filter(Fs);
    const std::size_t n = static_cast<std::size_t>((seconds + 0.03) * Fs);
    for (std::size_t i = 0; i < n && start + i < m_length; ++i) {
        const double t = i / Fs;
        // The cutoff leaps from 260 to 1960 Hz in 2 ms and falls back with a 70 ms time constant,
        // which gives each note its pluck.
        filter.set(260.0 + 1700.0 * Envelope::hit(t, 0.002, 0.07), 1.8);
        // The sine skips the filter, so the fundamental stays full while the cutoff falls.
        double v = filter.low(saw.next(f)) + 0.6 * sub.next(f);
        v = std::tanh(1.6 * v) * 0.34 * Envelope::gate(t, 0.003, seconds, 0.03);
        m_left[start + i] += static_cast<float>(v);
        m_right[start + i] += static_cast<float>(v);
    }
}

void MusicTrack::pad(const std::vector<int>& chord, double step, double length)
{
    if (step >= LastStep) {
        return;
    }
    // A 16-step pad that starts 16 steps before the track's end is cut to 13, which leaves time
    // for its release. Pads start on bar lines, so the result stays positive.
    length = std::min(length, LastStep - 2.0 - step);
    const std::size_t start = frameOf(step);
    const double seconds = length * stepSeconds();
    const double release = 0.2;
    // In semitones: each chord note gets three saws 9 cents apart, spread from left to right by
    // pans.
    static const double detune[3] = {-0.09, 0.0, 0.09};
    static const float pans[3] = {-0.7f, 0.0f, 0.7f};
    const std::size_t n = static_cast<std::size_t>((seconds + release) * Fs);
    for (std::size_t k = 0; k < chord.size(); ++k) {
        for (int d = 0; d < 3; ++d) {
            // Different starting phases keep the stacked saws from all beginning their cycle on
            // the same frame.
            Oscillator osc(Fs, Oscillator::Shape::Saw, 0.31 * (k * 3 + d));
            Svf filter(Fs);
            const double f = Envelope::noteHz(chord[k] + detune[d]);
            for (std::size_t i = 0; i < n && start + i < m_length; ++i) {
                const double t = i / Fs;
                if (i % 32 == 0) {
                    // The sweep from 900 to 2200 Hz takes 0.6 s, slow enough to refresh the cutoff
                    // once in 32 frames.
                    filter.set(900.0 + 1300.0 * Envelope::gate(t, 0.6, seconds, release), 0.8);
                }
                const double v = filter.low(osc.next(f)) * 0.045 * Envelope::gate(t, 0.06, seconds, release);
                // Kept out of m_left and m_right so that addDucking() can turn down the pads
                // alone.
                m_padL[start + i] += static_cast<float>(v * panLeft(pans[d]));
                m_padR[start + i] += static_cast<float>(v * panRight(pans[d]));
            }
        }
    }
}

void MusicTrack::arp(int pitch, double step, float pan)
{
    if (step >= LastStep) {
        return;
    }
    const std::size_t start = frameOf(step);
    const double f = Envelope::noteHz(pitch);
    Oscillator osc(Fs, Oscillator::Shape::Square);
    Svf filter(Fs);
    const std::size_t n = static_cast<std::size_t>(0.2 * Fs);
    for (std::size_t i = 0; i < n && start + i < m_length; ++i) {
        const double t = i / Fs;
        filter.set(700.0 + 4200.0 * Envelope::hit(t, 0.001, 0.05), 1.4);
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(n);
        const double v = filter.low(osc.next(f, 0.25)) * Envelope::hit(t, 0.002, 0.07) * 0.09 * fade;
        m_left[start + i] += static_cast<float>(v * panLeft(pan));
        m_right[start + i] += static_cast<float>(v * panRight(pan));
        // Half level into the echo, against the full level that lead() sends.
        m_send[start + i] += static_cast<float>(0.5 * v);
    }
}

void MusicTrack::lead(int pitch, double step, double length, float gain)
{
    if (step >= LastStep) {
        return;
    }
    // Stops a step before LastStep: an 8-step note that starts 8 steps before the track's end is
    // held for 6.
    length = std::min(length, LastStep - 1.0 - step);
    const std::size_t start = frameOf(step);
    // Sounding for 92% of the written length separates repeated notes.
    const double seconds = length * stepSeconds() * 0.92;
    const double release = 0.08;
    const double f = Envelope::noteHz(pitch);
    Oscillator a(Fs, Oscillator::Shape::Saw), b(Fs, Oscillator::Shape::Saw, 0.5),
        c(Fs, Oscillator::Shape::Square, 0.25);
    Svf filter(Fs);
    const std::size_t n = static_cast<std::size_t>((seconds + release) * Fs);
    for (std::size_t i = 0; i < n && start + i < m_length; ++i) {
        const double t = i / Fs;
        // Vibrato grows in on held notes.
        const double depth = 0.25 * std::clamp((t - 0.15) / 0.2, 0.0, 1.0);
        // depth is in semitones: zero for the first 0.15 s, then up to 0.25 at 0.35 s, so short
        // notes stay straight.
        const double bend = std::pow(2.0, depth * std::sin(2.0 * M_PI * 5.5 * t) / 12.0);
        if (i % 16 == 0) {
            filter.set(1300.0 + 3800.0 * Envelope::hit(t, 0.004, 0.22), 1.3);
        }
        // Two saws about 6 cents either side of the pitch beat against each other, over a square
        // an octave below.
        const double raw = a.next(f * bend * 1.0035) + b.next(f * bend * 0.9965) + 0.5 * c.next(f * bend * 0.5);
        const double v = filter.low(raw) * gain * 0.5 * Envelope::gate(t, 0.008, seconds, release);
        m_left[start + i] += static_cast<float>(v * panLeft(-0.1f));
        m_right[start + i] += static_cast<float>(v * panRight(-0.1f));
        m_send[start + i] += static_cast<float>(v);
    }
}

void MusicTrack::addDucking()
{
    // Pads dip under every kick, so the beat pumps.
    const std::size_t loop = loopFrames();
    std::vector<float> gain(m_length, 1.0f);
    for (double kickStep : m_kickSteps) {
        // The second copy lies one loop later, so pad sound in the tail gets the same dips as the
        // opening bars it is folded onto.
        for (std::size_t copy = 0; copy < 2; ++copy) {
            const std::size_t start = frameOf(kickStep) + copy * loop;
            const std::size_t n = static_cast<std::size_t>(0.3 * Fs);
            for (std::size_t i = 0; i < n && start + i < m_length; ++i) {
                const double t = i / Fs;
                const float duck = static_cast<float>(1.0 - 0.6 * Envelope::hit(t, 0.005, 0.09));
                // Taking the minimum keeps overlapping dips from multiplying. A dip bottoms out at
                // 0.4 after 5 ms and is almost back to 1 when its 0.3 s window ends.
                gain[start + i] = std::min(gain[start + i], duck);
            }
        }
    }
    for (std::size_t i = 0; i < m_length; ++i) {
        m_left[i] += m_padL[i] * gain[i];
        m_right[i] += m_padR[i] * gain[i];
    }
}

void MusicTrack::addDelay()
{
    // Ping-pong echo of a dotted eighth, darkened a little on every pass.
    const std::size_t d = frameOf(3);
    const float feedback = 0.42f;
    const float wet = 0.35f;
    std::vector<float> a(m_length, 0.0f), b(m_length, 0.0f);
    float toneA = 0.0f, toneB = 0.0f;
    // Starts at d because the lines below read d frames back; before that there is nothing to
    // echo.
    for (std::size_t i = d; i < m_length; ++i) {
        // Line a takes the send plus what returns from b, and b is fed by a alone, so echoes
        // alternate left and right: left after 3 steps, right after 6 at 0.42, left after 9 at
        // about 0.18. Moving halfway to the input on each frame is a one-pole low-pass, which does
        // the darkening.
        toneA += 0.5f * ((m_send[i - d] + feedback * b[i - d]) - toneA);
        toneB += 0.5f * (feedback * a[i - d] - toneB);
        a[i] = toneA;
        b[i] = toneB;
        m_left[i] += wet * a[i];
        m_right[i] += wet * b[i];
    }
}

Wave MusicTrack::finish()
{
    const std::size_t loop = loopFrames();
    // Fold the ringing tail onto the start: the loop is then one period of the endless piece.
    for (std::size_t i = loop; i < m_length; ++i) {
        // Has to come before the search and the peak scan below, as the folded sound changes both.
        m_left[i - loop] += m_left[i];
        m_right[i - loop] += m_right[i];
    }
    // Begin at the quietest point of the final breath before the downbeat.
    const std::size_t searchFrom = loop - static_cast<std::size_t>(0.03 * Fs);
    // Only the last 30 ms are searched, so the downbeat comes at most that long after the start of
    // the output.
    std::size_t start = searchFrom;
    float quietest = 1e9f;
    for (std::size_t i = searchFrom; i < loop; ++i) {
        const float level = std::fabs(m_left[i]) + std::fabs(m_right[i]);
        if (level < quietest) {
            quietest = level;
            start = i;
        }
    }
    float peak = 0.0f;
    for (std::size_t i = 0; i < loop; ++i) {
        peak = std::max({peak, std::fabs(m_left[i]), std::fabs(m_right[i])});
    }
    // The loudest sample lands on tanh(1.6), about 0.92, and one at half the peak on tanh(0.8),
    // about 0.66, so quiet parts gain on loud ones. A silent mix takes 1.0 and avoids dividing by
    // zero.
    const double drive = peak > 0.0f ? 1.6 / peak : 1.0;
    Wave out(Fs, 2, loop);
    for (std::size_t i = 0; i < loop; ++i) {
        // Reading modulo loop rotates the piece without dropping a frame, so the output's last
        // frame still leads into its first.
        const std::size_t j = (i + start) % loop;
        // Saturation on the sum rounds the peaks and lifts the level; per sample, it keeps the period.
        out.at(i, 0) = static_cast<float>(std::tanh(drive * m_left[j]));
        out.at(i, 1) = static_cast<float>(std::tanh(drive * m_right[j]));
    }
    // About -1 dBFS. It follows the tanh, which has changed the peak.
    out.normalize(0.89f);
    return out;
}
