/*
 * Checks the audio system through its public calls: opening it, falling back to silent output,
 * decoding from memory and from files, handing out channels and applying a sound's defaults. The
 * fixture opens a fresh system for each of its tests, and most of them make a stream, play it and
 * then read the channel back through small static helpers. Those helpers ignore the call's result
 * and start from a value that no successful read should give, so a refused handle shows up as an
 * ordinary mismatch.
 */
#include "platform/AudioSystem.h"

#include "tests/platform/TempFolder.h"
#include "tests/platform/WavBytes.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::AudioChannel;
using platform::AudioResult;
using platform::AudioSound;
using platform::AudioSystem;
using platform::LoopMode;
using platform::SoundCreateInfo;

namespace {

// Both the count given to init and the number of plays that fill the system in the oldest-first
// test. That test stops play 5, so this must be at least 6.
const int Channels = 32;

class AudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp before init can use a null pointer. TearDown still
        // runs then, which is why it tests m_system.
        ASSERT_EQ(AudioSystem::create(&m_system), AudioResult::Ok);
        ASSERT_EQ(m_system->init(Channels), AudioResult::Ok);
    }

    void TearDown() override
    {
        // Sounds go before the system that made them. A sound kept in this list must not be
        // released by a test as well, or it would be released twice.
        for (AudioSound* sound : m_sounds) {
            sound->release();
        }
        if (m_system) {
            m_system->release();
        }
    }

    // Makes a stream, sets its mode and hands its release to TearDown. A failed creation is
    // recorded but does not end the test, so the result can be null.
    AudioSound* sound(const std::string& bytes, LoopMode mode = LoopMode::Normal)
    {
        AudioSound* made = nullptr;
        const SoundCreateInfo info = {std::uint32_t(bytes.size())};
        // Callers often pass a temporary string that is gone before the stream is played, so the
        // tests rely on the stream not needing these bytes after creation.
        EXPECT_EQ(m_system->createStream(reinterpret_cast<const unsigned char*>(bytes.data()), info, &made),
                  AudioResult::Ok);
        if (made) {
            made->setMode(mode);
            m_sounds.push_back(made);
        }
        return made;
    }

    AudioChannel play(AudioSound* played)
    {
        AudioChannel channel;
        EXPECT_EQ(m_system->playSound(played, &channel), AudioResult::Ok);
        return channel;
    }

    static int index(const AudioChannel& channel)
    {
        // No channel has index -1, so a call that writes nothing cannot be mistaken for channel 0.
        int value = -1;
        channel.getIndex(&value);
        return value;
    }

    static bool playing(const AudioChannel& channel)
    {
        bool value = false;
        channel.isPlaying(&value);
        return value;
    }

    static float volume(const AudioChannel& channel)
    {
        // Below every volume the tests set, including 0.
        float value = -1.0f;
        channel.getVolume(&value);
        return value;
    }

    AudioSystem* m_system = nullptr;
    std::vector<AudioSound*> m_sounds;
};

}

TEST_F(AudioSystemTest, OpensTheRequestedChannelsOnTheDummyDriver)
{
    int channels = 0;
    ASSERT_EQ(m_system->getChannelCount(&channels), AudioResult::Ok);
    EXPECT_EQ(channels, Channels);
    std::string driver;
    ASSERT_EQ(m_system->getDriverName(&driver), AudioResult::Ok);
    EXPECT_EQ(driver, "dummy");
    unsigned int version = 0;
    ASSERT_EQ(m_system->getVersion(&version), AudioResult::Ok);
    EXPECT_GE(version, AudioSystem::RequiredVersion);
    EXPECT_EQ(m_system->update(), AudioResult::Ok);
}

// Stands outside the fixture because the driver variable has to change before init runs.
TEST(AudioSystemFallback, UnusableDeviceFallsBackToSilentOutput)
{
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // A copy, because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string kept = previous ? previous : "";
    ::setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
    AudioSystem* system = nullptr;
    AudioSystem::create(&system);
    // Results are only stored here and checked at the end, after the environment has been put back
    // for later tests.
    const AudioResult result = system->init(Channels);
    std::string driver;
    system->getDriverName(&driver);
    system->release();
    // A variable that was unset is removed again rather than left set to an empty string.
    if (previous) {
        ::setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_EQ(result, AudioResult::Ok);
    EXPECT_EQ(driver, "dummy");
}

TEST_F(AudioSystemTest, DecodesSoundFilesInMemoryOnly)
{
    const std::string wav = wavBytes(100);
    const std::string noise(4000, '\x55');
    struct Case {
        const char* what;
        std::string bytes;
        std::uint32_t length;
        AudioResult result;
    };
    // The last two rows pass a pointer to the whole valid WAV, so only the stated length makes
    // them fail: decoding has to respect the length and not what lies beyond it.
    const Case cases[] = {
        {"wav", wav, std::uint32_t(wav.size()), AudioResult::Ok},
        {"unknown format", noise, std::uint32_t(noise.size()), AudioResult::Failed},
        {"empty block", wav, 0, AudioResult::Failed},
        {"header only", wav, 12, AudioResult::Failed},
    };
    for (const Case& c : cases) {
        AudioSound* made = nullptr;
        const AudioResult result = m_system->createSound(
            reinterpret_cast<const unsigned char*>(c.bytes.data()), SoundCreateInfo{c.length}, &made);
        EXPECT_EQ(result, c.result) << c.what;
        if (made) {
            made->release();
        }
    }
}

TEST_F(AudioSystemTest, CreatesSoundFromFile)
{
    TempFolder folder;
    AudioSound* made = nullptr;
    ASSERT_EQ(m_system->createSoundFromFile(folder.write("a.wav", wavBytes(50)), &made), AudioResult::Ok);
    // Released by hand, since this sound did not come from the helper and TearDown does not know
    // it.
    made->release();
    EXPECT_EQ(m_system->createSoundFromFile(folder.path("absent.wav"), &made), AudioResult::Failed);
}

TEST_F(AudioSystemTest, EveryPlayGetsItsOwnChannel)
{
    AudioSound* music = sound(wavBytes(100));
    const AudioChannel first = play(music);
    const AudioChannel second = play(music);
    EXPECT_NE(index(first), index(second));
    EXPECT_TRUE(playing(first));
    EXPECT_TRUE(playing(second));
}

TEST_F(AudioSystemTest, BusyChannelsGiveWayOldestFirst)
{
    AudioSound* loop = sound(wavBytes(100));
    std::vector<AudioChannel> plays;
    for (int i = 0; i < Channels; ++i) {
        plays.push_back(play(loop));
        // Free channels are given out in ascending order, so play i sits on channel i and the
        // checks below can name channels by number.
        EXPECT_EQ(index(plays.back()), i);
    }
    // With all 32 channels busy, play 33 still succeeds by taking channel 0, whose play started
    // first.
    const AudioChannel stolen = play(loop);
    EXPECT_EQ(index(stolen), 0);
    EXPECT_TRUE(playing(stolen));
    // The first play's handle no longer reaches the channel.
    EXPECT_FALSE(playing(plays[0]));
    // The old handle and the new one share index 0, so a stop through the old one must be refused
    // and leave the new play running.
    EXPECT_EQ(plays[0].stop(), AudioResult::InvalidHandle);
    EXPECT_TRUE(playing(stolen));
    for (int i = 1; i < Channels; ++i) {
        EXPECT_TRUE(playing(plays[std::size_t(i)])) << i;
    }

    // A free channel comes before the oldest busy one.
    ASSERT_EQ(plays[5].stop(), AudioResult::Ok);
    EXPECT_EQ(index(play(loop)), 5);
    // Channel 0 was taken again after channel 1 started, so channel 1 is now the oldest.
    EXPECT_EQ(index(play(loop)), 1);
}

TEST_F(AudioSystemTest, PlaysUseTheDefaultVolumeAtTheirStart)
{
    AudioSound* quiet = sound(wavBytes(100));
    AudioSound* loud = sound(wavBytes(100));
    quiet->setDefaults(44100.0f, 0.25f, 0.0f, 128);
    const AudioChannel first = play(quiet);
    const int firstIndex = index(first);
    EXPECT_FLOAT_EQ(volume(first), 0.25f);

    quiet->setDefaults(44100.0f, 1.0f, 0.0f, 128);
    // A play takes its volume when it starts; raising the sound's default afterwards reaches only
    // later plays.
    EXPECT_FLOAT_EQ(volume(first), 0.25f);
    EXPECT_FLOAT_EQ(volume(play(quiet)), 1.0f);

    // A channel freed at a low volume does not pass it on to the next play.
    first.stop();
    // Neither the 0.25 left on the channel nor this 0 belongs to the other sound, which never had
    // its defaults changed and must start at 1.
    quiet->setDefaults(44100.0f, 0.0f, 0.0f, 128);
    const AudioChannel reused = play(loud);
    EXPECT_EQ(index(reused), firstIndex);
    EXPECT_FLOAT_EQ(volume(reused), 1.0f);
}

TEST_F(AudioSystemTest, DefaultsReadBackAsWritten)
{
    AudioSound* made = sound(wavBytes(10));
    float frequency = 0.0f;
    float volume = 0.0f;
    // Starts away from the expected 0, so a call that fails to write it is noticed.
    float pan = 1.0f;
    int priority = 0;
    made->getDefaults(&frequency, &volume, &pan, &priority);
    EXPECT_GT(frequency, 0.0f);
    EXPECT_FLOAT_EQ(volume, 1.0f);
    EXPECT_FLOAT_EQ(pan, 0.0f);
    made->setDefaults(frequency, 0.5f, -0.5f, 7);
    // Null skips a value, so callers can ask for just the ones they need.
    made->getDefaults(nullptr, &volume, nullptr, nullptr);
    EXPECT_FLOAT_EQ(volume, 0.5f);
    made->getDefaults(nullptr, nullptr, &pan, &priority);
    EXPECT_FLOAT_EQ(pan, -0.5f);
    EXPECT_EQ(priority, 7);
}

TEST_F(AudioSystemTest, ReleasingASoundStopsItsChannels)
{
    // Made without the helper because the test releases it itself.
    AudioSound* made = nullptr;
    const std::string wav = wavBytes(100);
    m_system->createSound(reinterpret_cast<const unsigned char*>(wav.data()),
                          SoundCreateInfo{std::uint32_t(wav.size())}, &made);
    made->setMode(LoopMode::Normal);
    const AudioChannel channel = play(made);
    made->release();
    EXPECT_FALSE(playing(channel));
}

TEST_F(AudioSystemTest, NoChannelAndClosedSystemRefuse)
{
    AudioChannel none;
    EXPECT_EQ(none.stop(), AudioResult::InvalidHandle);
    EXPECT_FALSE(playing(none));

    AudioSound* made = sound(wavBytes(100));
    const AudioChannel channel = play(made);
    // Closing ends the plays but leaves the objects: TearDown still releases the sound and the
    // system afterwards.
    ASSERT_EQ(m_system->close(), AudioResult::Ok);
    EXPECT_FALSE(playing(channel));
    AudioChannel after;
    EXPECT_EQ(m_system->playSound(made, &after), AudioResult::Failed);
    EXPECT_EQ(m_system->update(), AudioResult::Failed);
}
