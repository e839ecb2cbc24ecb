/*
 * Copies the game folder without the thing named in Lack, then starts the game inside it.
 */
#include "support/GameWithout.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> leftOut(const Lack& lack)
{
    std::vector<std::string> paths;
    // The constructor writes this file itself, without the key.
    if (lack.key != nullptr) {
        paths.push_back("Data/data.txt");
    }
    if (lack.file != nullptr) {
        paths.push_back(lack.file);
    }
    return paths;
}

}

GameWithout::GameWithout(const Lack& lack) : m_folder(leftOut(lack))
{
    if (lack.key != nullptr) {
        m_folder.writeSettingsWithout(lack.set, lack.key);
    }
    m_folder.enter();
    m_game = std::make_unique<HeadlessGame>();
}

GameWithout::~GameWithout()
{
    // The game must end before its working folder goes.
    m_game.reset();
    m_folder.leave();
}

HeadlessGame& GameWithout::game()
{
    return *m_game;
}
