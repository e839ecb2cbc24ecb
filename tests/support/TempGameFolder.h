#pragma once

#include <string>
#include <vector>

// A temporary game folder made from the built one: every top-level entry and every entry of
// Data/ is linked, except the ones left out, and tests write their own files in their place.
class TempGameFolder {
public:
    // builtFolder: the built game folder; leftOut: relative paths ("Data/entities.txt",
    // "levels") that are not linked.
    explicit TempGameFolder(const std::vector<std::string>& leftOut = {},
                            const std::string& builtFolder = currentFolder());
    ~TempGameFolder();

    const std::string& path() const;
    // Writes a file at a path relative to the folder, making its folders.
    void write(const std::string& relativePath, const std::string& content) const;
    // Writes Data/data.txt as the built game's settings without the key of one set.
    void writeSettingsWithout(const std::string& set, const std::string& key) const;

    // Makes the folder the working folder until leave() or destruction.
    void enter();
    void leave();

    static std::string currentFolder();

    TempGameFolder(const TempGameFolder&) = delete;
    TempGameFolder& operator=(const TempGameFolder&) = delete;

private:
    std::string m_path;
    std::string m_built;
    std::string m_previous;
};
