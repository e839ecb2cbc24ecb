#pragma once

#include <deque>
#include <vector>

#include "engine/math/Vector2.h"

class CircleContactGroup;
class Entity;

// The wall map: one shape code per tile of the level, tested against the members of a group.
// Index 0 is the code added last, that is the bottom-right tile of the level.
class PolygonContactGroup {
public:
    PolygonContactGroup();

    // Whether the code is a wall shape code: 0 (no wall) to 10.
    static bool isShape(int code);

    // Inserts the code at the front; the value is checked only when its tile is examined.
    void addTile(int shape);
    void clearTiles();
    const std::deque<int>& getTiles() const;
    // Appends the closed outline of the code for the tile whose top-left corner is
    // (tileWidth * tileX, tileHeight * tileY + yOffset); code 0 appends nothing.
    void shapeToDots(std::vector<Vector2>& dots, int shape, int tileX, int tileY, float yOffset);
    // Reports each member's wall contacts: one edge contact, or else its corner contacts.
    void checkCollisionsAndTakeActions(CircleContactGroup& group, float dt);

private:
    void checkEntity(Entity* entity, int scrolledRows, float scrolledPart);
    int rowCount() const;

    int m_tileWidth;
    int m_tileHeight;
    int m_columns;
    int m_rows;
    std::deque<int> m_tiles;
};
