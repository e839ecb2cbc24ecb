// The sound pack "Sound\sound.pk" through the pack reader.
#include <cstddef>
#include <cstdint>

#include "engine/sound/PKFile.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/Handled.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFolder::start(argc, argv, {"Sound"}, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzFolder::write("Sound/sound.pk", data, size);
    // The pack is made anew for each input inside the handled call, so a load that throws skips
    // the lookup and still destroys the pack.
    readHandled([] {
        PKFile pack;
        pack.load("Sound\\sound.pk");
        pack.find("Lumo 4 beta 4.mp3");
    });
    return 0;
}
