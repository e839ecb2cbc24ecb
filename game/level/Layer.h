#pragma once

#include <string>
#include <vector>

namespace orv {
class Sprite;
}

// One tile layer of the level: its tile numbers, its sheet and, for the collision layer,
// the table that turns tile numbers into wall shape codes.
class Layer {
public:
    Layer(const std::string& sheetName, bool collision);
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    // Appends the row's tile numbers; a collision layer hands their wall codes on as well.
    void addRow(const std::string& row);
    // Draws the 13 rows of the window at the scroll, aligned by the level's row count.
    void render(int levelRows, float scroll);
    // Draws sheet cell t at (x, y); 0, negative and too large numbers draw nothing.
    void drawTile(int t, float x, float y);
    int getTileCount() const;

    const std::vector<int>& getTiles() const;
    const std::vector<int>& getCollisionTable() const;
    bool hasCollision() const;
    unsigned getColumns() const;
    unsigned getSheetRows() const;

private:
    void readCollisionTable(const std::string& sheetName);
    // The wall code of tile t; 0 for numbers the table does not cover.
    int wallCode(int t) const;

    std::vector<int> m_tiles;
    std::vector<int> m_collisionTable;
    orv::Sprite* m_sheet;
    int m_tileSize;
    unsigned m_columns;
    unsigned m_sheetRows;
    unsigned m_tileCount;
    bool m_hasCollision;
};
