// A picture under "Data\" through the image loader: the PNG and JPEG decoders and the texture.
#include <cstddef>
#include <cstdint>

#include "engine/render/Image.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/Handled.h"

namespace {

// The decoders tell the formats apart by their signatures, not by the name.
const char* const kName = "fuzzed.png";

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFolder::start(argc, argv, {}, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzFolder::write(std::string("Data/") + kName, data, size);
    readHandled([] { Image image(kName); });
    return 0;
}
