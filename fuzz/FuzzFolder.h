#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The working folder of one fuzzing process. The readers open data paths relative to the
// working folder, so each process works in a temporary game folder of its own, linked to the
// built one, and each input is written there as the file its reader opens.
class FuzzFolder {
public:
    // From LLVMFuzzerInitialize: makes the paths of libFuzzer's command line absolute (findings
    // land where the fuzzer was started), then makes and enters the folder without the entries
    // left out ("Sound", "Data/entities.txt"). With game, the real game is started there at its
    // splash screen under the headless drivers, for readers whose results need its settings,
    // renderer and sounds.
    static void start(int* argc, char*** argv, const std::vector<std::string>& leftOut, bool game);

    // Writes the input to a path relative to the folder; its folder must have been left out.
    static void write(const std::string& relativePath, const std::uint8_t* data, std::size_t size);

private:
    static void keepCommandLinePaths(int* argc, char*** argv);
};
