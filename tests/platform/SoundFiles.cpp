/*
 * Builds complete sound files in strings, all from the same square wave given by sample(). AIFF
 * and VOC are laid out byte by byte with putBig and putLittle, while Ogg Vorbis and FLAC are fed
 * to their encoder libraries, whose output is appended to the string as it appears. If the Vorbis
 * or FLAC encoder refuses its settings, the result is an empty string.
 */
#include "tests/platform/SoundFiles.h"

#include <FLAC/stream_encoder.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <ctime>
#include <vector>

namespace {

// Writes the low bytes of value, highest first: 0x1234 in 2 bytes becomes 12 34. bytes must not
// exceed 4, or the shift passes the width of value.
void putBig(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) {
        out += char((value >> (8 * i)) & 0xFF);
    }
}

void putLittle(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out += char((value >> (8 * i)) & 0xFF);
    }
}

// An integer rate as the 80-bit extended float of an AIFF COMM chunk.
std::string extended(std::uint32_t rate)
{
    // Finds the highest set bit, which gives the exponent (bias 16383). The mantissa keeps its
    // leading one explicitly, so the rate is shifted until that bit is on top: 44100 has top 15,
    // giving exponent 0x400E and mantissa 0xAC440000.
    int top = 31;
    while (top > 0 && !(rate & (1u << top))) {
        --top;
    }
    std::string out;
    putBig(out, std::uint32_t(16383 + top), 2);
    putBig(out, rate << (31 - top), 4);
    putBig(out, 0, 4);
    return out;
}

void appendPages(ogg_stream_state& stream, std::string& out, bool flush)
{
    ogg_page page;
    // A flush forces out a page even when it is not full; pageout waits until enough data has
    // gathered.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.append(reinterpret_cast<const char*>(page.header), std::size_t(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
    }
}

// libFLAC hands back as out the client pointer given at initialisation, here the result string.
FLAC__StreamEncoderWriteStatus appendFlac(const FLAC__StreamEncoder*, const FLAC__byte buffer[], size_t bytes,
                                          uint32_t, uint32_t, void* out)
{
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(buffer), bytes);
    return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
}

}

float SoundFiles::sample(std::uint32_t frame)
{
    // Frames 0 to 49 are -0.25 and 50 to 99 are 0.25, so a period is 100 frames at any rate, 441
    // Hz at 44100.
    return (frame / 50) % 2 ? 0.25f : -0.25f;
}

std::string SoundFiles::aiff(std::uint32_t rate, int channels, int bits, std::uint32_t frames)
{
    std::string data;
    for (std::uint32_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            // Converting a negative value to unsigned wraps, so its low bytes are the two's
            // complement: -0.25 becomes -32 or 0xE0 in 8 bits, and -8192 or 0xE000 in 16.
            putBig(data, std::uint32_t(std::lround(sample(i) * (bits == 8 ? 127 : 32767))), bits / 8);
        }
    }
    std::string common = "COMM";
    // 18 is 2 + 4 + 2 bytes for channels, frames and bits, plus 10 for the rate.
    putBig(common, 18, 4);
    putBig(common, std::uint32_t(channels), 2);
    putBig(common, frames, 4);
    putBig(common, std::uint32_t(bits), 2);
    common += extended(rate);
    std::string sound = "SSND";
    // The extra 8 bytes are the offset and block size fields, both zero.
    putBig(sound, std::uint32_t(8 + data.size()), 4);
    putBig(sound, 0, 4);
    putBig(sound, 0, 4);
    sound += data;
    std::string file = "FORM";
    // The size counts the 4 bytes of "AIFF" and both chunks, but not the FORM header itself.
    putBig(file, std::uint32_t(4 + common.size() + sound.size()), 4);
    return file + "AIFF" + common + sound;
}

std::string SoundFiles::voc(std::uint32_t rate, std::uint32_t frames)
{
    std::string file("Creative Voice File\x1a", 20);
    // The first block starts at byte 26, after the 20-byte signature and three 2-byte fields.
    putLittle(file, 26, 2);
    putLittle(file, 0x010A, 2);
    // The check value is the complemented version plus 0x1234, cut to 16 bits: 0xFEF5 + 0x1234
    // gives 0x1129.
    putLittle(file, 0x1129, 2);
    file += char(1);
    // The block length includes the rate and codec bytes that precede the samples.
    putLittle(file, frames + 2, 3);
    // The rate is stored as a rounded period: 8000 gives 131 exactly, but 11025 gives 166, which
    // reads back as 11111.
    file += char(256 - 1000000 / rate);
    file += char(0);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // Unsigned samples centre on 128, so these are 128 plus and minus 32, a quarter of full
        // scale.
        file += char(sample(i) > 0 ? 0xA0 : 0x60);
    }
    return file + char(0);
}

std::string SoundFiles::ogg(std::uint32_t rate, int channels, std::uint32_t frames, std::size_t commentBytes)
{
    vorbis_info info;
    vorbis_info_init(&info);
    std::string out;
    if (vorbis_encode_init_vbr(&info, channels, long(rate), 0.4f) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    if (commentBytes > 0) {
        vorbis_comment_add_tag(&comment, "TITLE", std::string(commentBytes, 'q').c_str());
    }
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet identification, comments, books;
    vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &books);
    ogg_stream_packetin(&stream, &identification);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &books);
    // Flushing here makes the audio start on a new page, as Vorbis in Ogg requires.
    appendPages(stream, out, true);
    const std::uint32_t step = 1024;
    // The condition allows one pass after the last frame, whose zero count tells the encoder the
    // stream has ended. For 2500 frames the counts are 1024, 1024, 452 and 0; done then becomes
    // 2501 and the loop stops.
    for (std::uint32_t done = 0; done <= frames;) {
        const std::uint32_t count = std::min(step, frames - done);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(count));
            for (std::uint32_t i = 0; i < count; ++i) {
                for (int c = 0; c < channels; ++c) {
                    buffer[c][i] = sample(done + i);
                }
            }
            vorbis_analysis_wrote(&dsp, int(count));
        }
        done += count == 0 ? 1 : count;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is asked for here because the bitrate manager hands them out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                appendPages(stream, out, false);
            }
        }
    }
    appendPages(stream, out, true);
    // The block refers to the dsp state and that to info, so they are cleared in this order, info
    // last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::string SoundFiles::flac(std::uint32_t rate, int channels, std::uint32_t frames)
{
    std::string out;
    FLAC__StreamEncoder* encoder = FLAC__stream_encoder_new();
    FLAC__stream_encoder_set_channels(encoder, uint32_t(channels));
    FLAC__stream_encoder_set_bits_per_sample(encoder, 16);
    FLAC__stream_encoder_set_sample_rate(encoder, rate);
    // Outside the streamable subset the encoder accepts unusual sample rates too.
    FLAC__stream_encoder_set_streamable_subset(encoder, false);
    // With no seek callback the encoder cannot go back to correct the header, so this count is
    // what the file states as its length.
    FLAC__stream_encoder_set_total_samples_estimate(encoder, frames);
    if (FLAC__stream_encoder_init_stream(encoder, appendFlac, nullptr, nullptr, nullptr, &out)
        == FLAC__STREAM_ENCODER_INIT_STATUS_OK) {
        std::vector<FLAC__int32> samples;
        for (std::uint32_t i = 0; i < frames; ++i) {
            for (int c = 0; c < channels; ++c) {
                samples.push_back(FLAC__int32(std::lround(sample(i) * 32767)));
            }
        }
        FLAC__stream_encoder_process_interleaved(encoder, samples.data(), frames);
        // Finishing encodes the last partial block, so out is complete only after this call.
        FLAC__stream_encoder_finish(encoder);
    }
    FLAC__stream_encoder_delete(encoder);
    return out;
}
