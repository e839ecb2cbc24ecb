/*
 * Loads small level files written by each test and checks what becomes of them: layers and their
 * tiles, scroll speed, wall codes, the end of the level and the pixels drawn. The texts are put
 * together from blocks of rows, loaded through the fixture, and then examined through the level's
 * layers, the wall probe or the screen. Scroll and scroll speed are static members of Level, so
 * tests set them directly, and a load may change the speed. Refused files are recognised by the
 * exact text of the std::string that is thrown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/level/Layer.h"
#include "game/level/Level.h"
#include "engine/render/Renderer.h"
#include "platform/GraphicsDevice.h"
#include "platform/ImageCodec.h"
#include "support/CaseName.h"
#include "tests/game/level/LevelFixture.h"

namespace {

// n rows of 16 copies of the tile number, each ending with a line break.
std::string rows(int n, int tile = 1)
{
    // The last number of a row is followed by the line break alone. The break matters, since a
    // last line without one is dropped by the loader.
    std::ostringstream text;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < 16; ++c) {
            text << tile << (c < 15 ? " " : "\n");
        }
    }
    return text.str();
}

// The index is not checked and must be below the number of layers. The tiles are returned as a
// copy, whereas layerOf gives a reference that is good only while the level lives.
std::vector<int> tilesOf(const Level& level, std::size_t layer)
{
    auto it = level.getLayers().begin();
    std::advance(it, layer);
    return (*it)->getTiles();
}

const Layer& layerOf(const Level& level, std::size_t index)
{
    auto it = level.getLayers().begin();
    std::advance(it, index);
    return **it;
}

// Makes two layers, the background first and the walls second, so a text that starts with it needs
// two ":Layer" blocks to fill both.
const std::string kInfo = ":Levelinfo\nMapScrollingSpeed 40\nCreateBackgroundLayer ground.png\n"
                          "CreateCollisionLayer walls.png\n";

using LevelFileTest = LevelFixture;

// The end comes once all but 14 rows are scrolled: (20 - 14) * 64 = 384 pixels.
TEST_F(LevelFileTest, TwoLayersOfTwentyRowsScrollUntilSixRowsAreScrolled)
{
    const std::unique_ptr<Level> level = load(kInfo + ":Layer\n" + rows(20) + ":Layer\n" + rows(20, 2) + ":End\n");
    ASSERT_EQ(level->getLayers().size(), 2u);
    EXPECT_EQ(layerOf(*level, 0).getTileCount(), 320);
    EXPECT_EQ(layerOf(*level, 1).getTileCount(), 320);
    EXPECT_FALSE(layerOf(*level, 0).hasCollision());
    EXPECT_TRUE(layerOf(*level, 1).hasCollision());
    EXPECT_EQ(tilesOf(*level, 1).front(), 2);
    EXPECT_EQ(level->getMaxTiles(), 320);
    EXPECT_EQ(level->getRows(), 20);
    EXPECT_FLOAT_EQ(Level::m_scrollSpeed, 40.0f);
    // Tile 2 has the second code of the table "5 10", and code 10 reports a contact without a
    // bounce.
    EXPECT_EQ(bottomRightWallContacts(), std::vector<bool>{false});

    for (const float scroll : {0.0f, 100.0f, 383.9f}) {
        Level::m_scroll = scroll;
        EXPECT_FALSE(level->isAtEnd()) << scroll;
    }
    for (const float scroll : {384.0f, 400.0f, 5000.0f}) {
        Level::m_scroll = scroll;
        EXPECT_TRUE(level->isAtEnd()) << scroll;
    }

    Level::m_scroll = 0.0f;
    // At 40 pixels a second a frame moves 0.8 pixels, so 1000 frames would reach 800 if nothing
    // stopped them. The level stops in the frame that reaches 384, which can overshoot by one step
    // at most.
    for (int frame = 0; frame < 1000; ++frame) {
        level->update(0.02f);
    }
    EXPECT_GE(Level::m_scroll, 384.0f);
    EXPECT_LE(Level::m_scroll, 384.0f + 40.0f * 0.02f);
    EXPECT_FLOAT_EQ(Level::getScroll(), Level::m_scroll);
}

// A shorter last row counts as a whole one: 12 full rows and 15 more numbers make 207 tiles and 13
// rows.
struct HeightCase {
    int fullRows;
    int extraTiles;  // numbers on one more, shorter row
    int levelRows;
    bool atEndAtStart;
};

class LevelHeightTest : public LevelFixture, public ::testing::WithParamInterface<HeightCase> {};

// Too short to scroll, a level ends at once instead of scrolling forever.
TEST_P(LevelHeightTest, RowCountAndEndAtTheStart)
{
    const HeightCase& height = GetParam();
    std::string extra;
    for (int i = 0; i < height.extraTiles; ++i) {
        extra += "1 ";
    }
    // Without extra tiles this leaves an empty line before ":End", which the loader skips.
    const std::unique_ptr<Level> level = load(":Levelinfo\nCreateBackgroundLayer ground.png\n:Layer\n"
                                              + rows(height.fullRows) + extra + "\n:End\n");
    EXPECT_EQ(level->getMaxTiles(), height.fullRows * 16 + height.extraTiles);
    EXPECT_EQ(level->getRows(), height.levelRows);
    EXPECT_EQ(level->isAtEnd(), height.atEndAtStart);
    level->update(1.0f);
    // One second at the fixture's speed of 50 moves a level that can scroll by 50 pixels, still
    // short of the 64 that end the 15-row one. A level already at its end does not move at all.
    EXPECT_EQ(Level::m_scroll, height.atEndAtStart ? 0.0f : 50.0f);
}

INSTANTIATE_TEST_SUITE_P(Heights, LevelHeightTest, ::testing::Values(
    HeightCase{1, 0, 1, true},
    HeightCase{12, 0, 12, true},
    HeightCase{12, 15, 13, true},
    HeightCase{13, 0, 13, true},
    HeightCase{14, 0, 14, true},
    HeightCase{15, 0, 15, false},
    HeightCase{20, 8, 21, false}),
    [](const ::testing::TestParamInfo<HeightCase>& info) {
        // Both numbers go into the name because test names must be unique and 12 full rows occur
        // twice.
        return "Rows" + std::to_string(info.param.fullRows) + "Plus" + std::to_string(info.param.extraTiles);
    });

struct BadLevelCase {
    const char* name;
    const char* file;  // null: no file; "/": a folder in its place
    const char* message;
};

// The cases fall into two groups: files that cannot be opened, and files that open but give no
// layer a single tile.
class BadLevelFileTest : public LevelFixture, public ::testing::WithParamInterface<BadLevelCase> {};

// A level that would be at its end at once, and so pass for won, is refused naming the file.
TEST_P(BadLevelFileTest, IsRefusedNamingTheFile)
{
    const BadLevelCase& bad = GetParam();
    if (bad.file != nullptr && std::string(bad.file) == "/") {
        std::filesystem::create_directories(m_folder.path() / "levels" / "level01.lvl");
    } else if (bad.file != nullptr) {
        m_folder.write("levels/level01.lvl", bad.file);
    }
    // The level is loaded directly, because the fixture's load would write a file even where the
    // case wants none or a folder.
    Level level;
    try {
        level.load("levels\\level01.lvl");
        ADD_FAILURE() << "the level loaded with " << level.getRows() << " rows";
    } catch (const std::string& message) {
        EXPECT_EQ(message, std::string("Level::load>> ") + bad.message + " levels\\level01.lvl");
    }
}

// A file gives no rows if its first line is not exactly ":Levelinfo", if it ends before a layer's
// block, or if its blocks hold no numbers. In OnlyRowCutOff the row is there but lacks its line
// break, so it is dropped; in RowsWithoutNumbers the row stops at "x" before any number is read.
INSTANTIATE_TEST_SUITE_P(Files, BadLevelFileTest, ::testing::Values(
    BadLevelCase{"Missing", nullptr, "Unable to open level file"},
    BadLevelCase{"FolderInItsPlace", "/", "Unable to open level file"},
    BadLevelCase{"Empty", "", "No rows in level file"},
    BadLevelCase{"FirstLineNotLevelinfo",
                 "Levelinfo\nCreateBackgroundLayer ground.png\n:Layer\n1 1\n:End\n", "No rows in level file"},
    BadLevelCase{"FileStartsWithLayer", ":Layer\n1 1\n:End\n", "No rows in level file"},
    BadLevelCase{"EmptyBlocks",
                 ":Levelinfo\nCreateCollisionLayer walls.png\n:Layer\n\n\n:End\n", "No rows in level file"},
    BadLevelCase{"FileEndsInsideInfoBlock",
                 ":Levelinfo\nCreateBackgroundLayer ground.png\n1 1 1\n", "No rows in level file"},
    BadLevelCase{"FileEndsInsideInfoBlockWithoutBreak",
                 ":Levelinfo\nCreateBackgroundLayer ground.png", "No rows in level file"},
    BadLevelCase{"OnlyRowCutOff",
                 ":Levelinfo\nCreateBackgroundLayer ground.png\n:Layer\n1 1 1", "No rows in level file"},
    BadLevelCase{"RowsWithoutNumbers",
                 ":Levelinfo\nCreateBackgroundLayer ground.png\n:Layer\nx 1 1\n:End\n", "No rows in level file"}),
    CaseName());

// The tiles are expected as one list in file order, with no mark where a row ended.
struct RowCase {
    const char* name;
    const char* block;  // the lines between ":Layer" and the end of the file
    std::vector<int> tiles;
};

class LayerRowTest : public LevelFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(LayerRowTest, ReadsTheIntegersOfEachRow)
{
    const std::unique_ptr<Level> level =
        load(std::string(":Levelinfo\nCreateBackgroundLayer ground.png\n:Layer\n") + GetParam().block);
    ASSERT_EQ(level->getLayers().size(), 1u);
    EXPECT_EQ(tilesOf(*level, 0), GetParam().tiles);
}

const std::vector<int> kSixteen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const std::string kSixteenText = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16";

// A stray word ends only its own row: "1 2 x 4" gives 1 and 2, and the next line is read as usual.
// The closing line must match ":End" exactly, so ":End " with a blank and ":end" count as rows
// without numbers, and reading goes on after them.
INSTANTIATE_TEST_SUITE_P(Rows, LayerRowTest, ::testing::Values(
    RowCase{"TrailingBlank", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 \n:End\n", kSixteen},
    RowCase{"WindowsLineBreaks", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\r\n:End\r\n", kSixteen},
    RowCase{"Tabs", "1\t2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n", kSixteen},
    RowCase{"EmptyLinesSkipped", "\n\n1 2\n\n3\n:End\n", {1, 2, 3}},
    RowCase{"StopsAtTheFirstNonInteger", "1 2 x 4\n-3 0 9999\n:End\n", {1, 2, -3, 0, 9999}},
    RowCase{"EndsAtTheEndOfTheFile", "1 2\n3 4\n", {1, 2, 3, 4}},
    RowCase{"CutOffLastLineDropped", "1 2\n3 4", {1, 2}},
    RowCase{"RowsAfterEndIgnored", "1\n:End\n2\n", {1}},
    RowCase{"EndOfLineIsWholeLine", "1\n:End \n2\n:end\n3\n", {1, 2, 3}}),
    CaseName());

// A count of 0 stands for a layer that was made but got no rows.
struct BlockCase {
    const char* name;
    const char* file;
    std::vector<std::size_t> tileCounts;  // per layer, in creation order
};

class LevelBlockTest : public LevelFixture, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(LevelBlockTest, MatchesBlocksToLayersByOrder)
{
    const std::unique_ptr<Level> level = load(GetParam().file);
    std::vector<std::size_t> counts;
    for (const Layer* layer : level->getLayers()) {
        counts.push_back(layer->getTiles().size());
    }
    EXPECT_EQ(counts, GetParam().tileCounts);
}

// Layers take the blocks in the order in which the info block creates them. An event layer creates
// none and takes no block, so in EventLayerMakesNoLayer the first block goes to the background
// layer and the second is left unread.
INSTANTIATE_TEST_SUITE_P(Blocks, LevelBlockTest, ::testing::Values(
    BlockCase{"OneBlockEach",
              ":Levelinfo\nCreateBackgroundLayer ground.png\nCreateBackgroundLayer ground.png\n"
              ":Layer\n1 1\n:Layer\n2 2 2\n:End\n", {2, 3}},
    BlockCase{"EventLayerMakesNoLayer",
              ":Levelinfo\nCreateEventLayer events\nCreateBackgroundLayer ground.png\n"
              ":Layer\n1 1\n:Layer\n2 2 2\n:End\n", {2}},
    // ":End" closes a block; the next layer then meets ":Layer" and reads nothing.
    BlockCase{"EndBetweenBlocks",
              ":Levelinfo\nCreateBackgroundLayer ground.png\nCreateBackgroundLayer ground.png\n"
              ":Layer\n1 1\n:End\n:Layer\n2 2 2\n:End\n", {2, 0}},
    // A layer whose block the file leaves out keeps no rows.
    BlockCase{"FileEndsBeforeTheSecondBlock",
              ":Levelinfo\nCreateBackgroundLayer ground.png\nCreateBackgroundLayer ground.png\n"
              ":Layer\n1 1\n", {2, 0}},
    // An empty info line or a key alone has no value and no effect.
    BlockCase{"InfoLineWithoutValue",
              ":Levelinfo\n\nMapScrollingSpeed\nFoo\nCreateBackgroundLayer ground.png extra words\n"
              ":Layer\n1\n:End\n", {1}}),
    CaseName());

struct SpeedCase {
    const char* name;
    const char* info;
    float speed;
};

class ScrollSpeedTest : public LevelFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ScrollSpeedTest, ComesFromTheInfoBlock)
{
    // Differs from the speeds in the file, so a case that expects 12 shows that the load left the
    // speed alone.
    Level::m_scrollSpeed = 12.0f;
    const std::unique_ptr<Level> level =
        load(std::string(":Levelinfo\n") + GetParam().info + "CreateBackgroundLayer ground.png\n:Layer\n1\n:End\n");
    EXPECT_FLOAT_EQ(Level::m_scrollSpeed, GetParam().speed);
}

// A line with the key sets the speed even if no number follows, and then to 0. Only a text without
// the exact key keeps the old speed.
INSTANTIATE_TEST_SUITE_P(Speeds, ScrollSpeedTest, ::testing::Values(
    SpeedCase{"Whole", "MapScrollingSpeed 40\n", 40.0f},
    SpeedCase{"ExponentAndMoreWords", "MapScrollingSpeed 2.5e1 ignored\n", 25.0f},
    SpeedCase{"LastOfTwo", "MapScrollingSpeed 40\nMapScrollingSpeed 30\n", 30.0f},
    SpeedCase{"NoKey", "", 12.0f},
    SpeedCase{"KeyWithoutValue", "MapScrollingSpeed\n", 0.0f},
    // Two blanks give an empty value.
    SpeedCase{"TwoBlanks", "MapScrollingSpeed  40\n", 0.0f},
    SpeedCase{"KeyInOtherCase", "mapScrollingSpeed 40\n", 12.0f},
    SpeedCase{"NotANumber", "MapScrollingSpeed fast\n", 0.0f},
    SpeedCase{"Largest", "MapScrollingSpeed 16777216\n", 16777216.0f}),
    CaseName());

// A speed that would carry the scroll out of the numbers it is drawn and tested with, or run
// it backwards, is refused when the level loads.
TEST_F(LevelFileTest, RefusesAScrollSpeedBeyondItsRange)
{
    // 16777216 is the largest speed accepted. As a float 16777217 would round to that same number,
    // so the range has to be tested on a wider value before it is stored.
    for (const std::string speed : {"nan", "inf", "-inf", "1e39", "-1e20", "-1", "16777217"}) {
        try {
            // The text has no rows either, so the expected message also shows that the speed is
            // refused before the missing rows are noticed.
            load(":Levelinfo\nMapScrollingSpeed " + speed + "\n:Layer\n:End\n");
            ADD_FAILURE() << speed << " was accepted";
        } catch (const std::string& message) {
            EXPECT_EQ(message, "Value " + speed + " for key MapScrollingSpeed in levels\\level01.lvl is out of range!");
        }
    }
}

TEST_F(LevelFileTest, LayerKeyWithoutSheetFailsWhenTheImageLoads)
{
    // Without a sheet folder, so that the empty sheet name names no file at all.
    std::filesystem::remove_all(m_folder.path() / "Data" / "tilemaps");
    Level level;
    m_folder.write("levels/level01.lvl", ":Levelinfo\nCreateBackgroundLayer\n:Layer\n:End\n");
    try {
        level.load("levels\\level01.lvl");
        ADD_FAILURE() << "a layer without sheet was made";
    } catch (const std::string& message) {
        // The message ends with the folder because the empty sheet name is simply appended to it.
        EXPECT_EQ(message, "Unable to load image tilemaps/");
    }
}

// The table is indexed by tile number. Tile 0 is not in the file and gets code 0 in front, so the
// file's first number belongs to tile 1. Line breaks in the table carry no meaning.
TEST_F(LevelFileTest, CollisionTableStartsWithTheEntryForTileZero)
{
    m_folder.write("data/walls.png.cmp", "5 0\n3 10\n");
    const std::unique_ptr<Level> level = load(kInfo + ":Layer\n:Layer\n1\n:End\n");
    EXPECT_EQ(layerOf(*level, 1).getCollisionTable(), (std::vector<int>{0, 5, 0, 3, 10}));
}

// The entry is the end of the message: the code as read, then its tile number counted from 1
// across line breaks. In "5 0\n3 -1" the -1 comes fourth and belongs to tile 4.
struct BadTableCase {
    const char* name;
    const char* table;
    const char* entry;
};

class BadCollisionTableTest : public LevelFixture, public ::testing::WithParamInterface<BadTableCase> {};

// Play would end at the first frame whose walls include such a tile; the level refuses it instead.
TEST_P(BadCollisionTableTest, IsRefusedWhenTheLevelLoadsNamingTheFileAndTheEntry)
{
    m_folder.write("data/walls.png.cmp", GetParam().table);
    try {
        // The wall layer holds only tile 2, which has no bad code in these tables. The whole table
        // is therefore checked, not just the tiles that are placed.
        load(kInfo + ":Layer\n" + rows(20) + ":Layer\n" + rows(20, 2) + ":End\n");
        ADD_FAILURE() << "the table was accepted";
    } catch (const std::string& message) {
        EXPECT_EQ(message, std::string("Layer::readCollisionTable>> Invalid wall code ") + GetParam().entry
                               + " in data/walls.png.cmp");
    }
}

// Codes 0 to 10 are legal. With two bad codes the first one is named, and a table needs no line
// break at its end.
INSTANTIATE_TEST_SUITE_P(Tables, BadCollisionTableTest, ::testing::Values(
    BadTableCase{"CodeAboveTen", "11\n", "11 for tile 1"},
    BadTableCase{"NegativeCode", "5 0\n3 -1\n", "-1 for tile 4"},
    BadTableCase{"FirstOfTwoBadCodes", "0 10 11 12\n", "11 for tile 3"},
    BadTableCase{"LargestInteger", "2147483647", "2147483647 for tile 1"}),
    CaseName());

struct GoodTableCase {
    const char* name;
    const char* table;
    std::vector<int> entries;
};

class GoodCollisionTableTest : public LevelFixture, public ::testing::WithParamInterface<GoodTableCase> {};

TEST_P(GoodCollisionTableTest, KeepsTheEntriesRead)
{
    m_folder.write("data/walls.png.cmp", GetParam().table);
    // The background's block is empty and the walls get one tile, which is enough for the level to
    // load.
    const std::unique_ptr<Level> level = load(kInfo + ":Layer\n:Layer\n1\n:End\n");
    EXPECT_TRUE(layerOf(*level, 1).hasCollision());
    EXPECT_EQ(layerOf(*level, 1).getCollisionTable(), GetParam().entries);
}

// An empty table still counts as one: the layer has collision, with the single entry for tile 0. A
// missing file is different and leaves the layer without collision.
INSTANTIATE_TEST_SUITE_P(Tables, GoodCollisionTableTest, ::testing::Values(
    GoodTableCase{"EveryCode", "0 1 2 3 4 5 6 7 8 9 10", {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    GoodTableCase{"Empty", "", {0}},
    // Reading ends at the first token that is not an integer: what follows is not checked.
    GoodTableCase{"StopsAtTheFirstNonInteger", "5 x 11\n", {0, 5}}),
    CaseName());

// Only the first collision layer reads its table, so only that table is checked.
TEST_F(LevelFileTest, TablesOfLayersWithoutCollisionAreNotRead)
{
    // Code 99 would be refused if this table were read. Its sheet is used by a background layer
    // and by the second collision layer, so a load without an error covers both.
    m_folder.write("data/ground.png.cmp", "99");
    const std::unique_ptr<Level> level =
        load(":Levelinfo\nCreateBackgroundLayer ground.png\nCreateCollisionLayer walls.png\n"
             "CreateCollisionLayer ground.png\n:Layer\n1\n:End\n");
    EXPECT_EQ(level->getLayers().size(), 3u);
}

// The wall map takes the codes last read first, so the level's last tile is the bottom-right one.
std::string collisionLevel(const std::string& firstRows, int bottomRightTile)
{
    // The row ends in "0" and a line break, so the last tile is the character at size - 2. It is
    // replaced by the whole number, which may be longer, such as -1.
    std::string last = rows(1, 0);
    last.replace(last.size() - 2, 1, std::to_string(bottomRightTile));
    // The twelve empty rows keep firstRows clear of the probe at the last tile.
    return ":Levelinfo\nCreateCollisionLayer walls.png\n:Layer\n" + firstRows + rows(12, 0) + last + ":End\n";
}

// An empty list means no contact at all; true and false are contacts with and without a bounce.
struct WallCase {
    const char* name;
    int tile;
    std::vector<bool> bounces;  // of the contacts at the bottom-right tile
};

class WallCodeTest : public LevelFixture, public ::testing::WithParamInterface<WallCase> {};

// Tile numbers outside the table (negative ones are legal cells that draw nothing) give no wall.
TEST_P(WallCodeTest, CollisionLayerHandsTheTilesWallCodesToTheWallMap)
{
    m_folder.write("data/walls.png.cmp", "5 0\n3 10");
    // The first of the 14 rows is all tile 1, whose code 5 bounces. If the rows reached the wall
    // map in the wrong order, the cases that expect no contact would report one.
    const std::unique_ptr<Level> level = load(collisionLevel(rows(1, 1), GetParam().tile));
    EXPECT_EQ(bottomRightWallContacts(), GetParam().bounces);
}

// The table has entries for tiles 0 to 4, so tile 5 is the first one past its end. Code 0 and a
// tile without an entry both give no wall.
INSTANTIATE_TEST_SUITE_P(Tiles, WallCodeTest, ::testing::Values(
    WallCase{"Tile1Code5", 1, {true}},
    WallCase{"Tile4Code10", 4, {false}},
    WallCase{"Tile0", 0, {}},
    WallCase{"Tile2Code0", 2, {}},
    WallCase{"Tile5PastTheTable", 5, {}},
    WallCase{"Tile99PastTheTable", 99, {}},
    WallCase{"NegativeTile", -1, {}},
    WallCase{"MostNegativeTile", -2147483647, {}}),
    CaseName());

// The first layer is all tile 0 and the second all tile 1 with code 5. A contact would therefore
// mean that the second layer's walls had been used.
TEST_F(LevelFileTest, OnlyTheFirstCollisionLayerHasCollision)
{
    m_folder.write("data/ground.png.cmp", "5 5 5 5");
    const std::unique_ptr<Level> level =
        load(":Levelinfo\nCreateCollisionLayer walls.png\nCreateCollisionLayer ground.png\n:Layer\n"
             + rows(14, 0) + ":Layer\n" + rows(14, 1) + ":End\n");
    ASSERT_EQ(level->getLayers().size(), 2u);
    EXPECT_TRUE(layerOf(*level, 0).hasCollision());
    EXPECT_FALSE(layerOf(*level, 1).hasCollision());
    EXPECT_TRUE(layerOf(*level, 1).getCollisionTable().empty());
    EXPECT_TRUE(bottomRightWallContacts().empty());
}

// The fixture writes a table for walls.png only. The ground layer comes first and has none, and
// the second layer does not take its place although its own table exists.
TEST_F(LevelFileTest, MissingCollisionTableLeavesTheLayerWithoutWalls)
{
    const std::unique_ptr<Level> level =
        load(":Levelinfo\nCreateCollisionLayer ground.png\nCreateCollisionLayer walls.png\n:Layer\n"
             + rows(14, 1) + ":Layer\n" + rows(14, 1) + ":End\n");
    EXPECT_FALSE(layerOf(*level, 0).hasCollision());
    EXPECT_FALSE(layerOf(*level, 1).hasCollision());
    EXPECT_TRUE(bottomRightWallContacts().empty());
}

TEST_F(LevelFileTest, SheetSizeInWholeTilesGivesColumnsAndRows)
{
    // Parts of a tile are cut off: 200 / 64 gives 3 columns and 130 / 64 gives 2 rows.
    writeSheet("odd.png", 200, 130);
    const std::unique_ptr<Level> level = load(":Levelinfo\nCreateBackgroundLayer odd.png\n:Layer\n1\n:End\n");
    EXPECT_EQ(layerOf(*level, 0).getColumns(), 3u);
    EXPECT_EQ(layerOf(*level, 0).getSheetRows(), 2u);
}

struct PixelCase {
    float scroll;
    int x;
    int y;
    bool drawn;
};

// A 14-row layer whose last row holds 1 0 4 5 -1 2 and zeros, over a sheet of 4 tiles, and
// a 13-row layer whose last row is all 2 except its first cell; every other cell is empty.
TEST_F(LevelFileTest, DrawsTheWindowOfRowsAtTheScrollAlignedByTheLevelsRowCount)
{
    // Tiles 1 to 4 are on the sheet and draw; 0, 5 and -1 draw nothing. Each test pixel lies in
    // the middle column of its tile, so x 32, 96 and 160 stand for the first three cells of a row.
    const std::unique_ptr<Level> level = load(
        ":Levelinfo\nCreateBackgroundLayer ground.png\nCreateBackgroundLayer ground.png\n:Layer\n"
        + rows(13, 0) + "1 0 4 5 -1 2 0 0 0 0 0 0 0 0 0 0\n:Layer\n" + rows(12, 0)
        + "0 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2\n:End\n");
    // Both layers are placed by the level's 14 rows, which puts the 13-row layer's last row above
    // the bottom one. At scroll 40 the bottom row begins at 704 + 40 = 744, so y 742 is empty and
    // y 746 is drawn; the row above begins at 680.
    const PixelCase cases[] = {
        // Scroll 0: the level's last row at the bottom of the screen, y 704 to 767.
        {0.0f, 32, 736, true}, {0.0f, 96, 736, false}, {0.0f, 160, 736, true},
        {0.0f, 224, 736, false}, {0.0f, 288, 736, false}, {0.0f, 352, 736, true},
        {0.0f, 32, 700, false},
        // The shorter layer's last row lies one row higher, at y 640 to 703.
        {0.0f, 96, 672, true}, {0.0f, 32, 672, false}, {0.0f, 96, 630, false},
        // Every pixel scrolled moves the tiles one pixel down.
        {40.0f, 32, 742, false}, {40.0f, 32, 746, true}, {40.0f, 96, 678, false},
        {40.0f, 96, 682, true},
    };
    for (const PixelCase& pixel : cases) {
        // Set directly, without an update, so that the drawing is tested at exactly this scroll.
        Level::m_scroll = pixel.scroll;
        Renderer* renderer = Renderer::getInstance();
        renderer->clear(0, 0, 0);
        renderer->beginScene();
        level->render();
        platform::Pixels pixels;
        ASSERT_TRUE(renderer->getDevice()->readPixels(pixels));
        renderer->endScene();
        // The alpha byte is masked out because the cleared background may carry one too; any
        // colour but black counts as drawn.
        const bool drawn = (pixels.argbAt(pixel.x, pixel.y) & 0xFFFFFF) != 0;
        EXPECT_EQ(drawn, pixel.drawn) << "scroll " << pixel.scroll << " at " << pixel.x << ", " << pixel.y;
    }
}

}
