// A formation file, named by a record of the spawn list, through the formation reader into
// the spawn queue, which creates and initialises every entity it places.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/world/CollisionManager.h"
#include "engine/world/EntityManager.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/Handled.h"
#include "game/level/SpawnQueue.h"

namespace {

const std::string kSpawnList = "ffuzzed.frm 20 16 100\n";

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFolder::start(argc, argv, {"Data/entities.txt"}, true);
    FuzzFolder::write("Data/entities.txt", reinterpret_cast<const std::uint8_t*>(kSpawnList.data()),
                      kSpawnList.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzFolder::write("Data/fuzzed.frm", data, size);
    readHandled([] { SpawnQueue queue; });
    EntityManager::getInstance()->clear();
    CollisionManager::getInstance()->clear();
    return 0;
}
