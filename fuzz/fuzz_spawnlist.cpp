// The spawn list "Data\entities.txt" through the spawn queue, which reads it, follows its
// formation records and creates and initialises every entity it names.
#include <cstddef>
#include <cstdint>

#include "engine/world/CollisionManager.h"
#include "engine/world/EntityManager.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/Handled.h"
#include "game/level/SpawnQueue.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFolder::start(argc, argv, {"Data/entities.txt"}, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzFolder::write("Data/entities.txt", data, size);
    readHandled([] { SpawnQueue queue; });
    EntityManager::getInstance()->clear();
    CollisionManager::getInstance()->clear();
    return 0;
}
