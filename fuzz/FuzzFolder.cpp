/*
 * Moves a fuzzing process into a temporary game folder and writes its inputs there. The command
 * line is rewritten first, because its relative paths refer to the folder being left; then the
 * temporary folder is made and entered, and the game is started inside it on request. Both live in
 * file-wide pointers, so a write needs a completed start.
 */
#include "fuzz/FuzzFolder.h"


#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "support/HeadlessGame.h"
#include "support/TempGameFolder.h"

namespace {

// Flags of libFuzzer whose value is a path or a path prefix.
const char* const kPathFlags[] = {
    "artifact_prefix", "exact_artifact_path", "dict", "features_dir", "merge_control_file",
    "mutation_graph_file", "data_flow_trace",
};

bool isPathFlag(const std::string& name)
{
    return std::any_of(std::begin(kPathFlags), std::end(kPathFlags),
                       [&name](const char* flag) { return name == flag; });
}

std::string absolute(const std::string& base, const std::string& path)
{
    return path.empty() || path[0] == '/' ? path : base + "/" + path;
}

// Removed when the process ends normally; the game is deleted first.
std::unique_ptr<TempGameFolder> folder;
std::unique_ptr<HeadlessGame> game;

void deleteGameFirst()
{
    game.reset();
}

}

void FuzzFolder::start(int* argc, char*** argv, const std::vector<std::string>& leftOut, bool withGame)
{
    keepCommandLinePaths(argc, argv);
    folder.reset(new TempGameFolder(leftOut, QUENBRAK_FUZZ_GAME_DIR));
    folder->enter();
    if (withGame) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        game.reset(new HeadlessGame);
        // Registered once the game is built, so it runs before the destructors of function-local
        // statics completed during that construction; the pointer's own destructor would come
        // after them.
        std::atexit(deleteGameFirst);
    }
}

void FuzzFolder::write(const std::string& relativePath, const std::uint8_t* data, std::size_t size)
{
    folder->write(relativePath, std::string(reinterpret_cast<const char*>(data), size));
}

void FuzzFolder::keepCommandLinePaths(int* argc, char*** argv)
{
    // Static, because the caller's argv points into both after the return.
    static std::vector<std::string> arguments;
    static std::vector<char*> pointers;
    const std::string start = std::filesystem::current_path().string();
    bool prefixGiven = false;
    arguments.assign(1, (*argv)[0]);
    for (int i = 1; i < *argc; ++i) {
        std::string argument = (*argv)[i];
        if (argument.empty() || argument[0] != '-') {
            argument = absolute(start, argument);
        } else {
            // Started in /work, -dict=words.txt has the name dict and becomes
            // -dict=/work/words.txt. Without an equals sign the name runs to the end and the
            // argument stays unchanged.
            const std::size_t equals = argument.find('=');
            const std::size_t nameStart = argument.find_first_not_of('-');
            const std::string name = argument.substr(nameStart, equals - nameStart);
            prefixGiven = prefixGiven || name == "artifact_prefix";
            if (equals != std::string::npos && isPathFlag(name)) {
                argument = argument.substr(0, equals + 1) + absolute(start, argument.substr(equals + 1));
            }
        }
        arguments.push_back(argument);
    }
    // By default libFuzzer saves findings in the working folder, which will be the temporary one.
    // The prefix goes straight before the file name, hence the closing slash.
    if (!prefixGiven) {
        arguments.push_back("-artifact_prefix=" + start + "/");
    }
    pointers.clear();
    // Pointers are taken after the last push_back, since a growing vector moves its strings.
    for (std::string& argument : arguments) {
        pointers.push_back(&argument[0]);
    }
    pointers.push_back(nullptr);
    *argc = static_cast<int>(arguments.size());
    *argv = pointers.data();
}
