#include "WorldTestEntities.h"

#include <cmath>
#include <deque>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/world/CircleContactGroup.h"
#include "engine/world/PolygonContactGroup.h"
#include "game/level/Level.h"

namespace {

// Codes row by row, the level's top row first and each row from left to right.
using TileRows = std::vector<std::vector<int>>;

// A row of 16 open tiles with the given codes at the given screen columns.
std::vector<int> row(std::initializer_list<std::pair<int, int>> walls)
{
    std::vector<int> codes(16, 0);
    for (const auto& wall : walls) {
        codes[static_cast<std::size_t>(wall.first)] = wall.second;
    }
    return codes;
}

class WallTileTest : public WorldTest {
protected:
    void load(const TileRows& rows)
    {
        for (const std::vector<int>& codes : rows) {
            for (int code : codes) {
                m_walls.addTile(code);
            }
        }
    }

    // An entity centred at c that stood at m before this frame's move.
    TestEntity* member(Vector2 c, float radius, Vector2 m)
    {
        m_members.push_back(std::make_unique<TestEntity>(&m_log, "e", c.x, c.y, radius));
        TestEntity* e = m_members.back().get();
        e->setPreviousPosition(m);
        m_group.add(e);
        return e;
    }
    TestEntity* member(Vector2 c, float radius)
    {
        return member(c, radius, c);
    }

    void check()
    {
        m_walls.checkCollisionsAndTakeActions(m_group, 0.02f);
    }

    PolygonContactGroup m_walls;
    CircleContactGroup m_group;
    std::vector<std::unique_ptr<TestEntity>> m_members;
};

void expectContact(const Contact& c, Vector2 point, Vector2 axis, bool bounce)
{
    EXPECT_EQ(c.other, nullptr);
    EXPECT_NEAR(c.point.x, point.x, 1e-3f);
    EXPECT_NEAR(c.point.y, point.y, 1e-3f);
    EXPECT_NEAR(c.axis.x, axis.x, 1e-3f);
    EXPECT_NEAR(c.axis.y, axis.y, 1e-3f);
    EXPECT_EQ(c.bounce, bounce);
}

// Counts how often its centre is asked for.
class CentreProbe : public TestEntity {
public:
    using TestEntity::TestEntity;
    Vector2& getCenter() override
    {
        ++m_asked;
        return TestEntity::getCenter();
    }
    int m_asked = 0;
};

}

TEST_F(WallTileTest, EachCodeGoesInAtTheFront)
{
    // Two rows read top row first: the top row ends up at indices 31 down to 16, the bottom
    // row at 15 down to 0, the bottom-right tile at index 0.
    for (int code = 100; code < 132; ++code) {
        m_walls.addTile(code);
    }
    const std::vector<int> tiles = m_walls.getTiles();
    ASSERT_EQ(tiles.size(), 32u);
    EXPECT_EQ(tiles[31], 100);
    EXPECT_EQ(tiles[16], 115);
    EXPECT_EQ(tiles[15], 116);
    EXPECT_EQ(tiles[0], 131);
    m_walls.clearTiles();
    EXPECT_TRUE(m_walls.getTiles().empty());
}

TEST_F(WallTileTest, TilesSitWhereTheLevelHasThem)
{
    // Four corners of a three-row map, each with its own code; the codes go in at the front,
    // so the last one added is the bottom-right tile.
    load({row({{0, 5}, {15, 6}}), row({}), row({{0, 7}, {15, 10}})});
    struct Case {
        const char* where;
        Vector2 centre;
        Vector2 point;
        bool bounce;
    };
    // Each centre lies 14 px above its tile's top edge (top row y 576, bottom row y 704).
    const Case cases[] = {
        {"top left", {32.0f, 562.0f}, {32.0f, 576.0f}, true},
        {"top right", {992.0f, 562.0f}, {992.0f, 576.0f}, false},
        {"bottom left", {32.0f, 690.0f}, {32.0f, 704.0f}, false},
        {"bottom right", {992.0f, 690.0f}, {992.0f, 704.0f}, false},
    };
    for (const Case& c : cases) {
        m_log.contacts.clear();
        CircleContactGroup alone;
        TestEntity e(&m_log, "e", c.centre.x, c.centre.y, 20.0f);
        alone.add(&e);
        m_walls.checkCollisionsAndTakeActions(alone, 0.0f);
        ASSERT_GE(m_log.contacts.size(), 1u) << c.where;
        EXPECT_NEAR(m_log.contacts[0].point.x, c.point.x, 1e-3f) << c.where;
        EXPECT_NEAR(m_log.contacts[0].point.y, c.point.y, 1e-3f) << c.where;
        EXPECT_EQ(m_log.contacts[0].bounce, c.bounce) << c.where;
    }
}

TEST_F(WallTileTest, OnlyTheBlockAroundTheMemberIsExamined)
{
    // An invalid code throws when its tile is examined, which shows the block: a member in the
    // bottom-right tile looks at the two right columns of the two bottom rows only.
    struct Case {
        int levelRow;
        int screenColumn;
        bool examined;
    };
    const Case cases[] = {
        {2, 15, true}, {2, 14, true}, {1, 15, true}, {1, 14, true},
        {2, 13, false}, {0, 15, false}, {0, 14, false}, {1, 13, false},
    };
    for (const Case& c : cases) {
        PolygonContactGroup walls;
        TileRows rows(3, row({}));
        rows[static_cast<std::size_t>(c.levelRow)][static_cast<std::size_t>(c.screenColumn)] = 11;
        for (const std::vector<int>& codes : rows) {
            for (int code : codes) {
                walls.addTile(code);
            }
        }
        CircleContactGroup group;
        TestEntity e(&m_log, "e", 992.0f, 736.0f, 1.0f);
        group.add(&e);
        bool threw = false;
        try {
            walls.checkCollisionsAndTakeActions(group, 0.0f);
        } catch (const char* text) {
            threw = true;
            EXPECT_STREQ(text, "PolygonContactGroup::shapeToDots>> Invalid shape!");
        }
        EXPECT_EQ(threw, c.examined) << "row " << c.levelRow << " column " << c.screenColumn;
    }
}

TEST_F(WallTileTest, MembersOffTheMapAreNotLookedAt)
{
    // A map full of invalid codes: anything examined would throw.
    load(TileRows(2, std::vector<int>(16, 11)));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector2 outside[] = {{1200.0f, 736.0f}, {-80.0f, 736.0f}, {500.0f, 900.0f}, {500.0f, 450.0f},
        {nan, 736.0f}, {500.0f, std::numeric_limits<float>::infinity()}, {-1e30f, 1e30f}};
    for (const Vector2& centre : outside) {
        member(centre, 20.0f);
    }
    EXPECT_NO_THROW(check());
    EXPECT_TRUE(m_log.contacts.empty());
}

TEST_F(WallTileTest, AnIncompleteTopRowIsNotPartOfTheMap)
{
    // 20 codes: one row of 16 and four left over, which belong to no row.
    m_walls.addTile(11);
    m_walls.addTile(11);
    m_walls.addTile(11);
    m_walls.addTile(11);
    load({row({{0, 5}})});
    member({32.0f, 690.0f}, 20.0f);
    EXPECT_NO_THROW(check());
    ASSERT_EQ(m_log.contacts.size(), 1u);
}

TEST_F(WallTileTest, TilesMoveDownWithTheScroll)
{
    load({row({}), row({{7, 5}})});
    struct Case {
        float scroll;
        float centreY;
        float edgeY;
    };
    const Case cases[] = {
        {0.0f, 690.0f, 704.0f},
        {64.0f, 754.0f, 768.0f},
        {100.0f, 790.0f, 804.0f},
        {100.5f, 790.5f, 804.5f},
    };
    for (const Case& c : cases) {
        Level::m_scroll = c.scroll;
        m_log.contacts.clear();
        CircleContactGroup alone;
        TestEntity e(&m_log, "e", 480.0f, c.centreY, 20.0f);
        alone.add(&e);
        m_walls.checkCollisionsAndTakeActions(alone, 0.0f);
        ASSERT_EQ(m_log.contacts.size(), 1u) << c.scroll;
        expectContact(m_log.contacts[0], {480.0f, c.edgeY}, {-64.0f, 0.0f}, true);
    }
}

TEST_F(WallTileTest, EveryOutlineAndItsBounceByCode)
{
    // A circle over the middle of the tile reaches every edge: one merged contact, whose bounce
    // follows the code.
    for (int code = 1; code <= 10; ++code) {
        PolygonContactGroup walls;
        walls.addTile(0);
        walls.addTile(0);
        for (int i = 0; i < 16; ++i) {
            walls.addTile(i == 8 ? code : 0);
        }
        CircleContactGroup group;
        TestEntity e(&m_log, "e", 544.0f, 736.0f, 40.0f);
        group.add(&e);
        m_log.contacts.clear();
        walls.checkCollisionsAndTakeActions(group, 0.0f);
        ASSERT_EQ(m_log.contacts.size(), 1u) << code;
        EXPECT_EQ(m_log.contacts[0].bounce, code <= 5) << code;
    }
}

TEST_F(WallTileTest, OutlinesOfTheShapeCodes)
{
    const Vector2 tl(64.0f, 130.5f);
    const Vector2 tr(128.0f, 130.5f);
    const Vector2 br(128.0f, 194.5f);
    const Vector2 bl(64.0f, 194.5f);
    struct Case {
        int code;
        std::vector<Vector2> outline;
    };
    const Case cases[] = {
        {0, {}},
        {1, {tl, tr, br, tl}},
        {2, {bl, tr, tl, bl}},
        {3, {bl, tl, br, bl}},
        {4, {bl, tr, br, bl}},
        {5, {tl, tr, br, bl, tl}},
        {6, {tl, tr, br, tl}},
        {9, {bl, tr, br, bl}},
        {10, {tl, tr, br, bl, tl}},
    };
    for (const Case& c : cases) {
        std::vector<Vector2> dots = {Vector2(-1.0f, -1.0f)};
        m_walls.shapeToDots(dots, c.code, 1, 2, 2.5f);
        ASSERT_EQ(dots.size(), c.outline.size() + 1) << c.code;
        for (std::size_t i = 0; i < c.outline.size(); ++i) {
            EXPECT_TRUE(dots[i + 1].approxEquals(c.outline[i])) << c.code << " point " << i;
        }
    }
    for (int code : {-1, 11}) {
        std::vector<Vector2> dots;
        EXPECT_THROW(m_walls.shapeToDots(dots, code, 0, 0, 0.0f), const char*) << code;
    }
}

TEST_F(WallTileTest, SmallMemberIsTestedByItsMovement)
{
    // Walls at screen columns 8 (x 512 to 576) and 9 (576 to 640) of a one-row map; a line shot
    // of radius 1 moving along y = 736.
    struct Case {
        const char* name;
        int column8;
        int column9;
        float fromX;
        float toX;
        int calls;
        Vector2 point;
        Vector2 axis;
        bool bounce;
    };
    const Case cases[] = {
        {"into the left edge", 5, 0, 500.0f, 520.0f, 1, {512.0f, 736.0f}, {0.0f, 64.0f}, true},
        {"absorbing wall", 10, 0, 500.0f, 520.0f, 1, {512.0f, 736.0f}, {0.0f, 64.0f}, false},
        {"nearest to where it came from wins", 5, 10, 505.0f, 600.0f, 1, {512.0f, 736.0f}, {0.0f, 64.0f}, true},
        {"nearest wins, other order", 10, 5, 505.0f, 600.0f, 1, {512.0f, 736.0f}, {0.0f, 64.0f}, false},
        {"a tie keeps the earlier outline", 5, 10, 590.0f, 560.0f, 1, {576.0f, 736.0f}, {0.0f, 64.0f}, false},
        {"resting", 5, 0, 520.0f, 520.0f, 0, {}, {}, false},
        {"out of the far side", 5, 0, 570.0f, 580.0f, 1, {576.0f, 736.0f}, {0.0f, -64.0f}, true},
    };
    for (const Case& c : cases) {
        PolygonContactGroup walls;
        for (int i = 0; i < 16; ++i) {
            walls.addTile(i == 8 ? c.column8 : (i == 9 ? c.column9 : 0));
        }
        CircleContactGroup group;
        TestEntity e(&m_log, "shot", c.toX, 736.0f, 1.0f);
        e.setPreviousPosition(Vector2(c.fromX, 736.0f));
        group.add(&e);
        m_log.contacts.clear();
        walls.checkCollisionsAndTakeActions(group, 0.0f);
        ASSERT_EQ(m_log.contacts.size(), static_cast<std::size_t>(c.calls)) << c.name;
        if (c.calls == 1) {
            SCOPED_TRACE(c.name);
            expectContact(m_log.contacts[0], c.point, c.axis, c.bounce);
        }
    }
}

TEST_F(WallTileTest, AMovementCountsFromWhereTheMemberIsUpToWhereItCameFrom)
{
    // One tile at screen column 8 of a one-row map: x 512 to 576, y 704 to 768. The movement
    // runs from the centre c back to m; a crossing at c counts, one at m does not, whether on a
    // side of the square or on the diagonal of code 1, which runs from (576, 768) to (512, 704).
    struct Case {
        const char* name;
        int code;
        Vector2 c;
        Vector2 m;
        int calls;
        Vector2 point;
    };
    const Case cases[] = {
        {"starts on the left side", 5, {512.0f, 736.0f}, {500.0f, 736.0f}, 1, {512.0f, 736.0f}},
        {"ends on the left side", 5, {520.0f, 736.0f}, {512.0f, 736.0f}, 0, {}},
        {"along the top side", 5, {520.0f, 704.0f}, {530.0f, 704.0f}, 0, {}},
        {"inside, crossing nothing", 5, {520.0f, 720.0f}, {530.0f, 730.0f}, 0, {}},
        {"ends on the diagonal", 1, {530.0f, 750.0f}, {540.0f, 732.0f}, 0, {}},
        {"just past the diagonal", 1, {530.0f, 750.0f}, {541.0f, 732.0f}, 1, {540.6207f, 732.6207f}},
        {"square across the diagonal, just past it", 1, {530.0f, 750.0f}, {544.01f, 735.99f}, 1, {544.0f, 736.0f}},
        {"starts on the diagonal", 1, {540.0f, 732.0f}, {530.0f, 750.0f}, 1, {540.0f, 732.0f}},
        {"along the diagonal", 1, {540.0f, 732.0f}, {550.0f, 742.0f}, 0, {}},
    };
    for (const Case& c : cases) {
        PolygonContactGroup walls;
        for (int i = 0; i < 16; ++i) {
            walls.addTile(i == 8 ? c.code : 0);
        }
        CircleContactGroup group;
        TestEntity e(&m_log, "shot", c.c.x, c.c.y, 1.0f);
        e.setPreviousPosition(c.m);
        group.add(&e);
        m_log.contacts.clear();
        walls.checkCollisionsAndTakeActions(group, 0.0f);
        ASSERT_EQ(m_log.contacts.size(), static_cast<std::size_t>(c.calls)) << c.name;
        if (c.calls == 1) {
            EXPECT_NEAR(m_log.contacts[0].point.x, c.point.x, 1e-3f) << c.name;
            EXPECT_NEAR(m_log.contacts[0].point.y, c.point.y, 1e-3f) << c.name;
        }
    }
}

TEST_F(WallTileTest, LargerMemberIsTestedByItsCircle)
{
    // Square walls at screen columns 8 and 9 of the bottom row (x 512 to 640, y 704 to 768).
    struct Case {
        const char* name;
        Vector2 centre;
        float radius;
        int calls;
        Vector2 point;
        Vector2 axis;
    };
    const Case cases[] = {
        {"one top edge", {530.0f, 690.0f}, 20.0f, 1, {530.0f, 704.0f}, {-64.0f, 0.0f}},
        // The top edges of both tiles end at (576, 704): merged, the axis turns perpendicular.
        {"two neighbouring top edges", {576.0f, 690.0f}, 20.0f, 1, {576.0f, 704.0f}, {14.0f, 0.0f}},
        // Top and left edge of one tile: the two points are averaged.
        {"top and left edge", {520.0f, 712.0f}, 20.0f, 1, {516.0f, 708.0f}, {-4.0f, 4.0f}},
        {"just out of reach", {530.0f, 684.0f}, 20.0f, 0, {}, {}},
        {"radius 4.9 resting", {530.0f, 701.0f}, 4.9f, 0, {}, {}},
        {"radius 5 resting", {530.0f, 701.0f}, 5.0f, 1, {530.0f, 704.0f}, {-64.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        PolygonContactGroup walls;
        for (int i = 0; i < 16; ++i) {
            walls.addTile(i == 8 || i == 9 ? 5 : 0);
        }
        CircleContactGroup group;
        TestEntity e(&m_log, "e", c.centre.x, c.centre.y, c.radius);
        group.add(&e);
        m_log.contacts.clear();
        walls.checkCollisionsAndTakeActions(group, 0.0f);
        ASSERT_EQ(m_log.contacts.size(), static_cast<std::size_t>(c.calls)) << c.name;
        if (c.calls == 1) {
            SCOPED_TRACE(c.name);
            expectContact(m_log.contacts[0], c.point, c.axis, true);
        }
    }
}

TEST_F(WallTileTest, CornerOnlyContactsAlwaysBounce)
{
    // A triangle (upper-right half) in row 1 at screen column 8: TL (512, 640), TR (576, 640),
    // BR (576, 704). The member touches only its bottom-right corner.
    for (int code : {1, 6}) {
        PolygonContactGroup walls;
        walls.addTile(0);
        for (int i = 0; i < 16; ++i) {
            walls.addTile(i == 8 ? code : 0);
        }
        for (int i = 0; i < 16; ++i) {
            walls.addTile(0);
        }
        CircleContactGroup group;
        TestEntity e(&m_log, "e", 590.0f, 714.0f, 20.0f);
        group.add(&e);
        m_log.contacts.clear();
        walls.checkCollisionsAndTakeActions(group, 0.0f);
        ASSERT_EQ(m_log.contacts.size(), 1u) << code;
        SCOPED_TRACE(code);
        expectContact(m_log.contacts[0], {576.0f, 704.0f}, {-10.0f, 14.0f}, true);
    }
}

TEST_F(WallTileTest, ACornerSharedByTwoOutlinesIsReportedOncePerOutline)
{
    // Two absorbing triangles forming a peak at (576, 704): the lower-right half at screen
    // column 8 and the lower-left half at column 9. Above the peak no edge is within reach.
    load({row({{8, 9}, {9, 8}})});
    member({576.0f, 690.0f}, 20.0f);
    check();
    ASSERT_EQ(m_log.contacts.size(), 2u);
    for (const Contact& c : m_log.contacts) {
        expectContact(c, {576.0f, 704.0f}, {14.0f, 0.0f}, true);
    }
}

TEST_F(WallTileTest, NoWallsNoCalls)
{
    load(TileRows(2, std::vector<int>(16, 0)));
    member({544.0f, 736.0f}, 40.0f);
    member({544.0f, 736.0f}, 1.0f, {300.0f, 736.0f});
    check();
    EXPECT_TRUE(m_log.contacts.empty());

    PolygonContactGroup empty;
    CircleContactGroup group;
    CentreProbe probe(&m_log, "probe", 544.0f, 736.0f, 40.0f);
    group.add(&probe);
    empty.checkCollisionsAndTakeActions(group, 0.0f);
    EXPECT_EQ(probe.m_asked, 0);
}

TEST_F(WallTileTest, AMemberJoiningDuringTheWallTestIsTestedInTheSamePass)
{
    load({row({{8, 5}})});
    TestEntity* first = member({530.0f, 690.0f}, 20.0f);
    TestEntity late(&m_log, "late", 560.0f, 690.0f, 20.0f);
    first->m_onCollision = [&](Entity*, const Vector2&, const Vector2&) {
        if (m_group.getEntities().size() == 1) {
            m_group.add(&late);
        }
    };
    check();
    ASSERT_EQ(m_log.contacts.size(), 2u);
    EXPECT_EQ(m_log.contacts[1].self, &late);
}
