#include "engine/world/PolygonContactGroup.h"

#include <algorithm>
#include <cstddef>

#include "engine/world/CircleContactGroup.h"
#include "engine/world/Entity.h"
#include "engine/world/WallContactSearch.h"
#include "game/level/Level.h"

namespace {

const float kScreenWidth = 1024.0f;
const float kScreenHeight = 768.0f;
// A block has three rows of three tiles, each outline at most five points.
const std::size_t kMostTiles = 9;
const std::size_t kMostPoints = 5;

[[noreturn]] void invalidShape()
{
    throw "PolygonContactGroup::shapeToDots>> Invalid shape!";
}

bool inTable(int code)
{
    return code >= 0 && code <= 10;
}

}

PolygonContactGroup::PolygonContactGroup()
    : m_tileWidth(64), m_tileHeight(64), m_columns(16), m_rows(12), m_tiles(), m_invalidTiles(0)
{
}

void PolygonContactGroup::addTile(int shape)
{
    m_tiles.push_back(shape);
    if (!inTable(shape)) {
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
    return {static_cast<float>(m_tileHeight * tileY) + yOffset, static_cast<float>(m_tileHeight * (tileY + 1)) + yOffset};
}

std::size_t PolygonContactGroup::outline(Vector2* out, int shape, const Span& column, const Span& row)
{
    const Vector2 tl(column.low, row.low);
    const Vector2 tr(column.high, row.low);
    const Vector2 br(column.high, row.high);
    const Vector2 bl(column.low, row.high);
    switch (shape) {
    case 0:
        return 0;
    case 1:
    case 6:
        out[0] = tl, out[1] = tr, out[2] = br, out[3] = tl;
        return 4;
    case 2:
    case 7:
        out[0] = bl, out[1] = tr, out[2] = tl, out[3] = bl;
        return 4;
    case 3:
    case 8:
        out[0] = bl, out[1] = tl, out[2] = br, out[3] = bl;
        return 4;
    case 4:
    case 9:
        out[0] = bl, out[1] = tr, out[2] = br, out[3] = bl;
        return 4;
    case 5:
    case 10:
        out[0] = tl, out[1] = tr, out[2] = br, out[3] = bl, out[4] = tl;
        return 5;
    default:
        invalidShape();
    }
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
        layout.columnsSeparate = layout.columnsSeparate && layout.columns.back().high - layout.columns.back().low > 1.0f;
    }
    for (int r = 0; r < rowCount(); ++r) {
        layout.rows.push_back(row(m_rows - 1 - r + scrolledRows, scrolledPart));
        layout.separate.push_back(layout.rows.back().high - layout.rows.back().low > 1.0f);
    }
    return layout;
}

bool PolygonContactGroup::block(Block& block, const Layout& layout, const Vector2& c) const
{
    const Vector2 p(kScreenWidth - c.x, kScreenHeight - c.y + Level::m_scroll);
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

void PolygonContactGroup::checkTiles(Entity* entity, const Layout& layout, const Block& b, WallContactSearch& search) const
{
    // Each tile is its own outline. A circle is told nothing of a tile out of its reach, a
    // movement nothing of a square whose sides it does not cross; the codes of tiles left out
    // need not be read unless some code lies outside the table and must throw.
    const bool circle = search.circle();
    const bool movement = search.movement();
    const bool unread = circle && m_invalidTiles == 0;
    const Span* columns = layout.columns.data() + b.firstColumn;
    bool columnOut[3] = {false, false, false};
    bool columnClear[3] = {false, false, false};
    for (int k = 0; k <= b.lastColumn - b.firstColumn; ++k) {
        columnOut[k] = circle && search.outsideX(columns[k].low, columns[k].high);
        columnClear[k] = movement && search.clearX(columns[k].low, columns[k].high);
    }
    // The tiles gathered, outline by outline: code, column and row.
    int codes[kMostTiles];
    int places[kMostTiles][2];
    std::size_t count = 0;
    Vector2 points[kMostPoints];
    for (int r = b.firstRow; r <= b.lastRow; ++r) {
        const Span& row = layout.rows[static_cast<std::size_t>(r)];
        const bool rowOut = circle && search.outsideY(row.low, row.high);
        const bool rowClear = movement && search.clearY(row.low, row.high);
        if (rowOut && unread) {
            continue;
        }
        for (int k = 0; k <= b.lastColumn - b.firstColumn; ++k) {
            if (columnOut[k] && unread) {
                continue;
            }
            const int code = tileAt(r, b.firstColumn + k);
            if (code == 0 || (inTable(code) && (rowOut || columnOut[k] || (code % 5 == 0 && rowClear && columnClear[k])))) {
                continue;
            }
            search.testEdges(points, outline(points, code, columns[k], row), count);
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
        const Span& row = layout.rows[static_cast<std::size_t>(places[t][1])];
        search.tellCorners(entity, points, outline(points, codes[t], columns[places[t][0]], row));
    }
}

void PolygonContactGroup::checkFlattened(Entity* entity, const Layout& layout, const Block& b, WallContactSearch& search) const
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
