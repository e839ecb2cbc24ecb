#pragma once

#include <map>
#include <string>
#include <vector>

// The shipped level read line by line, keeping what the game needs and every deviation from its format.
class LevelFile
{
public:
    static LevelFile load(const std::string& path);

    bool exists() const { return m_exists; }
    const std::vector<std::string>& problems() const { return m_problems; }
    // Info keys in file order (key, value).
    const std::vector<std::pair<std::string, std::string>>& info() const { return m_info; }
    // Layers in creation order: the sheet name and its rows, top row of the level first.
    struct Layer
    {
        std::string sheet;
        bool collision = false;
        std::vector<std::vector<long>> rows;
    };
    const std::vector<Layer>& layers() const { return m_layers; }
    double scrollSpeed() const { return m_scrollSpeed; }
    std::size_t rowCount() const { return m_layers.empty() ? 0 : m_layers.front().rows.size(); }

private:
    bool m_exists = false;
    std::vector<std::string> m_problems;
    std::vector<std::pair<std::string, std::string>> m_info;
    std::vector<Layer> m_layers;
    double m_scrollSpeed = 0.0;
};
