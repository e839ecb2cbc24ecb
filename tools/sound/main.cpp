// Synthesises every sound and the music and writes them into one sound pack.
// Usage: quenbrak_sounds <output pack path>
//        quenbrak_sounds --effects <folder>   (each effect as a WAV file of its entry's name,
//                                              without the music: seeds for fuzzing)

#include "tools/sound/EffectSynth.h"
#include "tools/sound/MusicTrack.h"
#include "tools/sound/PackWriter.h"

#include <exception>
#include <fstream>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kMusic = "Lumo 4 beta 4.mp3";

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}

int main(int argc, char** argv)
{
    const bool effects = argc == 3 && std::string(argv[1]) == "--effects";
    if (argc != 2 && !effects) {
        std::cerr << "usage: " << argv[0] << " <sound.pk> | --effects <folder>\n";
        return 2;
    }
    try {
        // Entry names as the settings file and the running screen ask for them.
        const std::vector<std::pair<std::string, std::function<Wave()>>> sounds = {
            {"fire.wav", [] { return EffectSynth::fire(); }},
            {"wallhit1.wav", [] { return EffectSynth::wallHit(0); }},
            {"wallhit2.wav", [] { return EffectSynth::wallHit(1); }},
            {"wallhit3.wav", [] { return EffectSynth::wallHit(2); }},
            {"wallhit4.wav", [] { return EffectSynth::wallHit(3); }},
            {"absorb.wav", [] { return EffectSynth::absorb(); }},
            {"cannons.wav", [] { return EffectSynth::cannons(); }},
            {"splatt1.wav", [] { return EffectSynth::splatt(0); }},
            {"splatt2.wav", [] { return EffectSynth::splatt(1); }},
            {"splatt3.wav", [] { return EffectSynth::splatt(2); }},
            {"splatt4.wav", [] { return EffectSynth::splatt(3); }},
            {"scream.wav", [] { return EffectSynth::scream(); }},
            {"triangle.wav", [] { return EffectSynth::shapeChime(3); }},
            {"square.wav", [] { return EffectSynth::shapeChime(4); }},
            {"pentagon.wav", [] { return EffectSynth::shapeChime(5); }},
            {"hexagon.wav", [] { return EffectSynth::shapeChime(6); }},
            // The running screen asks for this name; the bytes are a WAV, which the decoder
            // recognises by content.
            {kMusic, [] { return MusicTrack().render(); }},
        };
        if (effects) {
            for (const auto& [name, make] : sounds) {
                if (name != kMusic) {
                    writeFile(std::string(argv[2]) + "/" + name, make().encodeWav());
                }
            }
            return 0;
        }
        PackWriter pack;
        for (const auto& [name, make] : sounds) {
            pack.add(name, make().encodeWav());
        }
        pack.write(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
