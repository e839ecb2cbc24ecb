#pragma once

#include "tools/sound/Wave.h"

#include <string>
#include <vector>

// The level's music: 48 bars at 128 beats a minute (90 s), stereo at 44.1 kHz, in A minor.
// Rendered as one period of an endless repetition: every tail that rings past the end is
// folded onto the start, so the last sample leads straight into the first.
class MusicTrack
{
public:
    static constexpr int Rate = 44100;
    static constexpr int Bars = 48;
    static constexpr int StepsPerBar = 16;
    static constexpr double Bpm = 128.0;

    MusicTrack();
    Wave render();

    struct Note
    {
        int pitch;  // MIDI note number
        int start;  // in sixteenths from the start of the phrase
        int length; // in sixteenths
    };
    // "A4:4 C5:2 r:2 ..." -> notes; "r" is a rest, lengths in sixteenths.
    static std::vector<Note> parsePhrase(const std::string& text);

private:
    struct Section;

    double stepSeconds() const { return 60.0 / Bpm / 4.0; }
    std::size_t frameOf(double step) const;
    std::size_t loopFrames() const;

    void arrange();
    void addSection(const Section& section, int firstBar);
    void addDrums(const Section& section, int bar, bool lastBarOfSection);
    void addLead(const std::vector<Note>& phrase, int firstBar, int transpose, float gain);

    void kick(double step, float gain);
    void snare(double step, float gain);
    void hat(double step, bool open, float gain);
    void bass(int pitch, double step, double length);
    void pad(const std::vector<int>& chord, double step, double length);
    void arp(int pitch, double step, float pan);
    void lead(int pitch, double step, double length, float gain);

    void addDelay();
    void addDucking();
    Wave finish();

    std::size_t m_length;
    std::vector<float> m_left, m_right;   // drums, bass and everything not ducked
    std::vector<float> m_padL, m_padR;    // pads, ducked under the kick
    std::vector<float> m_send;            // mono send to the echo
    std::vector<double> m_kickSteps;
};
