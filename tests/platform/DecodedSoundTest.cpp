// How much decoded sound the audio system takes: ordinary files of every rate load as before,
// files whose decoding would pass the limit fail before they take it or where they reach it.
#include "platform/AudioSystem.h"

#include "support/CaseName.h"
#include "tests/platform/SoundFiles.h"
#include "tests/platform/WavBytes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::AudioResult;
using platform::AudioSound;
using platform::AudioSystem;
using platform::SoundCreateInfo;

namespace {

// Output of the mixer: 44.1 kHz, 16-bit stereo.
const double kOutputBytesPerSecond = 44100.0 * 4;

class DecodedSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(AudioSystem::create(&m_system), AudioResult::Ok);
        ASSERT_EQ(m_system->init(8), AudioResult::Ok);
    }

    void TearDown() override { m_system->release(); }

    AudioResult make(const std::string& bytes, AudioSound** made)
    {
        const SoundCreateInfo info = {std::uint32_t(bytes.size())};
        return m_system->createStream(reinterpret_cast<const unsigned char*>(bytes.data()), info, made);
    }

    std::uint64_t decodedBytes() const
    {
        std::uint64_t bytes = 0;
        m_system->getDecodedBytes(&bytes);
        return bytes;
    }

    AudioSystem* m_system = nullptr;
};

struct OrdinaryFile {
    const char* name;
    std::function<std::string(std::uint32_t rate, int channels, std::uint32_t frames)> make;
    std::uint32_t rate;
    int channels;
};

std::string wav8(std::uint32_t rate, int channels, std::uint32_t frames)
{
    return pcmWavBytes(rate, channels, 8, frames);
}

std::string wav16(std::uint32_t rate, int channels, std::uint32_t frames)
{
    return pcmWavBytes(rate, channels, 16, frames);
}

std::string ogg(std::uint32_t rate, int channels, std::uint32_t frames)
{
    return SoundFiles::ogg(rate, channels, frames);
}

std::string aiff16(std::uint32_t rate, int channels, std::uint32_t frames)
{
    return SoundFiles::aiff(rate, channels, 16, frames);
}

class OrdinaryFileTest : public DecodedSoundTest, public testing::WithParamInterface<OrdinaryFile> {};

// Half a second of sound at the file's rate decodes to half a second at the output's.
TEST_P(OrdinaryFileTest, DecodesToItsLengthAtTheOutputRate)
{
    const OrdinaryFile& file = GetParam();
    const std::string bytes = file.make(file.rate, file.channels, file.rate / 2);
    ASSERT_FALSE(bytes.empty());
    AudioSound* made = nullptr;
    ASSERT_EQ(make(bytes, &made), AudioResult::Ok);
    const double expected = kOutputBytesPerSecond / 2;
    // SDL_mixer's FLAC reader leaves out the last part of a block at low rates.
    EXPECT_GT(double(decodedBytes()), expected * 0.85);
    EXPECT_LT(double(decodedBytes()), expected * 1.03 + 16384);
    made->release();
    EXPECT_EQ(decodedBytes(), 0u);
}

std::vector<OrdinaryFile> ordinaryFiles()
{
    struct Format {
        const char* name;
        std::function<std::string(std::uint32_t, int, std::uint32_t)> make;
    };
    const Format formats[] = {
        {"Wav8", wav8}, {"Wav16", wav16}, {"Aiff16", aiff16}, {"Ogg", ogg}, {"Flac", SoundFiles::flac}};
    const std::uint32_t rates[] = {8000, 11025, 22050, 44100, 48000, 96000, 192000};
    std::vector<OrdinaryFile> files;
    for (const Format& format : formats) {
        for (std::uint32_t rate : rates) {
            for (int channels = 1; channels <= 2; ++channels) {
                files.push_back({format.name, format.make, rate, channels});
            }
        }
    }
    return files;
}

INSTANTIATE_TEST_SUITE_P(Files, OrdinaryFileTest, testing::ValuesIn(ordinaryFiles()),
                         [](const testing::TestParamInfo<OrdinaryFile>& info) {
                             return std::string(info.param.name) + "_" + std::to_string(info.param.rate) + "Hz_"
                                 + (info.param.channels == 1 ? "mono" : "stereo");
                         });

struct OversizedFile {
    const char* name;
    std::function<std::string()> make;
};

class OversizedFileTest : public DecodedSoundTest, public testing::WithParamInterface<OversizedFile> {};

// Each of these decodes to gigabytes at the output rate; the one-step converter would write past
// its buffer for the first.
TEST_P(OversizedFileTest, FailsAndHoldsNothing)
{
    AudioSound* made = nullptr;
    EXPECT_EQ(make(GetParam().make(), &made), AudioResult::Failed);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(decodedBytes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OversizedFileTest,
    testing::Values(OversizedFile{"Wav8MonoAt100HzOf5600000Frames", [] { return wav8(100, 1, 5600000); }},
                    OversizedFile{"Wav8MonoAt1HzOf8000Frames", [] { return wav8(1, 1, 8000); }},
                    OversizedFile{"Wav16StereoAt4000HzOf4000000Frames", [] { return wav16(4000, 2, 4000000); }},
                    OversizedFile{"Aiff8MonoAt1HzOf8000Frames", [] { return SoundFiles::aiff(1, 1, 8, 8000); }},
                    OversizedFile{"FlacMonoAt1HzOf4000Frames", [] { return SoundFiles::flac(1, 1, 4000); }}),
    CaseName());

// A minute at 8 kHz decodes to 10.6 MB at the output rate; these readers tell no length before,
// so they stop where they reach the limit.
TEST_F(DecodedSoundTest, ReadersOfUnknownLengthStopAtTheLimit)
{
    const std::string files[] = {SoundFiles::flac(8000, 1, 480000), SoundFiles::ogg(8000, 1, 480000)};
    for (const std::string& file : files) {
        AudioSound* made = nullptr;
        m_system->setDecodedLimit(AudioSystem::DefaultDecodedLimit);
        ASSERT_EQ(make(file, &made), AudioResult::Ok);
        made->release();
        m_system->setDecodedLimit(2000000);
        EXPECT_EQ(make(file, &made), AudioResult::Failed);
        EXPECT_EQ(decodedBytes(), 0u);
    }
}

// SDL_mixer copies a file's comments before it decodes, and does not check that the copies were
// made: a decode starts only where the limit leaves room for several times the file.
TEST_F(DecodedSoundTest, ReadersStartOnlyWithRoomForWhatTheyReadBesideTheSound)
{
    const std::string file = SoundFiles::ogg(44100, 1, 4410, 200000);
    AudioSound* made = nullptr;
    m_system->setDecodedLimit(150000);
    EXPECT_EQ(make(file, &made), AudioResult::Failed);
    EXPECT_EQ(decodedBytes(), 0u);
}

TEST_F(DecodedSoundTest, VocFilesAreNotRead)
{
    AudioSound* made = nullptr;
    EXPECT_EQ(make(SoundFiles::voc(22050, 11025), &made), AudioResult::Failed);
}

struct LimitedFile {
    const char* name;
    std::function<std::string()> make;
};

class LimitTest : public DecodedSoundTest, public testing::WithParamInterface<LimitedFile> {};

// One second decodes to 176,400 bytes, and a decoder takes more than that while it works. Sounds
// are made until the limit refuses one: the refused one leaves nothing held, and once a sound is
// released there is room for it again. WAV and AIFF files are measured before they decode, FLAC
// and Ogg files stop where they reach the limit.
TEST_P(LimitTest, CountsEverySoundHeld)
{
    const std::uint64_t limit = 1000000;
    m_system->setDecodedLimit(limit);
    const std::string bytes = GetParam().make();
    std::vector<AudioSound*> made;
    AudioSound* next = nullptr;
    while (made.size() < 10 && make(bytes, &next) == AudioResult::Ok) {
        made.push_back(next);
        EXPECT_LE(decodedBytes(), limit);
    }
    ASSERT_GE(made.size(), 2u);
    ASSERT_LT(made.size(), 6u);
    const std::uint64_t held = decodedBytes();
    // The Ogg and FLAC readers leave out a little at the ends.
    EXPECT_GE(held, made.size() * 160000);
    made.front()->release();
    made.erase(made.begin());
    ASSERT_EQ(make(bytes, &next), AudioResult::Ok);
    made.push_back(next);
    EXPECT_EQ(decodedBytes(), held);
    for (AudioSound* sound : made) {
        sound->release();
    }
    EXPECT_EQ(decodedBytes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LimitTest,
    testing::Values(LimitedFile{"Wav16MonoAt22050Hz", [] { return wav16(22050, 1, 22050); }},
                    LimitedFile{"Aiff16MonoAt22050Hz", [] { return aiff16(22050, 1, 22050); }},
                    LimitedFile{"FlacMonoAt11025Hz", [] { return SoundFiles::flac(11025, 1, 11025); }},
                    LimitedFile{"OggStereoAt48000Hz", [] { return SoundFiles::ogg(48000, 2, 48000); }}),
    CaseName());

}
