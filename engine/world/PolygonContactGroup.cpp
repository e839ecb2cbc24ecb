#include "engine/world/PolygonContactGroup.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/Screen.h"
#include "engine/world/CircleContactGroup.h"
#include "engine/world/Entity.h"
#include "engine/world/TileGrid.h"
#include "engine/world/WallContactSearch.h"
#include "game/level/Level.h"

namespace {

// A block has three rows of three tiles, each outline at most five points.
const std::size_t kMostTiles = 9;
const std::size_t kMostPoints = 5;

[[noreturn]] void invalidShape()
{
    throw "PolygonContactGroup::shapeToDots>> Invalid shape!";
}

// Code 0 is open ground. Each of the five outlines comes in a reflecting kind, codes 1 to 5, and
// an absorbing kind, codes 6 to 10, in the same order.
const int kOutlines = 5;
const int kLastReflectingShape = kOutlines;
const int kLastShape = 2 * kOutlines;

// Whether a wall of the code bounces back what touches it. Code 0 counts as reflecting: it stands
// for the outlines past the tiles that flattened tiles may give.
bool reflects(int code)
{
    return code <= kLastReflectingShape;
}

// The outlines of codes 1 to 5, codes 6 to 10 having those of 1 to 5, by the tile's corners:
// 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left. The diagonal of a half tile runs from
// corner number `diagonal` of the outline to the next; a square has none.
struct Shape {
    std::size_t count;
    int corners[kMostPoints];
    int diagonal;
};
const Shape kShapes[kOutlines] = {
    {4, {0, 1, 2, 0}, 2},
    {4, {3, 1, 0, 3}, 0},
    {4, {3, 0, 2, 3}, 1},
    {4, {3, 1, 2, 3}, 0},
    {5, {0, 1, 2, 3, 0}, -1},
};

const Shape& shapeOf(int code)
{
    return kShapes[(code - 1) % kOutlines];
}

// Tells the entity of the search's edge contact, if one was found, bouncing off a reflecting wall;
// whether one was. The codes are by outline number.
bool tellEdgeContact(Entity* entity, const WallContactSearch& search, const int* codes)
{
    if (search.foundEdge()) {
        search.tellEdge(entity, reflects(codes[search.edgeOutline()]));
    }
    return search.foundEdge();
}

}

PolygonContactGroup::PolygonContactGroup()
    : m_tileWidth(TileGrid::TileSize), m_tileHeight(TileGrid::TileSize), m_columns(TileGrid::Columns),
      m_rows(TileGrid::ScreenRows), m_tiles(), m_invalidTiles(0)
{
}

bool PolygonContactGroup::isShape(int code)
{
    return code >= 0 && code <= kLastShape;
}

void PolygonContactGroup::addTile(int shape)
{
    m_tiles.push_back(shape);
    if (!isShape(shape)) {
        ++m_invalidTiles;
    }
}

void PolygonContactGroup::clearTiles()
{
    m_tiles.clear();
    m_invalidTiles = 0;
}

std::vector<int> PolygonContactGroup::getTiles() const
{
    return std::vector<int>(m_tiles.rbegin(), m_tiles.rend());
}

int PolygonContactGroup::tileAt(int row, int column) const
{
    return m_tiles[m_tiles.size() - 1 - static_cast<std::size_t>(m_columns * row + column)];
}

PolygonContactGroup::Span PolygonContactGroup::column(int tileX) const
{
    return {static_cast<float>(m_tileWidth * tileX), static_cast<float>(m_tileWidth * (tileX + 1))};
}

PolygonContactGroup::Span PolygonContactGroup::row(int tileY, float yOffset) const
{
    return {static_cast<float>(m_tileHeight * tileY) + yOffset,
        static_cast<float>(m_tileHeight * (tileY + 1)) + yOffset};
}

std::size_t PolygonContactGroup::outline(Vector2* out, int shape, const Span& column, const Span& row)
{
    if (shape == 0) {
        return 0;
    }
    if (!isShape(shape)) {
        invalidShape();
    }
    const Vector2 corners[4] = {Vector2(column.low, row.low), Vector2(column.high, row.low),
        Vector2(column.high, row.high), Vector2(column.low, row.high)};
    const Shape& outline = shapeOf(shape);
    for (std::size_t i = 0; i < outline.count; ++i) {
        out[i] = corners[outline.corners[i]];
    }
    return outline.count;
}

bool PolygonContactGroup::diagonalOutOfReach(int shape, const Span& column, const Span& row,
    const WallContactSearch& search)
{
    const Shape& outline = shapeOf(shape);
    if (outline.diagonal < 0) {
        return true;
    }
    const Vector2 corners[4] = {Vector2(column.low, row.low), Vector2(column.high, row.low),
        Vector2(column.high, row.high), Vector2(column.low, row.high)};
    return search.lineOutOfReach(corners[outline.corners[outline.diagonal]],
        corners[outline.corners[outline.diagonal + 1]]);
}

void PolygonContactGroup::shapeToDots(std::vector<Vector2>& dots, int shape, int tileX, int tileY,
    float yOffset)
{
    Vector2 points[kMostPoints];
    const std::size_t count = outline(points, shape, column(tileX), row(tileY, yOffset));
    dots.insert(dots.end(), points, points + count);
}

int PolygonContactGroup::rowCount() const
{
    return static_cast<int>(m_tiles.size() / static_cast<std::size_t>(m_columns));
}

void PolygonContactGroup::checkCollisionsAndTakeActions(CircleContactGroup& group, float)
{
    if (m_tiles.empty()) {
        return;
    }
    const float scroll = Level::m_scroll;
    const int scrolledRows = static_cast<int>(scroll) / m_tileHeight;
    const float scrolledPart = scroll - static_cast<float>(m_tileHeight * scrolledRows);
    const Layout tiles = layout(scrolledRows, scrolledPart);
    std::vector<Entity*>& members = group.getEntities();
    for (std::size_t i = 0; i < members.size(); ++i) {
        checkEntity(members[i], tiles);
    }
}

PolygonContactGroup::Layout PolygonContactGroup::layout(int scrolledRows, float scrolledPart) const
{
    Layout layout;
    layout.columnsSeparate = true;
    for (int k = 0; k < m_columns; ++k) {
        layout.columns.push_back(column(m_columns - 1 - k));
        const Span& s = layout.columns.back();
        layout.columnsSeparate = layout.columnsSeparate && s.high - s.low > 1.0f;
    }
    for (int r = 0; r < rowCount(); ++r) {
        layout.rows.push_back(row(m_rows - 1 - r + scrolledRows, scrolledPart));
        layout.rowsSeparate.push_back(layout.rows.back().high - layout.rows.back().low > 1.0f);
    }
    return layout;
}

bool PolygonContactGroup::block(Block& block, const Layout& layout, const Vector2& centre) const
{
    // The centre measured from the right edge of the screen and from the bottom edge of the level.
    const Vector2 fromCorner(static_cast<float>(Screen::Width) - centre.x,
        static_cast<float>(Screen::Height) - centre.y + Level::m_scroll);
    const int rows = static_cast<int>(layout.rows.size());
    // Outside these bounds the block below is empty; testing first keeps far-off or
    // not-a-number positions from being truncated to integers.
    const float tileWidth = static_cast<float>(m_tileWidth);
    const float tileHeight = static_cast<float>(m_tileHeight);
    if (!(fromCorner.x > -2.0f * tileWidth && fromCorner.x < (m_columns + 1) * tileWidth
            && fromCorner.y > -2.0f * tileHeight && fromCorner.y < (rows + 1) * tileHeight)) {
        return false;
    }
    const int centreColumn = static_cast<int>(fromCorner.x) / m_tileWidth;
    const int centreRow = static_cast<int>(fromCorner.y) / m_tileHeight;
    block.firstColumn = std::max(centreColumn - 1, 0);
    block.lastColumn = std::min(centreColumn + 1, m_columns - 1);
    block.firstRow = std::max(centreRow - 1, 0);
    block.lastRow = std::min(centreRow + 1, rows - 1);
    if (block.firstRow > block.lastRow || block.firstColumn > block.lastColumn) {
        return false;
    }
    block.separate = layout.columnsSeparate;
    for (int r = block.firstRow; r <= block.lastRow; ++r) {
        block.separate = block.separate && layout.rowsSeparate[static_cast<std::size_t>(r)];
    }
    return true;
}

void PolygonContactGroup::checkEntity(Entity* entity, const Layout& layout) const
{
    const Vector2 centre = entity->getCenter();
    const float radius = entity->getCollisionRadius();
    const Vector2 previousCentre = centre + entity->getPreviousPosition() - entity->getPosition();
    Block around;
    if (!block(around, layout, centre)) {
        return;
    }
    WallContactSearch search(centre, radius, previousCentre);
    if (around.separate) {
        checkTiles(entity, layout, around, search);
    } else {
        checkFlattened(entity, layout, around, search);
    }
}

void PolygonContactGroup::checkTiles(Entity* entity, const Layout& layout, const Block& block,
    WallContactSearch& search) const
{
    // Each tile is its own outline. A circle is told nothing of a tile out of its reach, a
    // movement nothing of a tile whose sides it does not cross and whose diagonal, if it has
    // one, lies out of its reach.
    const bool testsCircle = search.testsCircle();
    const bool clearsByAxis = search.movementClearsByAxis();
    const Span* columns = layout.columns.data() + block.firstColumn;
    const Span* rows = layout.rows.data() + block.firstRow;
    const int columnsInBlock = block.lastColumn - block.firstColumn + 1;
    const int rowsInBlock = block.lastRow - block.firstRow + 1;
    // By column and row within the block: whether the circle's box leaves it aside, and whether
    // the movement crosses neither of its sides.
    bool columnOutsideBox[3] = {false, false, false};
    bool columnSidesClear[3] = {false, false, false};
    bool rowOutsideBox[3] = {false, false, false};
    bool rowSidesClear[3] = {false, false, false};
    for (int k = 0; k < columnsInBlock; ++k) {
        columnOutsideBox[k] = testsCircle && search.outsideBoxX(columns[k].low, columns[k].high);
        columnSidesClear[k] = clearsByAxis && search.crossesNeitherX(columns[k].low, columns[k].high);
    }
    for (int r = 0; r < rowsInBlock; ++r) {
        rowOutsideBox[r] = testsCircle && search.outsideBoxY(rows[r].low, rows[r].high);
        rowSidesClear[r] = clearsByAxis && search.crossesNeitherY(rows[r].low, rows[r].high);
    }
    // The columns and rows a circle reaches are a run of them; the codes of the tiles beyond need
    // not be read unless some code lies outside the table and must throw.
    int firstColumn = 0;
    int lastColumn = columnsInBlock - 1;
    int firstRow = 0;
    int lastRow = rowsInBlock - 1;
    if (testsCircle && m_invalidTiles == 0) {
        while (firstColumn <= lastColumn && columnOutsideBox[firstColumn]) {
            ++firstColumn;
        }
        while (lastColumn >= firstColumn && columnOutsideBox[lastColumn]) {
            --lastColumn;
        }
        while (firstRow <= lastRow && rowOutsideBox[firstRow]) {
            ++firstRow;
        }
        while (lastRow >= firstRow && rowOutsideBox[lastRow]) {
            --lastRow;
        }
    }
    // The tiles gathered, by outline number: code, column and row within the block.
    int codes[kMostTiles];
    int places[kMostTiles][2];
    std::size_t outlineCount = 0;
    Vector2 points[kMostPoints];
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int k = firstColumn; k <= lastColumn; ++k) {
            const int code = tileAt(block.firstRow + r, block.firstColumn + k);
            // Open ground, or a wall the search would surely find nothing on; a code outside the
            // table goes on to throw.
            if (code == 0
                || (isShape(code) && (rowOutsideBox[r] || columnOutsideBox[k]
                                         || (rowSidesClear[r] && columnSidesClear[k]
                                             && diagonalOutOfReach(code, columns[k], rows[r], search))))) {
                continue;
            }
            search.testEdges(points, outline(points, code, columns[k], rows[r]), outlineCount);
            codes[outlineCount] = code;
            places[outlineCount][0] = k;
            places[outlineCount][1] = r;
            ++outlineCount;
        }
    }
    if (outlineCount == 0 || tellEdgeContact(entity, search, codes) || search.testsMovement()) {
        return;
    }
    for (std::size_t n = 0; n < outlineCount; ++n) {
        search.tellCorners(entity, points, outline(points, codes[n], columns[places[n][0]], rows[places[n][1]]));
    }
}

void PolygonContactGroup::checkFlattened(Entity* entity, const Layout& layout, const Block& block,
    WallContactSearch& search) const
{
    Vector2 dots[kMostTiles * kMostPoints];
    std::size_t dotCount = 0;
    // By outline number; flattened tiles may give more outlines than tiles, and those past the
    // tiles count as open ground.
    int codes[kMostTiles * kMostPoints] = {};
    std::size_t codeCount = 0;
    for (int r = block.firstRow; r <= block.lastRow; ++r) {
        for (int k = block.firstColumn; k <= block.lastColumn; ++k) {
            const int code = tileAt(r, k);
            if (code != 0) {
                dotCount += outline(dots + dotCount, code, layout.columns[static_cast<std::size_t>(k)],
                    layout.rows[static_cast<std::size_t>(r)]);
                codes[codeCount++] = code;
            }
        }
    }
    if (dotCount < 2) {
        return;
    }
    // One outline runs from its first point to the next point equal to it.
    std::size_t outlineFirst[kMostTiles * kMostPoints];
    std::size_t outlineLast[kMostTiles * kMostPoints];
    std::size_t outlineCount = 0;
    for (std::size_t first = 0; first + 1 < dotCount; ++outlineCount) {
        std::size_t last = first + 1;
        while (last + 1 < dotCount && !dots[last].approxEquals(dots[first])) {
            ++last;
        }
        outlineFirst[outlineCount] = first;
        outlineLast[outlineCount] = last;
        first = last + 1;
    }
    for (std::size_t n = 0; n < outlineCount; ++n) {
        search.testEdges(dots + outlineFirst[n], outlineLast[n] - outlineFirst[n] + 1, n);
    }
    if (tellEdgeContact(entity, search, codes) || search.testsMovement()) {
        return;
    }
    for (std::size_t n = 0; n < outlineCount; ++n) {
        search.tellCorners(entity, dots + outlineFirst[n], outlineLast[n] - outlineFirst[n] + 1);
    }
}
