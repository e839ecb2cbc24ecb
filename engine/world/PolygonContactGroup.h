#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vector2.h"

class CircleContactGroup;
class Entity;
class WallContactSearch;

// The wall map: one shape code per tile of the level, tested against the members of a group.
// Index 0 is the code added last, that is the bottom-right tile of the level.
class PolygonContactGroup {
public:
    PolygonContactGroup();

    // Whether the code is a wall shape code: 0 (no wall) to 10.
    static bool isShape(int code);

    // Puts the code in front of the others; the value is checked only when its tile is examined.
    void addTile(int shape);
    void clearTiles();
    // The codes by index, index 0 being the code added last.
    std::vector<int> getTiles() const;
    // Appends the closed outline of the code for the tile whose top-left corner is
    // (tileWidth * tileX, tileHeight * tileY + yOffset); code 0 appends nothing.
    void shapeToDots(std::vector<Vector2>& dots, int shape, int tileX, int tileY, float yOffset);
    // Reports each member's wall contacts: one edge contact, or else its corner contacts.
    void checkCollisionsAndTakeActions(CircleContactGroup& group, float dt);

private:
    // Where a column or a row of tiles lies on the screen, from its left or top edge to its
    // right or bottom one.
    struct Span {
        float low;
        float high;
    };
    // Where the map's columns and rows lie during one pass, and whether each keeps its size:
    // a huge scroll could squeeze the rows flat, so that a tile's corner is taken for another.
    struct Layout {
        std::vector<Span> columns;
        std::vector<Span> rows;
        std::vector<char> rowsSeparate;
        bool columnsSeparate;
    };
    // The tiles around one member: columns and rows of the map.
    struct Block {
        int firstColumn;
        int lastColumn;
        int firstRow;
        int lastRow;
        // Whether every tile keeps its size, so that each outline closes on its own last point.
        bool separate;
    };

    Span column(int tileX) const;
    Span row(int tileY, float yOffset) const;
    // Writes the closed outline of the code to out, at most five points; returns how many.
    static std::size_t outline(Vector2* out, int shape, const Span& column, const Span& row);
    // Whether the tile of a code in the table has no diagonal, or one whose line the search's
    // movement cannot reach.
    static bool diagonalOutOfReach(int shape, const Span& column, const Span& row, const WallContactSearch& search);
    int tileAt(int row, int column) const;
    Layout layout(int scrolledRows, float scrolledPart) const;
    // The block of tiles around the centre; false when it holds none.
    bool block(Block& block, const Layout& layout, const Vector2& centre) const;
    void checkEntity(Entity* entity, const Layout& layout) const;
    // Tests the block tile by tile, each tile its own outline.
    void checkTiles(Entity* entity, const Layout& layout, const Block& block, WallContactSearch& search) const;
    // Gathers every outline of the block, found by their points alone, and tests them.
    void checkFlattened(Entity* entity, const Layout& layout, const Block& block, WallContactSearch& search) const;
    int rowCount() const;

    int m_tileWidth;
    int m_tileHeight;
    int m_columns;
    int m_rows;
    // In the order added: the code of index i stands at m_tiles.size() - 1 - i.
    std::vector<int> m_tiles;
    // How many of them lie outside the table of shapes.
    std::size_t m_invalidTiles;
};
