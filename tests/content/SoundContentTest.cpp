/*
 * Checks the sound pack against the settings and against what playback needs. The fixture loads
 * both files once and derives the names the game asks for from the settings table plus the music.
 * The tests then compare those names with the pack in both directions, decode the entries with
 * SDL_mixer, and measure level, length and loop joins on samples from PcmSound::decode. Paths are
 * relative, so the tests must run from the directory that holds Sound and Data.
 */
#include "content/SettingsFile.h"
#include "content/SettingsTable.h"
#include "content/SoundPackFile.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace
{
// This is a key into the pack and says nothing of the format: the tests below expect the entry to
// decode as 16-bit PCM WAV.
const char* const kMusic = "Lumo 4 beta 4.mp3";

// GoogleTest makes a new fixture object per test, so both files sit in function statics to be read
// only once.
class SoundContent : public ::testing::Test
{
protected:
    static const SoundPackFile& pack()
    {
        static const SoundPackFile file = SoundPackFile::load("Sound/sound.pk");
        return file;
    }

    static const SettingsFile& settings()
    {
        static const SettingsFile file = SettingsFile::load("Data/data.txt");
        return file;
    }

    // Every entry the game asks for: the settings' sound values and the running screen's music.
    static std::set<std::string> namedSounds()
    {
        std::set<std::string> names = {kMusic};
        for (const SettingsKey& entry : settingsTable()) {
            if (entry.kind == SettingsKey::Kind::Sound) {
                // An absent setting turns into a name like "<missing SoundFire>", so the failed
                // pack lookup tells which key to add.
                names.insert(settings().value(entry.set, entry.key).value_or("<missing " + entry.key + ">"));
            }
        }
        return names;
    }

    // The entries played in a loop.
    static std::vector<std::string> loops()
    {
        return {kMusic, settings().value("megaphoon", "ScreamSound").value_or("")};
    }

    // A fatal failure in SetUp keeps the test body from running, so no test works on an empty
    // pack.
    void SetUp() override { ASSERT_TRUE(pack().exists()) << "Sound/sound.pk is missing: the game cannot start"; }
};

// Gives the largest sample magnitude as a share of full scale: 16384 gives 0.5 and -32768 gives
// 1.0. A sound without samples gives 0.
double peakOf(const PcmSound& sound)
{
    int peak = 0;
    for (const auto& channel : sound.channels) {
        for (std::int16_t s : channel) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
    }
    return peak / 32768.0;
}
}

TEST_F(SoundContent, DirectoryAndDataLieInsideThePack)
{
    for (const std::string& problem : pack().problems()) {
        ADD_FAILURE() << problem;
    }
}

TEST_F(SoundContent, HoldsEverySoundTheGameAsksFor)
{
    for (const std::string& name : namedSounds()) {
        EXPECT_NE(pack().find(name), nullptr) << "not in the pack: " << name;
    }
    for (const auto& entry : pack().entries()) {
        EXPECT_TRUE(namedSounds().count(entry.first)) << "nothing plays " << entry.first;
    }
}

TEST_F(SoundContent, EveryEntryDecodesWithTheGamesAudioLibrary)
{
    // Decoding needs an opened mixer but no sound card; the environment's choice still wins.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    for (const auto& [name, bytes] : pack().entries()) {
        // SDL reads the entry's bytes in place, so they must outlive the load; the static pack
        // sees to that. The final 1 lets the loader close the stream, even on failure.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        if (chunk != nullptr) {
            EXPECT_GT(chunk->alen, 0u) << name;
            Mix_FreeChunk(chunk);
        }
    }
    // The mixer closes before the audio subsystem it runs on, and after the chunks are freed.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(SoundContent, EffectsAreShortAudibleAndUnclippedAndTheMusicLastsAMinute)
{
    for (const auto& [name, bytes] : pack().entries()) {
        SCOPED_TRACE(name);
        const std::optional<PcmSound> sound = PcmSound::decode(bytes);
        ASSERT_TRUE(sound.has_value()) << "not a 16-bit PCM WAV";
        const double peak = peakOf(*sound);
        // With a full scale of 32768, the two limits accept peaks from 3277 to 32440.
        EXPECT_GT(peak, 0.1) << "nearly silent";
        EXPECT_LT(peak, 0.99) << "clipped";
        if (name == kMusic) {
            EXPECT_GE(sound->seconds(), 60.0);
        } else {
            // 32 channels are shared by every sound: effects must end soon.
            EXPECT_LE(sound->seconds(), 2.0);
        }
    }
}

TEST_F(SoundContent, LoopsJoinWithoutAClick)
{
    for (const std::string& name : loops()) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t>* bytes = pack().find(name);
        ASSERT_NE(bytes, nullptr);
        const std::optional<PcmSound> sound = PcmSound::decode(*bytes);
        ASSERT_TRUE(sound.has_value());
        for (const auto& x : sound->channels) {
            ASSERT_GT(x.size(), 2u);
            // The step from the last sample back to the first may be no larger than the sound's own
            // steps, and both ends lie near rest.
            std::vector<int> steps;
            for (std::size_t i = 1; i < x.size(); ++i) {
                steps.push_back(std::abs(x[i] - x[i - 1]));
            }
            // Finds the step that about 99.9% of the others do not exceed, so a few rare jumps
            // cannot loosen the limit. With 44099 steps the index is 44054, leaving 44 larger or
            // equal ones aside; with 1000 steps or fewer it is simply the largest step.
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
            const int usual = steps[steps.size() * 999 / 1000];
            EXPECT_LE(std::abs(x.back() - x.front()), usual);
            EXPECT_LT(std::abs(x.front()), 3277) << "starts away from rest";
            EXPECT_LT(std::abs(x.back()), 3277) << "ends away from rest";
        }
    }
}
