// One sound pack entry made into a sound, as the game makes every sound: the pack reader, then
// the sound manager's creation through the audio system, its limit and SDL_mixer's decoders.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/sound/SoundManager.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/Handled.h"

namespace {

const char* const kEntry = "fuzzed.wav";

std::string uint32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        bytes += char((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// A pack of one record whose data follows the directory.
std::string packOf(const std::uint8_t* data, std::size_t size)
{
    std::string name(kEntry);
    name.resize(128, '\0');
    const std::uint32_t offset = 4 + 136;
    return uint32(1) + name + uint32(offset) + uint32(std::uint32_t(size))
        + std::string(reinterpret_cast<const char*>(data), size);
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFolder::start(argc, argv, {"Sound"}, false);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string pack = packOf(data, size);
    FuzzFolder::write("Sound/sound.pk", reinterpret_cast<const std::uint8_t*>(pack.data()), pack.size());
    readHandled([] {
        SoundManager* manager = SoundManager::getInstance();
        manager->init();
        manager->load(kEntry, true)->release();
    });
    return 0;
}
