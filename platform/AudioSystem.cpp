/*
 * Opens SDL_mixer, decodes sounds within a memory limit and hands out channels for plays. Both
 * ways of creating a sound end in decode, which sets up a DecodeBudget from what the limit leaves
 * and adds the result to the count shared with the sounds. playSound picks a channel and raises
 * its generation, which is what makes earlier handles to it stale. init must succeed before sounds
 * can be created or played.
 */
#include "platform/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/ConversionCheck.h"
#include "platform/DecodeBudget.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

const int OutputFrequency = 44100;
const int OutputChannels = 2;
const int ChunkSamples = 1024;
// Before they decode, SDL_mixer's readers copy what a file holds beside its sound (tags and
// comments, converted to UTF-8), and not every copy is checked for a failed allocation. So a
// decode starts only where the limit leaves room for this many times the file, which such
// copies cannot take.
const std::uint64_t ReaderRoomPerFileByte = 8;

// Clamps first, so out-of-range defaults stay within the mixer's 0 to 128; 0.5 becomes 64, and a
// negative volume becomes 0 rather than a query, which is how Mix_Volume reads -1.
int mixerVolume(float volume)
{
    const float clamped = std::min(1.0f, std::max(0.0f, volume));
    return int(std::lround(clamped * MIX_MAX_VOLUME));
}

// Asks the mixer for the format it really opened, which may differ from the constants requested.
// The fields not filled in stay zero.
SDL_AudioSpec outputSpec()
{
    SDL_AudioSpec spec;
    SDL_zero(spec);
    int channels = 0;
    Mix_QuerySpec(&spec.freq, &spec.format, &channels);
    spec.channels = Uint8(channels);
    return spec;
}

// The converter leaves its scratch space at the end of a converted sound's samples; the sound
// keeps only its samples.
void trim(Mix_Chunk* chunk)
{
    // Only a chunk that owns its buffer may have it reallocated, and a size of zero is kept away
    // from SDL_realloc. If shrinking fails, the old buffer is still valid and stays in use.
    if (chunk->allocated && chunk->alen > 0) {
        if (void* samples = SDL_realloc(chunk->abuf, chunk->alen)) {
            chunk->abuf = static_cast<Uint8*>(samples);
        }
    }
}

}

AudioResult AudioSystem::create(AudioSystem** system)
{
    *system = new AudioSystem();
    return AudioResult::Ok;
}

AudioResult AudioSystem::getVersion(unsigned int* version) const
{
    // Packs one byte per part, so versions compare as plain numbers: 2.6.0 gives 0x020600.
    const SDL_version* linked = Mix_Linked_Version();
    *version = unsigned(linked->major) << 16 | unsigned(linked->minor) << 8 | unsigned(linked->patch);
    return AudioResult::Ok;
}

bool AudioSystem::openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(OutputFrequency, MIX_DEFAULT_FORMAT, OutputChannels, ChunkSamples) != 0) {
        // Undoes the subsystem start, so that a second attempt by init starts it afresh and picks
        // its driver under the new hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

AudioResult AudioSystem::init(int channels)
{
    if (m_open || channels <= 0) {
        return AudioResult::Failed;
    }
    if (!openDevice()) {
        // No usable device (no sound card, no sound server): play silently.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool opened = openDevice();
        // The hint is needed only while the driver is chosen; resetting it keeps the silent driver
        // from being forced on later openings.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!opened) {
            return AudioResult::Failed;
        }
    }
    Mix_Init(MIX_INIT_FLAC | MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_AllocateChannels(channels) != channels) {
        close();
        return AudioResult::Failed;
    }
    int frequency = 0;
    Uint16 format = 0;
    int outputs = 0;
    Mix_QuerySpec(&frequency, &format, &outputs);
    m_frequency = frequency;
    m_generations.assign(std::size_t(channels), 0);
    m_started.assign(std::size_t(channels), 0);
    m_open = true;
    return AudioResult::Ok;
}

AudioResult AudioSystem::createSound(const unsigned char* data, const SoundCreateInfo& info,
                                     AudioSound** sound)
{
    if (!m_open || !data) {
        return AudioResult::Failed;
    }
    // SDL_RWFromConstMem takes a signed int, so a larger length is cut to the greatest 32-bit
    // value instead of turning negative.
    const int length = int(std::min<std::uint32_t>(info.length, SDL_MAX_SINT32));
    return decode(SDL_RWFromConstMem(data, length), sound);
}

AudioResult AudioSystem::createStream(const unsigned char* data, const SoundCreateInfo& info,
                                      AudioSound** sound)
{
    return createSound(data, info, sound);
}

AudioResult AudioSystem::createSoundFromFile(const std::string& path, AudioSound** sound)
{
    if (!m_open) {
        return AudioResult::Failed;
    }
    return decode(SDL_RWFromFile(path.c_str(), "rb"), sound);
}

AudioResult AudioSystem::decode(SDL_RWops* source, AudioSound** sound)
{
    if (!source) {
        return AudioResult::Failed;
    }
    const std::uint64_t held = *m_decoded;
    const Sint64 fileBytes = SDL_RWsize(source);
    Mix_Chunk* chunk = nullptr;
    std::uint64_t bytes = 0;
    {
        // When the limit has been lowered below what is already held, the budget is 0 instead of a
        // wrapped unsigned difference.
        DecodeBudget budget(m_decodedLimit > held ? m_decodedLimit - held : 0);
        // The order matters: a negative size means it is unknown and must be refused before the
        // cast to unsigned. With 256 MiB free, a 33 MiB file asks for 264 MiB of room and is
        // refused before any decoding.
        if (fileBytes >= 0 && budget.allows(ReaderRoomPerFileByte * std::uint64_t(fileBytes))
            && ConversionCheck::allows(source, outputSpec(), budget)) {
            // The 0 leaves the source open, so the single SDL_RWclose below serves the refused,
            // failed and successful paths alike.
            chunk = Mix_LoadWAV_RW(source, 0);
        }
        // A decoder that ran out of its budget may hand back what it had decoded by then.
        if (chunk && budget.exceeded()) {
            Mix_FreeChunk(chunk);
            chunk = nullptr;
        }
        if (chunk) {
            trim(chunk);
        }
        // Read after trim and before the budget goes out of scope; the sound later gives back
        // exactly this amount.
        bytes = budget.held();
    }
    SDL_RWclose(source);
    if (!chunk) {
        return AudioResult::Failed;
    }
    *sound = new AudioSound(chunk, float(m_frequency), bytes, m_decoded);
    *m_decoded += bytes;
    return AudioResult::Ok;
}

// Takes the lowest idle channel, else the one with the smallest start number: with starts 5, 3 and
// 4, channel 1 is taken. Callers must have checked m_open, since the lists are empty otherwise.
int AudioSystem::chooseChannel() const
{
    const int count = int(m_generations.size());
    for (int i = 0; i < count; ++i) {
        if (!Mix_Playing(i)) {
            return i;
        }
    }
    return int(std::min_element(m_started.begin(), m_started.end()) - m_started.begin());
}

AudioResult AudioSystem::playSound(AudioSound* sound, AudioChannel* channel)
{
    if (!m_open || !sound) {
        return AudioResult::Failed;
    }
    const int index = chooseChannel();
    Mix_HaltChannel(index);
    // Set the volume before the play starts, so nothing is heard at the channel's last volume.
    Mix_Volume(index, mixerVolume(sound->m_volume));
    // SDL_mixer counts repeats after the first pass: 0 plays once, -1 repeats until halted.
    const int loops = sound->m_mode == LoopMode::Normal ? -1 : 0;
    if (Mix_PlayChannel(index, sound->m_chunk, loops) != index) {
        return AudioResult::Failed;
    }
    // A running play count orders the starts without a clock, so two plays never tie.
    m_started[std::size_t(index)] = ++m_plays;
    *channel = AudioChannel(this, index, ++m_generations[std::size_t(index)]);
    return AudioResult::Ok;
}

// The index is tested before the list is read, which also covers the -1 of an empty handle. After
// close, m_open is false and every handle is stale.
bool AudioSystem::isCurrent(int index, std::uint32_t generation) const
{
    return m_open && index >= 0 && index < int(m_generations.size())
        && m_generations[std::size_t(index)] == generation;
}

AudioResult AudioSystem::update()
{
    return m_open ? AudioResult::Ok : AudioResult::Failed;
}

AudioResult AudioSystem::getChannelCount(int* channels) const
{
    if (!m_open) {
        return AudioResult::Failed;
    }
    *channels = Mix_AllocateChannels(-1);
    return AudioResult::Ok;
}

AudioResult AudioSystem::getDriverName(std::string* name) const
{
    const char* driver = m_open ? SDL_GetCurrentAudioDriver() : nullptr;
    if (!driver) {
        return AudioResult::Failed;
    }
    *name = driver;
    return AudioResult::Ok;
}

AudioResult AudioSystem::setDecodedLimit(std::uint64_t bytes)
{
    m_decodedLimit = bytes;
    return AudioResult::Ok;
}

AudioResult AudioSystem::getDecodedBytes(std::uint64_t* bytes) const
{
    *bytes = *m_decoded;
    return AudioResult::Ok;
}

AudioResult AudioSystem::close()
{
    if (!m_open) {
        return AudioResult::Failed;
    }
    // Here -1 means all channels; they are halted before the device closes, and the audio
    // subsystem goes last because the mixer runs on it.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_generations.clear();
    m_started.clear();
    m_open = false;
    return AudioResult::Ok;
}

AudioResult AudioSystem::release()
{
    // The result is ignored because close reports Failed for a system that is not open, which must
    // still be deleted.
    close();
    delete this;
    return AudioResult::Ok;
}

}
