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

// Codes 1 to 5 reflect, 6 to 10 absorb.
const int kLastShape = 10;

// The outlines of codes 1 to 5, codes 6 to 10 having those of 1 to 5, by the tile's corners:
// 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left. The diagonal of a half tile runs from
// corner number `diagonal` of the outline to the next; a square has none.
struct Shape {
    std::size_t count;
    int corners[5];
    int diagonal;
};
const Shape kShapes[5] = {
    {4, {0, 1, 2, 0}, 2},
    {4, {3, 1, 0, 3}, 0},
    {4, {3, 0, 2, 3}, 1},
    {4, {3, 1, 2, 3}, 0},
    {5, {0, 1, 2, 3, 0}, -1},
};

const Shape& shapeOf(int code)
{
    return kShapes[(code - 1) % 5];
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
        layout.separate.push_back(layout.rows.back().high - layout.rows.back().low > 1.0f);
    }
    return layout;
}

bool PolygonContactGroup::block(Block& block, const Layout& layout, const Vector2& c) const
{
    const Vector2 p(static_cast<float>(Screen::Width) - c.x,
        static_cast<float>(Screen::Height) - c.y + Level::m_scroll);
    const int rows = static_cast<int>(layout.rows.size());
    // Outside these bounds the block below is empty; testing first keeps far-off or
    // not-a-number positions from being truncated to integers.
    const float w = static_cast<float>(m_tileWidth);
    const float h = static_cast<float>(m_tileHeight);
    if (!(p.x > -2.0f * w && p.x < (m_columns + 1) * w && p.y > -2.0f * h && p.y < (rows + 1) * h)) {
        return false;
    }
    const int col = static_cast<int>(p.x) / m_tileWidth;
    const int row = static_cast<int>(p.y) / m_tileHeight;
    block.firstColumn = std::max(col - 1, 0);
    block.lastColumn = std::min(col + 1, m_columns - 1);
    block.firstRow = std::max(row - 1, 0);
    block.lastRow = std::min(row + 1, rows - 1);
    if (block.firstRow > block.lastRow || block.firstColumn > block.lastColumn) {
        return false;
    }
    block.separate = layout.columnsSeparate;
    for (int r = block.firstRow; r <= block.lastRow; ++r) {
        block.separate = block.separate && layout.separate[static_cast<std::size_t>(r)];
    }
    return true;
}

void PolygonContactGroup::checkEntity(Entity* entity, const Layout& layout) const
{
    const Vector2 c = entity->getCenter();
    const float radius = entity->getCollisionRadius();
    const Vector2 m = c + entity->getPreviousPosition() - entity->getPosition();
    Block b;
    if (!block(b, layout, c)) {
        return;
    }
    WallContactSearch search(c, radius, m);
    if (b.separate) {
        checkTiles(entity, layout, b, search);
    } else {
        checkFlattened(entity, layout, b, search);
    }
}

void PolygonContactGroup::checkTiles(Entity* entity, const Layout& layout, const Block& b,
    WallContactSearch& search) const
{
    // Each tile is its own outline. A circle is told nothing of a tile out of its reach, a
    // movement nothing of a tile whose sides it does not cross and whose diagonal, if it has
    // one, lies out of its reach.
    const bool circle = search.circle();
    const bool movement = search.movement();
    const Span* columns = layout.columns.data() + b.firstColumn;
    const Span* rows = layout.rows.data() + b.firstRow;
    const int columnsInBlock = b.lastColumn - b.firstColumn + 1;
    const int rowsInBlock = b.lastRow - b.firstRow + 1;
    bool columnOut[3] = {false, false, false};
    bool columnClear[3] = {false, false, false};
    bool rowOut[3] = {false, false, false};
    bool rowClear[3] = {false, false, false};
    for (int k = 0; k < columnsInBlock; ++k) {
        columnOut[k] = circle && search.outsideX(columns[k].low, columns[k].high);
        columnClear[k] = movement && search.clearX(columns[k].low, columns[k].high);
    }
    for (int r = 0; r < rowsInBlock; ++r) {
        rowOut[r] = circle && search.outsideY(rows[r].low, rows[r].high);
        rowClear[r] = movement && search.clearY(rows[r].low, rows[r].high);
    }
    // The columns and rows a circle reaches are a run of them; the codes of the tiles beyond need
    // not be read unless some code lies outside the table and must throw.
    int firstColumn = 0;
    int lastColumn = columnsInBlock - 1;
    int firstRow = 0;
    int lastRow = rowsInBlock - 1;
    if (circle && m_invalidTiles == 0) {
        while (firstColumn <= lastColumn && columnOut[firstColumn]) {
            ++firstColumn;
        }
        while (lastColumn >= firstColumn && columnOut[lastColumn]) {
            --lastColumn;
        }
        while (firstRow <= lastRow && rowOut[firstRow]) {
            ++firstRow;
        }
        while (lastRow >= firstRow && rowOut[lastRow]) {
            --lastRow;
        }
    }
    // The tiles gathered, outline by outline: code, column and row within the block.
    int codes[kMostTiles];
    int places[kMostTiles][2];
    std::size_t count = 0;
    Vector2 points[kMostPoints];
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int k = firstColumn; k <= lastColumn; ++k) {
            const int code = tileAt(b.firstRow + r, b.firstColumn + k);
            if (code == 0
                || (isShape(code) && (rowOut[r] || columnOut[k]
                                         || (rowClear[r] && columnClear[k]
                                             && diagonalOutOfReach(code, columns[k], rows[r], search))))) {
                continue;
            }
            search.testEdges(points, outline(points, code, columns[k], rows[r]), count);
            codes[count] = code;
            places[count][0] = k;
            places[count][1] = r;
            ++count;
        }
    }
    if (count == 0 || search.tellEdge(entity, codes) || search.small()) {
        return;
    }
    for (std::size_t t = 0; t < count; ++t) {
        search.tellCorners(entity, points, outline(points, codes[t], columns[places[t][0]], rows[places[t][1]]));
    }
}

void PolygonContactGroup::checkFlattened(Entity* entity, const Layout& layout, const Block& b,
    WallContactSearch& search) const
{
    Vector2 dots[kMostTiles * kMostPoints];
    std::size_t dotCount = 0;
    // By outline; flattened tiles may give more outlines than tiles, and those past the tiles
    // count as open ground.
    int codes[kMostTiles * kMostPoints] = {};
    std::size_t codeCount = 0;
    for (int r = b.firstRow; r <= b.lastRow; ++r) {
        for (int k = b.firstColumn; k <= b.lastColumn; ++k) {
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
    std::size_t firsts[kMostTiles * kMostPoints];
    std::size_t lasts[kMostTiles * kMostPoints];
    std::size_t outlines = 0;
    for (std::size_t first = 0; first + 1 < dotCount; ++outlines) {
        std::size_t last = first + 1;
        while (last + 1 < dotCount && !dots[last].approxEquals(dots[first])) {
            ++last;
        }
        firsts[outlines] = first;
        lasts[outlines] = last;
        first = last + 1;
    }
    for (std::size_t n = 0; n < outlines; ++n) {
        search.testEdges(dots + firsts[n], lasts[n] - firsts[n] + 1, n);
    }
    if (search.tellEdge(entity, codes) || search.small()) {
        return;
    }
    for (std::size_t n = 0; n < outlines; ++n) {
        search.tellCorners(entity, dots + firsts[n], lasts[n] - firsts[n] + 1);
    }
}
