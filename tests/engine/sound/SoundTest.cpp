/*
 * Runs the sound manager, the sound cache and single sounds against packs written to a temporary
 * game folder. The manager opens its pack by a relative path, so the pack must exist and the
 * working folder must be entered before init. Sounds then come from the cache, from the manager
 * directly or from a Sound made by hand, and are released before the manager closes. Failures
 * differ in type as well as text: a missing pack throws a runtime_error, a name absent from the
 * pack a std::string and data that cannot be decoded a C string.
 */
#include "engine/sound/Sound.h"
#include "engine/sound/SoundCache.h"
#include "engine/sound/SoundManager.h"

#include "tests/engine/sound/PackBytes.h"
#include "tests/platform/TempFolder.h"
#include "tests/platform/WavBytes.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

using platform::AudioResult;
using platform::LoopMode;

namespace {

// The sound manager started in a game folder of its own, with a small pack.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The two "fire" entries differ only in case and length. "noise.wav" is one byte repeated
        // 4000 times, which is in the pack but is no sound format, so it can be found but not
        // decoded.
        m_folder.write("Sound/sound.pk", packbytes::wellFormed({
            {"fire.wav", wavBytes(100)},
            {"Fire.wav", wavBytes(50)},
            {"Lumo 4 beta 4.mp3", wavBytes(200)},
            {"noise.wav", std::string(4000, '\x55')},
        }));
        m_inFolder.reset(new WorkingFolder(m_folder.path()));
        SoundManager::getInstance()->init();
    }

    // The cache is emptied first, so its sounds are released while the audio system is still open.
    void TearDown() override
    {
        SoundCache::getInstance()->clear();
        SoundCache::destroy();
        SoundManager::getInstance()->close();
    }

    static float defaultVolume(const Sound* sound)
    {
        // Starts at a value no volume can have, so a query that writes nothing does not pass for
        // silence.
        float volume = -1.0f;
        sound->getSound()->getDefaults(nullptr, &volume, nullptr, nullptr);
        return volume;
    }

    static bool playing(const Sound* sound)
    {
        // Stays false when the channel was never started and the query has nothing to report.
        bool value = false;
        sound->getChannel().isPlaying(&value);
        return value;
    }

    static int channelIndex(const Sound* sound)
    {
        // Stays -1 when there is no channel to ask.
        int index = -1;
        sound->getChannel().getIndex(&index);
        return index;
    }

    TempFolder m_folder;
    // Declared after m_folder and so destroyed before it: the test leaves the folder before the
    // folder itself goes.
    std::unique_ptr<WorkingFolder> m_inFolder;
};

// Failure names the exact type expected, so a test checks the type as well as the text. An
// exception of another type is not caught here and fails the test. The text is copied into the
// returned string before the exception ends.
template <typename Failure, typename Action>
std::string failureOf(Action action)
{
    try {
        action();
    } catch (Failure failure) {
        return failure;
    }
    return "no failure";
}

}

TEST(SoundManagerStart, MissingPackFailsAfterTheAudioSystemStarts)
{
    TempFolder folder;
    WorkingFolder inFolder(folder.path());
    try {
        SoundManager::getInstance()->init();
        ADD_FAILURE() << "started without a pack";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "PKFile: Unable to load Sound\\sound.pk");
    }
    // Called even though init threw, so that the next test starts with a closed manager.
    SoundManager::getInstance()->close();
}

TEST(SoundManagerStart, StartsAgainAfterAFailedStart)
{
    TempFolder folder;
    WorkingFolder inFolder(folder.path());
    // There is no close between the two starts: init must be able to run again straight after its
    // own failure.
    EXPECT_THROW(SoundManager::getInstance()->init(), std::runtime_error);
    folder.write("Sound/sound.pk", packbytes::wellFormed({{"fire.wav", wavBytes(50)}}));
    SoundManager::getInstance()->init();
    Sound fire("fire.wav");
    EXPECT_NO_THROW(fire.play(false));
    // The sound was made outside the cache, so nothing else releases it before close.
    fire.release();
    SoundManager::getInstance()->close();
}

TEST(SoundManagerStart, AStartedManagerReadsThePackAgainAndKeepsItsSounds)
{
    TempFolder folder;
    WorkingFolder inFolder(folder.path());
    folder.write("Sound/sound.pk", packbytes::wellFormed({{"fire.wav", wavBytes(50)}}));
    SoundManager* manager = SoundManager::getInstance();
    manager->init();
    platform::AudioSound* fire = manager->load("fire.wav", true);
    // The new pack has "splatt.wav" and no longer has "fire.wav". Loading "splatt.wav" later
    // proves that the file was read again, and playing fire proves that a sound already made does
    // not depend on the pack now loaded.
    folder.write("Sound/sound.pk", packbytes::wellFormed({{"splatt.wav", wavBytes(60)}}));
    manager->init();
    EXPECT_NO_THROW(manager->play(fire));
    platform::AudioSound* splatt = manager->load("splatt.wav", true);
    EXPECT_NO_THROW(manager->play(splatt));
    // Sounds from manager->load belong to the caller here, who releases them before close.
    splatt->release();
    fire->release();
    manager->close();
}

TEST_F(SoundTest, CacheMakesEachNameOnce)
{
    SoundCache* cache = SoundCache::getInstance();
    Sound* fire = cache->getSound("fire.wav");
    // Equal pointers mean the second request reused the stored Sound; "Fire.wav" is another key
    // with a sound of its own.
    EXPECT_EQ(cache->getSound("fire.wav"), fire);
    EXPECT_EQ(cache->getSound("fire.wav")->getSound(), fire->getSound());
    Sound* other = cache->getSound("Fire.wav");
    EXPECT_NE(other, fire);
    EXPECT_NE(other->getSound(), fire->getSound());
}

TEST_F(SoundTest, NamesThatCannotBeMadeFailAndAreNotStored)
{
    SoundCache* cache = SoundCache::getInstance();
    // The second attempt must fail just like the first. Had a failed Sound been stored, the cache
    // would return it instead of throwing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(failureOf<const std::string&>([&] { cache->getSound("FIRE.WAV"); }),
                  "FMOD: createStream failed! FIRE.WAV does not exist!");
        EXPECT_EQ(failureOf<const char*>([&] { cache->getSound("noise.wav"); }), "FMOD: createStream failed!");
    }
    // An absent name reports createStream even when a plain sound is asked for with false; only a
    // decoding failure follows the flag and says createSound.
    EXPECT_EQ(failureOf<const std::string&>([] { SoundManager::getInstance()->load("absent.wav", false); }),
              "FMOD: createStream failed! absent.wav does not exist!");
    EXPECT_EQ(failureOf<const char*>([] { SoundManager::getInstance()->load("noise.wav", false); }),
              "FMOD: createSound failed!");
}

TEST_F(SoundTest, VolumeIsClampedAndKeepsTheOtherDefaults)
{
    Sound* fire = SoundCache::getInstance()->getSound("fire.wav");
    float frequency = 0.0f;
    float pan = 0.0f;
    int priority = 0;
    // Values unlike the usual defaults, so that a setVolume which rewrote frequency, pan or
    // priority would be noticed below.
    fire->getSound()->setDefaults(22050.0f, 1.0f, -0.5f, 7);
    // Pairs of the requested and the stored volume: 1.5 becomes 1, -0.2 becomes 0, and values
    // within the range, both ends included, stay as they are.
    const float cases[][2] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        fire->setVolume(c[0]);
        EXPECT_FLOAT_EQ(defaultVolume(fire), c[1]) << c[0];
    }
    fire->getSound()->getDefaults(&frequency, nullptr, &pan, &priority);
    EXPECT_FLOAT_EQ(frequency, 22050.0f);
    EXPECT_FLOAT_EQ(pan, -0.5f);
    EXPECT_EQ(priority, 7);
}

TEST_F(SoundTest, MusicPlaysLoopedAtItsVolume)
{
    Sound* music = SoundCache::getInstance()->getSound("Lumo 4 beta 4.mp3");
    // Set before play, because the volume is a default of the sound that the channel takes over
    // when it starts.
    music->setVolume(0.3f);
    music->play(true);
    EXPECT_TRUE(playing(music));
    float volume = 0.0f;
    music->getChannel().getVolume(&volume);
    // The tolerance allows for a volume kept in 128 steps: 0.3 * 128 is 38.4, and 38 / 128 is
    // about 0.297.
    EXPECT_NEAR(volume, 0.3f, 1.0f / 128);
    LoopMode mode = LoopMode::Off;
    music->getSound()->getMode(&mode);
    EXPECT_EQ(mode, LoopMode::Normal);
    EXPECT_NO_THROW(SoundManager::getInstance()->update());
    music->stop();
    EXPECT_FALSE(playing(music));
}

TEST_F(SoundTest, SecondPlayStartsAnotherChannelAndLeavesTheFirst)
{
    Sound* fire = SoundCache::getInstance()->getSound("fire.wav");
    fire->play(true);
    // Copied before the next play, after which fire->getChannel() refers to the newer channel and
    // the first could no longer be reached.
    const platform::AudioChannel first = fire->getChannel();
    fire->play(false);
    EXPECT_NE(channelIndex(fire), -1);
    int firstIndex = -1;
    first.getIndex(&firstIndex);
    EXPECT_NE(channelIndex(fire), firstIndex);
    LoopMode mode = LoopMode::Normal;
    fire->getSound()->getMode(&mode);
    // The mode belongs to the sound and not to a channel, so the second play turns looping off
    // there.
    EXPECT_EQ(mode, LoopMode::Off);
    bool firstPlaying = false;
    first.isPlaying(&firstPlaying);
    EXPECT_TRUE(firstPlaying);
    // stop() reaches only the latest play.
    fire->stop();
    first.isPlaying(&firstPlaying);
    EXPECT_TRUE(firstPlaying);
}

TEST_F(SoundTest, StopWithoutPlayDoesNothing)
{
    Sound* fire = SoundCache::getInstance()->getSound("fire.wav");
    // No channel has been started yet, so stop must cope with an empty one.
    EXPECT_NO_THROW(fire->stop());
    EXPECT_FALSE(playing(fire));
}

TEST_F(SoundTest, LoadRefusesASecondSound)
{
    Sound sound("fire.wav");
    EXPECT_EQ(failureOf<const char*>([&] { sound.load("Fire.wav"); }), "FMOD: sound already loaded!");
    // After a release the sound is empty, a second release is harmless and load is accepted again.
    sound.release();
    EXPECT_EQ(sound.getSound(), nullptr);
    sound.release();
    sound.load("Fire.wav");
    EXPECT_NE(sound.getSound(), nullptr);
    sound.release();
}

TEST_F(SoundTest, ClearReleasesEverySound)
{
    Sound* music = SoundCache::getInstance()->getSound("Lumo 4 beta 4.mp3");
    music->play(true);
    // The channel is copied out first, because music is not to be used once the cache is cleared.
    const platform::AudioChannel channel = music->getChannel();
    SoundCache::getInstance()->clear();
    // Starts as true, so the check passes only if the query really reports that playback has
    // ended.
    bool stillPlaying = true;
    channel.isPlaying(&stillPlaying);
    EXPECT_FALSE(stillPlaying);
    EXPECT_NO_THROW(SoundCache::getInstance()->getSound("Lumo 4 beta 4.mp3")->play(false));
}

TEST_F(SoundTest, LoadFileReadsASoundFileByDataPath)
{
    m_folder.write("Sound/extra.wav", wavBytes(50));
    // The path differs from the file in letter case and separator. The file lies outside the pack,
    // and the caller releases the sound.
    platform::AudioSound* sound = SoundManager::getInstance()->loadFile("sound\\Extra.wav", true);
    ASSERT_NE(sound, nullptr);
    sound->release();
    // Unlike an absent pack name, a missing file gives the plain C string, and the flag decides
    // which of the two calls it names.
    EXPECT_EQ(failureOf<const char*>([] { SoundManager::getInstance()->loadFile("Sound\\absent.wav", true); }),
              "FMOD: createStream failed!");
    EXPECT_EQ(failureOf<const char*>([] { SoundManager::getInstance()->loadFile("Sound\\absent.wav", false); }),
              "FMOD: createSound failed!");
}

// The one-step converter would write past its buffer for this entry (5.6 MB of 8-bit samples at
// 100 Hz, gigabytes at the output rate); it fails like an entry that cannot be decoded, and the
// rest of the pack still plays.
TEST(SoundBeyondTheLimit, FailsToBeMadeAndLeavesThePackPlaying)
{
    TempFolder folder;
    folder.write("Sound/sound.pk", packbytes::wellFormed({
        {"Lumo 4 beta 4.mp3", pcmWavBytes(100, 1, 8, 5600000)},
        {"fire.wav", wavBytes(50)},
    }));
    WorkingFolder inFolder(folder.path());
    SoundManager::getInstance()->init();
    SoundCache* cache = SoundCache::getInstance();
    // The entry itself is well formed, 56,000 seconds of sound at 100 samples a second, and is
    // refused for its size after conversion. The same cache must still make "fire.wav" afterwards.
    EXPECT_EQ(failureOf<const char*>([&] { cache->getSound("Lumo 4 beta 4.mp3"); }), "FMOD: createStream failed!");
    EXPECT_NO_THROW(cache->getSound("fire.wav")->play(false));
    cache->clear();
    SoundCache::destroy();
    SoundManager::getInstance()->close();
}
