#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Sound files of any rate and length, made in memory for the decoder's tests: a square wave of
// frames frames per channel, as 16-bit samples unless said otherwise.
class SoundFiles {
public:
    static std::string aiff(std::uint32_t rate, int channels, int bits, std::uint32_t frames);
    // A VOC file of one block of 8-bit mono samples.
    static std::string voc(std::uint32_t rate, std::uint32_t frames);
    // Ogg Vorbis, through libvorbisenc at a middling quality, with a comment of that many bytes.
    static std::string ogg(std::uint32_t rate, int channels, std::uint32_t frames, std::size_t commentBytes = 0);
    // FLAC, through libFLAC.
    static std::string flac(std::uint32_t rate, int channels, std::uint32_t frames);

private:
    static float sample(std::uint32_t frame);
};
