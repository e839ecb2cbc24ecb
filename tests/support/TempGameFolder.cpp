/*
 * Builds a throwaway game folder out of symbolic links into the built one, so that a test can
 * replace single files while the built game stays as it is. The constructor links what is not left
 * out, write() puts real files in place of links, and writeSettingsWithout() filters the built
 * settings and hands the result to write(). enter() and leave() switch the working folder of the
 * whole process, with m_previous holding the way back.
 */
#include "support/TempGameFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool isLeftOut(const std::vector<std::string>& leftOut, const fs::path& relative)
{
    return std::find(leftOut.begin(), leftOut.end(), relative.generic_string()) != leftOut.end();
}

}

TempGameFolder::TempGameFolder(const std::vector<std::string>& leftOut, const std::string& builtFolder)
{
    std::string pattern = (fs::temp_directory_path() / "quenbrak-game-XXXXXX").string();
    // mkdtemp fills in the X's within the buffer itself, so pattern then holds the real folder
    // name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary game folder");
    }
    m_path = pattern;
    m_built = builtFolder;

    fs::path built(builtFolder);
    for (const auto& entry : fs::directory_iterator(built)) {
        fs::path name = entry.path().filename();
        if (isLeftOut(leftOut, name)) {
            continue;
        }
        // Data becomes a real folder with a link for each entry, so one of its files can be
        // replaced alone. Other folders are linked whole and must be left out before a test writes
        // into them.
        if (name == "Data" && entry.is_directory()) {
            fs::create_directory(fs::path(m_path) / name);
            for (const auto& data : fs::directory_iterator(entry.path())) {
                fs::path relative = name / data.path().filename();
                if (!isLeftOut(leftOut, relative)) {
                    fs::create_symlink(data.path(), fs::path(m_path) / relative);
                }
            }
        } else {
            // The link keeps the path as iterated, so builtFolder must be absolute: a relative
            // target would be looked up from the temporary folder.
            fs::create_symlink(entry.path(), fs::path(m_path) / name);
        }
    }
}

TempGameFolder::~TempGameFolder()
{
    // The working folder is restored before its folder is deleted; remove_all then removes the
    // links, not what they point to.
    leave();
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

const std::string& TempGameFolder::path() const
{
    return m_path;
}

void TempGameFolder::write(const std::string& relativePath, const std::string& content) const
{
    fs::path file = fs::path(m_path) / relativePath;
    // Never write through a link into the built folder: its folder must be left out.
    for (fs::path folder = fs::path(relativePath).parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (fs::is_symlink(fs::path(m_path) / folder)) {
            throw std::runtime_error("leave out " + folder.string() + " to write into it");
        }
    }
    fs::create_directories(file.parent_path());
    // Opening a link for writing would empty the built game's own file, so the link goes first. A
    // file that does not exist is no error here.
    fs::remove(file);
    std::ofstream out(file, std::ios::binary);
    out << content;
}

void TempGameFolder::writeSettingsWithout(const std::string& set, const std::string& key) const
{
    // The source is the built folder, so this works even when Data/data.txt was left out or
    // already replaced.
    std::ifstream in(fs::path(m_built) / "Data" / "data.txt");
    std::ostringstream kept;
    std::string line;
    std::string section;
    bool dropped = false;
    while (std::getline(in, line)) {
        std::istringstream tokens(line);
        std::string first;
        std::string second;
        tokens >> first >> second;
        // A set lasts until the next ;begin line, so the same key in other sets is kept.
        if (first == ";begin") {
            section = second;
        } else if (section == set && first == key) {
            dropped = true;
            continue;
        }
        kept << line << '\n';
    }
    // A misspelt set or key stops the test instead of leaving it to run on complete settings.
    if (!dropped) {
        throw std::runtime_error("the settings have no key " + key + " in the set " + set);
    }
    write("Data/data.txt", kept.str());
}

void TempGameFolder::enter()
{
    // An empty m_previous means the folder is not entered; a second enter() must not overwrite the
    // way back with m_path.
    if (m_previous.empty()) {
        m_previous = currentFolder();
        fs::current_path(m_path);
    }
}

void TempGameFolder::leave()
{
    if (!m_previous.empty()) {
        fs::current_path(m_previous);
        m_previous.clear();
    }
}

std::string TempGameFolder::currentFolder()
{
    return fs::current_path().string();
}
