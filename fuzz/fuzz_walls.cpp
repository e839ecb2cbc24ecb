// The wall table "Data\walls.png.cmp" of the shipped level's collision layer, read as the
// shipped level loads, then a few frames of the level against its walls.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzFolder.h"
#include "fuzz/LevelFrames.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFolder::start(argc, argv, {"Data/walls.png.cmp"}, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzFolder::write("Data/walls.png.cmp", data, size);
    LevelFrames::run();
    return 0;
}
