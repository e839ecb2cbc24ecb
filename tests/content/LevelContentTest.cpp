/*
 * Checks the level file against its tile sheets, the wall table and the ship's start settings. The
 * fixture parses the level once for all its tests and skips them while the file does not exist.
 * Tile numbers start at 1 and select both a cell of the layer's sheet and, on the collision layer,
 * an entry in the list of wall codes, so the tests keep these three in step. A sheet that does not
 * exist drops only the checks that need its pixels.
 */
#include "content/LevelFile.h"
#include "content/PngFile.h"
#include "content/SettingsFile.h"
#include "content/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace
{
class LevelContent : public ::testing::Test
{
protected:
    static const LevelFile& level()
    {
        // GoogleTest builds a new fixture object for each test; the static keeps the file from
        // being parsed again each time.
        static const LevelFile file = LevelFile::load("levels/level01.lvl");
        return file;
    }

    // A skip in SetUp keeps the test body from running, so bodies can rely on an existing file,
    // though not on a well-formed one.
    void SetUp() override
    {
        if (!level().exists()) {
            GTEST_SKIP() << "levels/level01.lvl is not made yet";
        }
    }

    // Null means only that the file is absent. A picture that fails to decode is still returned,
    // so callers must check ok() before using its size or pixels.
    static std::optional<PngFile> sheet(const LevelFile::Layer& layer)
    {
        const std::string path = TextFile::dataPath("tilemaps/" + layer.sheet);
        if (!TextFile::exists(path)) {
            return std::nullopt;
        }
        return PngFile(path);
    }

    // Partial tiles at the right and bottom edges don't count: 640 x 128 gives 10 * 2 = 20.
    static int tileCount(const PngFile& png) { return (png.width() / 64) * (png.height() / 64); }

    // The wall codes of the collision sheet; tile t has code codes[t - 1].
    static std::optional<std::vector<long>> collisionCodes(const std::string& sheetName)
    {
        // The extension is added to the full sheet name, so "a.png" has its table in "a.png.cmp",
        // outside the tilemaps folder that holds the picture.
        const std::optional<std::string> text = TextFile::read(TextFile::dataPath(sheetName + ".cmp"));
        if (!text) {
            return std::nullopt;
        }
        std::vector<long> codes;
        std::istringstream in(*text);
        std::string token;
        while (in >> token) {
            char* end = nullptr;
            // A bad token still takes a place in the list, so the codes after it keep their tile
            // numbers.
            codes.push_back(std::strtol(token.c_str(), &end, 10));
            if (*end != '\0') {
                ADD_FAILURE() << "not an integer in the collision table: " << token;
            }
        }
        return codes;
    }

    // The first collision layer, or null. The pointer leads into the static level and stays valid.
    static const LevelFile::Layer* collisionLayer()
    {
        for (const LevelFile::Layer& layer : level().layers()) {
            if (layer.collision) {
                return &layer;
            }
        }
        return nullptr;
    }
};
}

TEST_F(LevelContent, FollowsTheLevelFormat)
{
    for (const std::string& problem : level().problems()) {
        ADD_FAILURE() << problem;
    }
    EXPECT_GT(level().scrollSpeed(), 0.0) << "the level would never scroll";
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(level().layers().empty());
    EXPECT_FALSE(level().layers().front().collision) << "the background is created, and drawn, first";
    EXPECT_EQ(std::count_if(level().layers().begin(), level().layers().end(),
                            [](const LevelFile::Layer& l) { return l.collision; }),
              1);
    for (const LevelFile::Layer& layer : level().layers()) {
        EXPECT_EQ(layer.rows.size(), level().rowCount()) << layer.sheet << ": layers of unequal height";
    }
    EXPECT_GE(level().rowCount(), 15u) << "a shorter level ends at once or never";
}

TEST_F(LevelContent, SheetsAreWholeTilesAndTheGroundIsOpaque)
{
    for (const LevelFile::Layer& layer : level().layers()) {
        SCOPED_TRACE(layer.sheet);
        const std::optional<PngFile> png = sheet(layer);
        if (!png) {
            continue;
        }
        ASSERT_TRUE(png->ok()) << png->error();
        EXPECT_GE(png->width(), 64);
        EXPECT_GE(png->height(), 64);
        EXPECT_EQ(png->width() % 64, 0);
        EXPECT_EQ(png->height() % 64, 0);
        // Only the ground must be opaque; the collision sheet needs see-through pixels where a
        // wall shape is open.
        if (!layer.collision) {
            EXPECT_TRUE(png->opaque()) << "nothing clears the screen under the ground";
        }
    }
}

TEST_F(LevelContent, EveryTileNumberNamesACellOfItsSheetAndTheWallTable)
{
    const LevelFile::Layer* walls = collisionLayer();
    ASSERT_NE(walls, nullptr);
    const std::optional<std::vector<long>> codes = collisionCodes(walls->sheet);
    ASSERT_TRUE(codes.has_value()) << "without Data/" << walls->sheet << ".cmp the level has no walls";
    for (const LevelFile::Layer& layer : level().layers()) {
        const std::optional<PngFile> png = sheet(layer);
        // Without a decoded sheet the limit is so high that only the lower bound, and for walls
        // the code table, still counts.
        long highest = png && png->ok() ? tileCount(*png) : 1L << 30;
        long lowest = 1;
        // Tile 0 is allowed here as "no wall", and each other number needs a code too. A sheet of
        // 20 cells with 18 codes allows 0 to 18.
        if (layer.collision) {
            highest = std::min<long>(highest, static_cast<long>(codes->size()));
            lowest = 0;
        }
        for (std::size_t r = 0; r < layer.rows.size(); ++r) {
            for (long tile : layer.rows[r]) {
                if (tile < lowest || tile > highest) {
                    ADD_FAILURE() << layer.sheet << " line " << r << ": tile " << tile << " outside " << lowest
                                  << ".." << highest;
                }
            }
        }
    }
}

TEST_F(LevelContent, WallCodesAreShapesAndTheirCellsLookIt)
{
    const LevelFile::Layer* walls = collisionLayer();
    ASSERT_NE(walls, nullptr);
    const std::optional<std::vector<long>> codes = collisionCodes(walls->sheet);
    ASSERT_TRUE(codes.has_value());
    for (long code : *codes) {
        EXPECT_TRUE(code >= 0 && code <= 10) << "code " << code << " is no wall shape";
    }
    const std::optional<PngFile> png = sheet(*walls);
    if (!png || !png->ok()) {
        return;
    }
    // Probe points (cell pixels) that lie inside and outside each shape.
    struct Probe
    {
        int sx, sy, ox, oy;
    };
    // Codes 1 to 5 and 6 to 10 use the same five probes. Code 7 gives (7 - 1) % 5 = 1, the second
    // entry: solid at (16, 16), open at (48, 48).
    const Probe probes[5] = {{48, 16, 16, 48}, {16, 16, 48, 48}, {16, 48, 48, 16}, {48, 48, 16, 16}, {16, 16, 48, 48}};
    const int columns = png->width() / 64;
    // Stops at the shorter of table and sheet. A sheet under 64 wide has no tiles, so the division
    // by `columns` is never reached with zero.
    for (std::size_t t = 0; t < codes->size() && static_cast<int>(t) < tileCount(*png); ++t) {
        const long code = (*codes)[t];
        if (code < 1 || code > 10) {
            continue;
        }
        const Probe& p = probes[(code - 1) % 5];
        // Top left pixel of the cell. With 10 columns, t = 13 (tile 14) lies at (192, 64).
        const int cx = static_cast<int>(t % columns) * 64, cy = static_cast<int>(t / columns) * 64;
        EXPECT_GT(png->alpha(cx + p.sx, cy + p.sy), 200) << "tile " << t + 1 << " (code " << code << ") looks open";
        // The fifth shape has no open part, so its second probe must be solid as well.
        if ((code - 1) % 5 == 4) {
            EXPECT_GT(png->alpha(cx + p.ox, cy + p.oy), 200) << "tile " << t + 1 << " is a full square";
        } else {
            EXPECT_LT(png->alpha(cx + p.ox, cy + p.oy), 56) << "tile " << t + 1 << " (code " << code
                                                            << ") hides the ground where it is open";
        }
    }
}

TEST_F(LevelContent, TheShipStartsClearOfWalls)
{
    const SettingsFile settings = SettingsFile::load("Data/data.txt");
    const LevelFile::Layer* walls = collisionLayer();
    ASSERT_NE(walls, nullptr);
    const std::optional<std::vector<long>> codes = collisionCodes(walls->sheet);
    ASSERT_TRUE(codes.has_value());
    // The settings give the ship's top left corner; half of its 55 pixels leads to the centre.
    const double cx = settings.number("player", "StartX").value_or(0) + 27.5;
    const double cy = settings.number("player", "StartY").value_or(0) + 27.5;
    const double clearance = settings.number("player", "CollisionRadius").value_or(0) + 8.0;
    const std::size_t rows = walls->rows.size();
    for (std::size_t line = 0; line < rows; ++line) {
        // At the start, the level's last line lies at the bottom of the screen.
        const double top = 64.0 * (11.0 - static_cast<double>(rows - 1 - line));
        // LevelFile::load stores only rows of exactly 16 numbers, so this index stays in range.
        for (int c = 0; c < 16; ++c) {
            const long tile = walls->rows[line][c];
            // The range tests must come before the lookup, which would otherwise index outside the
            // codes. Code 0 is an open cell.
            if (tile <= 0 || tile > static_cast<long>(codes->size()) || (*codes)[tile - 1] == 0) {
                continue;
            }
            // Distance from the ship's centre to the cell along each axis, 0 while the centre is
            // within its span. Column 3 covers 192 to 256: a centre at 300 gives 44, one at 200
            // gives 0.
            const double dx = std::max({64.0 * c - cx, 0.0, cx - 64.0 * (c + 1)});
            const double dy = std::max({top - cy, 0.0, cy - (top + 64.0)});
            EXPECT_GT(std::hypot(dx, dy), clearance) << "wall at line " << line << " column " << c;
        }
    }
}
