// The level file "levels\level01.lvl" through the level loader, then a few frames of it.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzFolder.h"
#include "fuzz/LevelFrames.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFolder::start(argc, argv, {"levels"}, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzFolder::write("levels/level01.lvl", data, size);
    LevelFrames::run();
    return 0;
}
