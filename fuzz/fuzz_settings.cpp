// The settings file "Data\data.txt" through the section-file parser into property sets.
#include <cstddef>
#include <cstdint>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/Handled.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFolder::start(argc, argv, {"Data/data.txt"}, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzFolder::write("Data/data.txt", data, size);
    // A local manager keeps one input's sets from reaching the next. It stands outside the handled
    // call so that clear also runs after a load that failed halfway.
    PropertySetManager sets;
    readHandled([&sets] {
        sets.loadFile("data.txt");
        sets.getPropertySet("screenMode")->getValue("fullscreen");
    });
    sets.clear();
    return 0;
}
