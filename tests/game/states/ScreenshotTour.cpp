// A tour of the real game with its shipped content, headless: every screen a player meets is
// written to the build folder's "screenshots" folder and checked for what the player should see.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/world/EntityManager.h"
#include "game/level/Level.h"
#include "game/states/CreditState.h"
#include "game/states/GetReadyState.h"
#include "game/states/LoadState.h"
#include "game/states/RunningState.h"
#include "game/states/StartMenuState.h"
#include "platform/DataPath.h"
#include "support/HeadlessGame.h"
#include "support/ScreenCheck.h"

namespace {

// Compares screens of the running game with a picture worked out separately from the same level,
// tile and wall files. LevelPicture predicts the colour of a screen pixel at a given scroll, and
// levelShare measures how much of an area agrees with it. A high share shows that the level is
// drawn in place, a low one that something lies over it. The scroll and the ship's position are
// live values of the game, so they have to be read for the same frame as the screenshot they are
// compared with.
const int kCell = 64;
const int kScreenWidth = 1024;
// With 64-pixel cells the screen is 16 columns wide and 12 rows high. LevelPicture relies on both:
// it keeps only lines of 16 numbers, and tileAt counts rows up from row 11, the lowest.
const int kScreenHeight = 768;
const int kShipSize = 55;
// Every few pixels is enough to compare screens, and keeps the tour quick.
const int kStep = 2;

// Tests run in BUILD/game; the pictures go beside it.
std::string shotPath(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path("..") / "screenshots";
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}

void writeShot(const platform::Pixels& screen, const std::string& name)
{
    // A fatal assertion leaves only this helper, so after a failed write the calling test is
    // marked as failed but carries on with its other checks.
    ASSERT_TRUE(platform::ImageCodec::writePng(shotPath(name), screen)) << name;
}

// The area is not clipped here, so it has to lie inside both pictures. Alpha is forced to opaque
// on both sides, which leaves only the visible colour to count.
double differingShare(const platform::Pixels& a, const platform::Pixels& b, const PixelRect& area)
{
    int compared = 0;
    int differing = 0;
    for (int y = area.y; y < area.y + area.height; y += kStep) {
        for (int x = area.x; x < area.x + area.width; x += kStep) {
            ++compared;
            differing += nearColour(a.argbAt(x, y) | 0xFF000000u, b.argbAt(x, y) | 0xFF000000u, 8) ? 0 : 1;
        }
    }
    // An empty area counts as no difference, so a check for exactly 0.0 would pass on it.
    return compared == 0 ? 0.0 : static_cast<double>(differing) / compared;
}

const PixelRect kWholeScreen{0, 0, kScreenWidth, kScreenHeight};

// The distinct colours of an area, counted coarsely: a flat or empty screen has very few.
int colourCount(const platform::Pixels& screen, const PixelRect& area)
{
    std::vector<bool> seen(1u << 12, false);
    int count = 0;
    for (int y = area.y; y < area.y + area.height; y += kStep) {
        for (int x = area.x; x < area.x + area.width; x += kStep) {
            const std::uint32_t c = screen.argbAt(x, y);
            // Keeps the top four bits of red, green and blue as a 12-bit index into the 4096
            // flags: 0xFF8040C0 becomes 0x84C. Shades that differ only in the low four bits of a
            // channel count as one colour.
            const std::uint32_t key = ((c >> 12) & 0xF00u) | ((c >> 8) & 0xF0u) | ((c >> 4) & 0xFu);
            if (!seen[key]) {
                seen[key] = true;
                ++count;
            }
        }
    }
    return count;
}

// The shipped level as its tiles alone would draw it: ground, then walls over it.
class LevelPicture {
public:
    // A file that can't be read marks the test as failed but does not stop it. The rows then stay
    // empty, which the tests notice through rows() or through shares that come out too low.
    LevelPicture()
        : m_ground(loadPicture("Data/tilemaps/ground.png")), m_walls(loadPicture("Data/tilemaps/walls.png"))
    {
        std::vector<unsigned char> bytes;
        EXPECT_TRUE(platform::DataPath::readAll("levels/level01.lvl", bytes));
        std::istringstream in(std::string(bytes.begin(), bytes.end()));
        std::string line;
        // Stays -1 through the level's header, so header lines are skipped. The first ":Layer"
        // makes it 0 for the ground and the second 1 for the walls; later layers are ignored.
        int block = -1;
        while (std::getline(in, line)) {
            if (line == ":Layer") {
                ++block;
            } else if (line == ":End") {
                break;
            } else if (block >= 0 && block < 2) {
                std::istringstream numbers(line);
                std::vector<int> row;
                int tile = 0;
                while (numbers >> tile) {
                    row.push_back(tile);
                }
                // Lines with any other count, such as blank ones, are dropped. tileAt depends on
                // this, as it indexes a row by column without looking at the row's length.
                if (row.size() == 16) {
                    (block == 0 ? m_groundRows : m_wallRows).push_back(row);
                }
            }
        }
        EXPECT_TRUE(platform::DataPath::readAll("Data/walls.png.cmp", bytes));
        std::istringstream table(std::string(bytes.begin(), bytes.end()));
        int code = 0;
        while (table >> code) {
            m_codes.push_back(code);
        }
    }

    int rows() const
    {
        return static_cast<int>(m_groundRows.size());
    }

    // The wall code of the cell under screen pixel (x, y) at the given scroll.
    int codeAt(int x, int y, float scroll) const
    {
        const int tile = tileAt(m_wallRows, x, y, scroll);
        // Tile numbers start at 1 and the code table at 0, so tile 5 reads entry 4. No tile, or a
        // tile beyond the table, gives 0, which the callers treat as open ground.
        return tile > 0 && tile <= static_cast<int>(m_codes.size()) ? m_codes[static_cast<std::size_t>(tile - 1)] : 0;
    }

    // The colour the tiles alone give screen pixel (x, y).
    std::uint32_t colourAt(int x, int y, float scroll) const
    {
        const int s = static_cast<int>(scroll);
        // The level scrolls only up and down, so x is used as it is, while y - s undoes the scroll
        // to find the pixel row within the tile.
        std::uint32_t colour = cellPixel(m_ground, tileAt(m_groundRows, x, y, scroll), x, y - s);
        const int wall = tileAt(m_wallRows, x, y, scroll);
        if (wall > 0) {
            colour = blendOver(cellPixel(m_walls, wall, x, y - s), colour);
        }
        return colour | 0xFF000000u;
    }

    // Screen cells (their top-left corners) that hold a wall at the given scroll.
    std::vector<std::pair<int, int>> wallCells(float scroll) const
    {
        std::vector<std::pair<int, int>> cells;
        const int s = static_cast<int>(scroll);
        // Top of the first cell row, from -64 to -1, so that a row cut by the upper screen edge is
        // included. A scroll of 100 gives 36 - 64 = -28, and the next rows start at 36 and 100.
        const int first = ((s % kCell) + kCell) % kCell - kCell;
        for (int y = first; y < kScreenHeight; y += kCell) {
            for (int x = 0; x < kScreenWidth; x += kCell) {
                // One look at the centre settles the whole cell. The scroll is passed as the whole
                // number s, so that the lookup uses the same cell grid as the loop.
                if (codeAt(x + kCell / 2, y + kCell / 2, static_cast<float>(s)) != 0) {
                    cells.emplace_back(x, y);
                }
            }
        }
        return cells;
    }

private:
    // Line of the level under screen row y: line R - 1 has its top at 704 + scroll.
    int tileAt(const std::vector<std::vector<int>>& rows, int x, int y, float scroll) const
    {
        const int s = static_cast<int>(scroll);
        // Rounds down, not towards zero, because y - s is negative for rows scrolled in from
        // above. With 50 lines, scroll 100 and y 0, -100 / 64 rounds down to -2, so fromBottom is
        // 13 and the line is 36. Its top lies at 804 - 13 x 64 = -28, just above the screen.
        const int fromBottom = 11 - static_cast<int>(std::floor((y - s) / static_cast<double>(kCell)));
        const int line = static_cast<int>(rows.size()) - 1 - fromBottom;
        if (line < 0 || line >= static_cast<int>(rows.size()) || x < 0 || x >= kScreenWidth) {
            return 0;
        }
        return rows[static_cast<std::size_t>(line)][static_cast<std::size_t>(x / kCell)];
    }

    // Tiles are numbered from 1, left to right and then down the sheet. On a sheet 8 cells wide,
    // tile 10 starts at pixel (64, 64). The sheet must be at least one cell wide, or the column
    // count would be 0 and the division would fail.
    static std::uint32_t cellPixel(const platform::Pixels& sheet, int tile, int x, int levelY)
    {
        if (tile <= 0) {
            return 0;
        }
        const int columns = sheet.width / kCell;
        const int px = ((tile - 1) % columns) * kCell + x % kCell;
        // The remainder of a negative number is negative in C++, so a cell is added before the
        // second remainder: level row -28 becomes pixel row 36 of the tile.
        const int py = ((tile - 1) / columns) * kCell + ((levelY % kCell) + kCell) % kCell;
        return sheet.argbAt(px, py);
    }

    platform::Pixels m_ground;
    platform::Pixels m_walls;
    // Both row lists keep the order of the file, with the top of the level first, so the last
    // entry is the line at the bottom of the screen at scroll 0.
    std::vector<std::vector<int>> m_groundRows;
    std::vector<std::vector<int>> m_wallRows;
    std::vector<int> m_codes;
};

// Sums the differences in blue, green and red and ignores alpha, giving 0 to 765. 0xFF102030
// against 0xFF112233 gives 1 + 2 + 3 = 6.
int channelDistance(std::uint32_t a, std::uint32_t b)
{
    int sum = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        sum += std::abs(static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu));
    }
    return sum;
}

// How much neighbouring pixels of open ground differ across the cell borders, against how much
// they differ inside the cells, in the tiles the level lays out on screen at the scroll: a seam
// between tiles shows as a border that stands out.
testing::AssertionResult groundJoinsWithoutSeams(const LevelPicture& level, float scroll)
{
    // Works on the predicted colours, not on a screenshot, so it judges the tile pictures and
    // their layout. The ship, enemies and gauge can't disturb it.
    const int s = static_cast<int>(scroll);
    double across = 0.0;
    double inside = 0.0;
    int borders = 0;
    int inner = 0;
    for (int y = 1; y < kScreenHeight; ++y) {
        for (int x = 1; x < kScreenWidth; ++x) {
            // Each pixel is compared with its left and upper neighbours. If any of the three is
            // wall the pixel is left out, since the edge of a wall would look like a seam.
            if (level.codeAt(x, y, scroll) != 0 || level.codeAt(x - 1, y, scroll) != 0 ||
                level.codeAt(x, y - 1, scroll) != 0) {
                continue;
            }
            const std::uint32_t here = level.colourAt(x, y, scroll);
            const int horizontal = channelDistance(here, level.colourAt(x - 1, y, scroll));
            const int vertical = channelDistance(here, level.colourAt(x, y - 1, scroll));
            const bool columnBorder = x % kCell == 0;
            const bool rowBorder = ((y - s) % kCell + kCell) % kCell == 0;
            if (columnBorder) {
                across += horizontal;
                ++borders;
            } else {
                inside += horizontal;
                ++inner;
            }
            if (rowBorder) {
                across += vertical;
                ++borders;
            } else {
                inside += vertical;
                ++inner;
            }
        }
    }
    // Without this check, a screen with no open ground would divide by zero below.
    if (borders == 0 || inner == 0) {
        return testing::AssertionFailure() << "no open ground on screen";
    }
    const double border = across / borders;
    const double within = inside / inner;
    // Some difference is normal in a textured ground, so a border may stand out by a fifth. If
    // pixels inside the cells differ by 10 on average, borders may reach 12, and 13 fails.
    if (border > within * 1.2) {
        return testing::AssertionFailure() << "pixels differ by " << border << " across cell borders and by "
                                           << within << " inside the cells";
    }
    return testing::AssertionSuccess();
}

// Asks for the position at each call, so two calls with frames between them can give different
// areas. The tests use this to see the ship move.
PixelRect shipArea()
{
    const Vector2 ship = EntityManager::getInstance()->getPlayerPosition();
    return {static_cast<int>(ship.getX()), static_cast<int>(ship.getY()), kShipSize, kShipSize};
}

// Share of the area's sampled pixels that show the tiles as the level alone would draw them.
double levelShare(const platform::Pixels& screen, const LevelPicture& level, float scroll, const PixelRect& area,
                  const PixelRect& skipped = {0, 0, 0, 0})
{
    int compared = 0;
    int matching = 0;
    // Clipped to the screen, because the ship's box or a cell can reach past an edge. The default
    // skipped area has no size and so leaves nothing out.
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, kScreenHeight); y += kStep) {
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, kScreenWidth); x += kStep) {
            if (x >= skipped.x && x < skipped.x + skipped.width && y >= skipped.y &&
                y < skipped.y + skipped.height) {
                continue;
            }
            ++compared;
            matching += nearColour(screen.argbAt(x, y) | 0xFF000000u, level.colourAt(x, y, scroll), 4) ? 1 : 0;
        }
    }
    // If nothing was compared the share is 0.0. Checks for a high share then fail, but checks for
    // a low share would pass.
    return compared == 0 ? 0.0 : static_cast<double>(matching) / compared;
}

// Whether the ship and a margin round it lie on open ground at the given scroll.
bool shipClearAt(const LevelPicture& level, float scroll, const PixelRect& ship)
{
    const int margin = 80;
    // Looks at a point every 8 pixels, finer than the 64-pixel cells, so no whole wall cell inside
    // the margin slips through. Points off the sides of the screen have no tile and count as
    // clear.
    for (int y = ship.y - margin; y <= ship.y + ship.height + margin; y += 8) {
        for (int x = ship.x - margin; x <= ship.x + ship.width + margin; x += 8) {
            if (level.codeAt(x, y, scroll) != 0) {
                return false;
            }
        }
    }
    return true;
}

// The first scroll, in the middle of a cell, at which many walls are on screen and the ship is
// clear of all of them.
float scrollWithWallsAroundTheShip(const LevelPicture& level, const PixelRect& ship)
{
    const float end = static_cast<float>(kCell * (level.rows() - 14));
    // Starts at 288 and moves by whole cells, so the scroll stays half a cell off the grid. The
    // cut rows at the top and bottom of the screen then still show 16 pixels inside the gauge's
    // 16-pixel frame, enough for the wall check to compare.
    for (float scroll = 4.5f * kCell; scroll < end; scroll += kCell) {
        if (level.wallCells(scroll).size() >= 40 && shipClearAt(level, scroll, ship)) {
            return scroll;
        }
    }
    return -1.0f;
}

void reachMenu(HeadlessGame& game)
{
    game.frame();
    ASSERT_TRUE(game.tap(SDLK_SPACE));
    ASSERT_TRUE(game.isIn<StartMenuState>());
}

TEST(ScreenshotTour, SplashAndMenu)
{
    HeadlessGame game;
    game.frame();
    ASSERT_TRUE(game.isIn<LoadState>());
    const platform::Pixels splash = game.screen();
    writeShot(splash, "01-splash");
    EXPECT_GT(colourCount(splash, kWholeScreen), 40) << "the splash is a picture, not a flat screen";

    game.tap(SDLK_SPACE);
    ASSERT_TRUE(game.isIn<StartMenuState>());
    const platform::Pixels newGame = game.screen();
    writeShot(newGame, "02-menu-new-game");
    EXPECT_GT(differingShare(splash, newGame, kWholeScreen), 0.2) << "the menu has a picture of its own";

    game.tap(SDLK_DOWN);
    const platform::Pixels exit = game.screen();
    writeShot(exit, "03-menu-exit");
    const PixelRect items{500, 580, 524, 188};
    EXPECT_GT(differingShare(newGame, exit, items), 0.01) << "the selection shows";
    // This area and the next one, together with the items, cover the whole screen, so a change
    // anywhere outside the items would show.
    EXPECT_EQ(differingShare(newGame, exit, {0, 0, kScreenWidth, 580}), 0.0) << "only the items change";
    EXPECT_EQ(differingShare(newGame, exit, {0, 580, 500, 188}), 0.0) << "only the items change";
    const PixelRect newGameItem{500, 580, 524, 70};
    const PixelRect exitItem{500, 650, 524, 118};
    EXPECT_GT(differingShare(newGame, exit, newGameItem), 0.005) << "New game loses its glow";
    EXPECT_GT(differingShare(newGame, exit, exitItem), 0.005) << "Exit gains its glow";

    game.tap(SDLK_UP);
    EXPECT_EQ(differingShare(newGame, game.screen(), kWholeScreen), 0.0) << "the menu looks as it did";
}

TEST(ScreenshotTour, GetReadyAndTheRunningLevel)
{
    const LevelPicture level;
    // The scroll limit 64 x (rows - 14) is above zero only from 15 lines on.
    ASSERT_GE(level.rows(), 15);
    HeadlessGame game;
    reachMenu(game);
    const platform::Pixels menu = game.screen();
    game.tap(SDLK_RETURN);
    game.frame();
    ASSERT_TRUE(game.isIn<GetReadyState>());

    // The pause: the level at its bottom, the ship, the get-ready picture over them.
    const platform::Pixels ready = game.screen();
    writeShot(ready, "04-get-ready");
    EXPECT_GT(differingShare(menu, ready, kWholeScreen), 0.5);
    const PixelRect start = shipArea();
    // The tiles alone would match almost everywhere, so at least a quarter of the samples in the
    // ship's box must show something else.
    EXPECT_LT(levelShare(ready, level, 0.0f, start), 0.75) << "the ship shows over the ground";
    PropertySet set = *PropertySetManager::getInstance()->getPropertySet("getready");
    const platform::Pixels picture = loadPicture("Data/" + set.getValue("Image"));
    const PixelRect banner{std::stoi(set.getValue("StartX")), std::stoi(set.getValue("StartY")), picture.width,
                           picture.height};
    // The ship's box is left out, so that the ship can't pass for the banner where the two
    // overlap.
    EXPECT_LT(levelShare(ready, level, 0.0f, banner, start), 0.75) << "get ready shows over the ground";
    EXPECT_GT(levelShare(ready, level, 0.0f, {0, 0, kScreenWidth, banner.y}), 0.85)
        << "the ground and walls are drawn where the level puts them";

    // The pause counts wall time, which the game's frame cap does not shorten.
    ASSERT_TRUE(game.runUntil([&game] { return game.isIn<RunningState>(); }, 10, 0.5));
    game.frames(5, 0.02);
    float scroll = Level::m_scroll;
    const platform::Pixels running = game.screen();
    writeShot(running, "05-level-start");
    EXPECT_GT(scroll, 0.0f);
    EXPECT_LT(levelShare(running, level, scroll, shipArea()), 0.75) << "the ship shows over the ground";
    EXPECT_GT(levelShare(running, level, scroll, kWholeScreen, shipArea()), 0.8);
    EXPECT_TRUE(groundJoinsWithoutSeams(level, scroll));

    // Further up: walls all round, the ship flown right under the arrow key.
    const float walls = scrollWithWallsAroundTheShip(level, shipArea());
    ASSERT_GT(walls, 0.0f) << "no stretch of the level has walls round a clear space for the ship";
    const float startX = shipArea().x;
    // Sets the scroll back by the way the level travels in the 8 frames of 0.02 seconds below, so
    // that it arrives near the chosen place. At a speed of 50 that is 8 pixels. The scroll is read
    // again afterwards and not assumed.
    Level::m_scroll = walls - 0.02f * Level::m_scrollSpeed * 8;
    game.keyDown(SDLK_RIGHT);
    game.frames(8, 0.02);
    scroll = Level::m_scroll;
    const platform::Pixels banking = game.screen();
    writeShot(banking, "06-level-walls-banking-right");
    EXPECT_GT(static_cast<float>(shipArea().x), startX) << "Right moves the ship right";
    EXPECT_LT(levelShare(banking, level, scroll, shipArea()), 0.75) << "the ship shows over the ground";
    const std::vector<std::pair<int, int>> cells = level.wallCells(scroll);
    EXPECT_GE(cells.size(), 40u);
    // The gauge's screen frame and hood lie over the level's edges.
    const int frame = 16;
    const PixelRect hood{40, 236, 64, 300};
    int drawn = 0;
    for (const auto& cell : cells) {
        const int left = std::max(cell.first, frame);
        const int top = std::max(cell.second, frame);
        const PixelRect area{left, top, std::min(cell.first + kCell, kScreenWidth - frame) - left,
                             std::min(cell.second + kCell, kScreenHeight - frame) - top};
        // Each cell is cut to the part inside the frame, and the hood's pixels are skipped. A cell
        // in column 0 is compared from x 16 to 40 where it lies beside the hood.
        drawn += levelShare(banking, level, scroll, area, hood) > 0.8 ? 1 : 0;
    }
    // Up to about a quarter of the cells may be hidden, for instance by things flying over them.
    // The division drops the remainder: of 41 cells, more than 30 must show.
    EXPECT_GT(drawn, static_cast<int>(cells.size()) * 3 / 4) << "the walls are drawn over the ground";

    game.keyUp(SDLK_RIGHT);
    const int rightX = shipArea().x;
    game.keyDown(SDLK_LEFT);
    game.frames(20, 0.02);
    game.keyUp(SDLK_LEFT);
    const platform::Pixels left = game.screen();
    writeShot(left, "07-level-walls-banking-left");
    EXPECT_LT(shipArea().x, rightX) << "Left turns the ship back";
    EXPECT_GT(differingShare(banking, left, kWholeScreen), 0.05) << "the level and the ship have moved on";

    // Halfway up, after the enemies have had a few seconds to come down.
    Level::m_scroll = static_cast<float>(kCell * (level.rows() - 14)) / 2.0f;
    game.frames(60, 0.02);
    // The run may already have ended by now. The picture and its checks are then left out without
    // failing the test.
    if (game.isIn<RunningState>()) {
        const platform::Pixels midway = game.screen();
        writeShot(midway, "08-level-midway");
        EXPECT_GT(levelShare(midway, level, Level::m_scroll, kWholeScreen, shipArea()), 0.6)
            << "the level is drawn where the scroll has taken it";
        EXPECT_TRUE(groundJoinsWithoutSeams(level, Level::m_scroll));
    }
}

TEST(ScreenshotTour, TheEndOfTheLevel)
{
    const LevelPicture level;
    HeadlessGame game;
    reachMenu(game);
    game.tap(SDLK_RETURN);
    ASSERT_TRUE(game.runUntil([&game] { return game.isIn<RunningState>(); }, 10, 0.5));
    const float end = static_cast<float>(kCell * (level.rows() - 14));
    // Begins just short of the end, so that the last running screen and the change to the credits
    // are only a few frames apart. With 50 lines this is 2304 - 24 = 2280.
    Level::m_scroll = end - 24.0f;
    game.frames(3, 0.02);
    ASSERT_TRUE(game.isIn<RunningState>());
    const float scroll = Level::m_scroll;
    const platform::Pixels last = game.screen();
    writeShot(last, "09-level-end");
    EXPECT_GT(levelShare(last, level, scroll, kWholeScreen, shipArea()), 0.6)
        << "the top of the level is drawn to the last line";
    // Waits for any change of state and only then asks which one it is, so a run that ends some
    // other way fails at the next line.
    ASSERT_TRUE(game.runUntil([&game] { return !game.isIn<RunningState>(); }, 200, 0.02));
    ASSERT_TRUE(game.isIn<CreditState>());
    const platform::Pixels credits = game.screen();
    writeShot(credits, "10-credits");
    EXPECT_GT(differingShare(last, credits, kWholeScreen), 0.5);
    EXPECT_GT(colourCount(credits, kWholeScreen), 20);
}

}
