// One sound pack entry made into a sound, as the game makes every sound: the pack reader, then
// the sound manager's creation through the audio system, its limit and SDL_mixer's decoders.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/sound/SoundManager.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/Handled.h"
#include "tests/engine/sound/PackBytes.h"

namespace {

const char* const kEntry = "fuzzed.wav";

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFolder::start(argc, argv, {"Sound"}, false);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string pack =
        packbytes::wellFormed({{kEntry, std::string(reinterpret_cast<const char*>(data), size)}});
    FuzzFolder::write("Sound/sound.pk", reinterpret_cast<const std::uint8_t*>(pack.data()), pack.size());
    readHandled([] {
        SoundManager* manager = SoundManager::getInstance();
        manager->init();
        manager->load(kEntry, true)->release();
    });
    return 0;
}
