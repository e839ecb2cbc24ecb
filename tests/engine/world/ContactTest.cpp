/*
 * Checks the geometry of contacts between two circle groups and between a group and a line trail:
 * when a contact counts, who is told, and which point, axis and bounce flag they get. Entities go
 * into CircleContactGroup objects, one call runs the test, and the handlers' calls are read back
 * from the shared log in order. Circle pairs report bounce as true, while outlines and trails
 * report false, so the flag also tells which path was taken.
 */
#include "WorldTestEntities.h"

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/world/CircleContactGroup.h"

namespace {

class ContactTest : public WorldTest {
protected:
    TestEntity* make(const std::string& name, Vector2 centre, float radius)
    {
        m_owned.push_back(std::make_unique<TestEntity>(&m_log, name, centre.x, centre.y, radius));
        return m_owned.back().get();
    }

    std::vector<std::unique_ptr<TestEntity>> m_owned;
    CircleContactGroup m_first;
    CircleContactGroup m_second;
};

// Compares entities by identity and the point within 0.001, since it comes from float arithmetic.
// The axis is left to the callers because its meaning differs: a direction for two circles, the
// start of the touched segment for a trail.
void expectContact(const Contact& c, Entity* self, Entity* other, Vector2 point, bool bounce)
{
    EXPECT_EQ(c.self, self);
    EXPECT_EQ(c.other, other);
    EXPECT_NEAR(c.point.x, point.x, 1e-3f);
    EXPECT_NEAR(c.point.y, point.y, 1e-3f);
    EXPECT_EQ(c.bounce, bounce);
}

}

TEST_F(ContactTest, CirclesTouchOnlyWhenTheRadiiExceedTheDistance)
{
    struct Case {
        float distance;
        bool touch;
    };
    // The radii add up to 20, so a distance of exactly 20 is no contact and 19.9 is one. A contact
    // makes two calls, one for either side.
    for (const Case& c : {Case{20.0f, false}, Case{19.9f, true}, Case{25.0f, false}}) {
        CircleContactGroup a;
        CircleContactGroup b;
        a.add(make("a", {0.0f, 0.0f}, 10.0f));
        b.add(make("b", {0.0f, c.distance}, 10.0f));
        m_log.contacts.clear();
        a.checkCollisionsAndTakeActions(b);
        EXPECT_EQ(m_log.contacts.size(), c.touch ? 2u : 0u) << c.distance;
    }
}

TEST_F(ContactTest, TwoCirclesFirstGetsTheOthersCentreSecondItsFacingPoint)
{
    TestEntity* a = make("a", {0.0f, 0.0f}, 10.0f);
    TestEntity* b = make("b", {15.0f, 0.0f}, 10.0f);
    m_first.add(a);
    m_second.add(b);
    m_first.checkCollisionsAndTakeActions(m_second);
    ASSERT_EQ(m_log.contacts.size(), 2u);
    // The first member gets the centre of b. The second gets the point of its own circle that
    // faces a, at 15 - 10 = 5.
    expectContact(m_log.contacts[0], a, b, {15.0f, 0.0f}, true);
    expectContact(m_log.contacts[1], b, a, {5.0f, 0.0f}, true);
    for (const Contact& c : m_log.contacts) {
        // Both calls carry the same axis, at right angles to the line between the centres and as
        // long as their distance of 15.
        EXPECT_TRUE(c.axis.approxEquals(Vector2(0.0f, -15.0f)));
    }
}

TEST_F(ContactTest, CoincidingCentresGiveTheSecondItsOwnCentre)
{
    TestEntity* a = make("a", {40.0f, 40.0f}, 10.0f);
    TestEntity* b = make("b", {40.0f, 40.0f}, 10.0f);
    m_first.add(a);
    m_second.add(b);
    m_first.checkCollisionsAndTakeActions(m_second);
    ASSERT_EQ(m_log.contacts.size(), 2u);
    // At distance zero there is no direction towards the other circle, so the point stays at the
    // centre instead of moving out by the radius.
    expectContact(m_log.contacts[1], b, a, {40.0f, 40.0f}, true);
}

TEST_F(ContactTest, OneDotIsStillACircle)
{
    TestEntity* a = make("a", {0.0f, 0.0f}, 10.0f);
    // A segment needs two dots, so a single one leaves the entity a plain circle, and the bounce
    // flag below confirms it.
    a->addDot(50.0f, 50.0f);
    m_first.add(a);
    m_second.add(make("b", {15.0f, 0.0f}, 10.0f));
    m_first.checkCollisionsAndTakeActions(m_second);
    ASSERT_EQ(m_log.contacts.size(), 2u);
    EXPECT_TRUE(m_log.contacts[0].bounce);
}

TEST_F(ContactTest, OutlineAgainstCircleOnePairOfCallsPerSegmentInReach)
{
    // An open outline of two sides meeting at a right angle, (-50, 0) to (0, 0) to (0, 50)
    // relative to its centre, against a circle inside the corner that reaches both sides.
    struct Case {
        const char* name;
        bool outlineFirst;
        Vector2 circleCentre;
        float circleRadius;
        std::vector<Vector2> points;
    };
    // In world coordinates the sides run from (50, 100) to (100, 100) and on to (100, 150). The
    // circle at (92, 108) is 8 from both, within its radius of 10, and the points are the feet of
    // the perpendiculars. At (80, 90) the distance is exactly 10, which is too far. At (140, 95)
    // the line is 5 away, but the foot at x 140 lies past the corner at x 100.
    const Case cases[] = {
        {"outline in the first group", true, {92.0f, 108.0f}, 10.0f, {{92.0f, 100.0f}, {100.0f, 108.0f}}},
        {"circle in the first group", false, {92.0f, 108.0f}, 10.0f, {{92.0f, 100.0f}, {100.0f, 108.0f}}},
        {"one side in reach", true, {80.0f, 95.0f}, 10.0f, {{80.0f, 100.0f}}},
        {"distance equal to the radius", true, {80.0f, 90.0f}, 10.0f, {}},
        {"foot beyond the open end", true, {140.0f, 95.0f}, 10.0f, {}},
    };
    for (const Case& c : cases) {
        m_log.contacts.clear();
        // The radius of 80 is large enough for the entity circles to overlap in every case, so the
        // sides alone decide the result.
        TestEntity* outline = make("outline", {100.0f, 100.0f}, 80.0f);
        outline->addDot(-50.0f, 0.0f);
        outline->addDot(0.0f, 0.0f);
        outline->addDot(0.0f, 50.0f);
        TestEntity* circle = make("circle", c.circleCentre, c.circleRadius);
        CircleContactGroup first;
        CircleContactGroup second;
        first.add(c.outlineFirst ? outline : circle);
        second.add(c.outlineFirst ? circle : outline);
        first.checkCollisionsAndTakeActions(second);
        Entity* told = c.outlineFirst ? static_cast<Entity*>(outline) : circle;
        Entity* other = c.outlineFirst ? static_cast<Entity*>(circle) : outline;
        ASSERT_EQ(m_log.contacts.size(), 2 * c.points.size()) << c.name;
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            SCOPED_TRACE(c.name);
            // Either side gets the same point, unlike two circles, and the member of the first
            // group is told first for each segment.
            expectContact(m_log.contacts[2 * i], told, other, c.points[i], false);
            expectContact(m_log.contacts[2 * i + 1], other, told, c.points[i], false);
        }
    }
}

TEST_F(ContactTest, AnOutlineCountsOnlyWithinItsEntitysRadius)
{
    // The circle is 5 from the outline's line, with its foot inside the segment, but the centres
    // are about 40 apart and the radii add up to 15. An entity's radius must therefore cover its
    // outline for the far parts to count.
    TestEntity* outline = make("outline", {100.0f, 100.0f}, 5.0f);
    outline->addDot(-50.0f, 0.0f);
    outline->addDot(50.0f, 0.0f);
    m_first.add(outline);
    m_second.add(make("circle", {140.0f, 95.0f}, 10.0f));
    m_first.checkCollisionsAndTakeActions(m_second);
    EXPECT_TRUE(m_log.contacts.empty());
}

TEST_F(ContactTest, TwoOutlinesMeetingThrow)
{
    TestEntity* a = make("a", {0.0f, 0.0f}, 10.0f);
    TestEntity* b = make("b", {5.0f, 0.0f}, 10.0f);
    TestEntity* far = make("far", {500.0f, 0.0f}, 10.0f);
    for (TestEntity* e : {a, b, far}) {
        e->addDot(-1.0f, 0.0f);
        e->addDot(1.0f, 0.0f);
    }
    m_first.add(a);
    m_second.add(far);
    // Two outlines are no error by themselves: at 500 apart the radii rule the pair out before the
    // throw. At 5 apart, below the sum of 20, it is reached.
    EXPECT_NO_THROW(m_first.checkCollisionsAndTakeActions(m_second));
    m_second.add(b);
    try {
        m_first.checkCollisionsAndTakeActions(m_second);
        FAIL() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "CircleContactGroup::checkCollisionsAndTakeActions(): Not implemented yet, sorry!");
    }
}

TEST_F(ContactTest, EveryMemberAgainstEveryMemberPairByPair)
{
    TestEntity* a1 = make("a1", {0.0f, 0.0f}, 10.0f);
    TestEntity* a2 = make("a2", {1.0f, 0.0f}, 10.0f);
    TestEntity* b1 = make("b1", {2.0f, 0.0f}, 10.0f);
    TestEntity* b2 = make("b2", {3.0f, 0.0f}, 10.0f);
    m_first.add(a1);
    m_first.add(a2);
    m_second.add(b1);
    m_second.add(b2);
    m_first.checkCollisionsAndTakeActions(m_second);
    // The first group's member is the outer loop, and both calls of a contact come together. a1
    // and a2 overlap as well, but members of one group are not tested against each other.
    const std::vector<std::pair<Entity*, Entity*>> expected = {
        {a1, b1}, {b1, a1}, {a1, b2}, {b2, a1}, {a2, b1}, {b1, a2}, {a2, b2}, {b2, a2}};
    ASSERT_EQ(m_log.contacts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(m_log.contacts[i].self, expected[i].first) << i;
        EXPECT_EQ(m_log.contacts[i].other, expected[i].second) << i;
    }
}

TEST_F(ContactTest, LineTrailTellsOnlyItsOwnerWithTheSegmentStart)
{
    struct Case {
        const char* name;
        std::deque<Vector2> trail;
        Vector2 centre;
        float radius;
        std::vector<Vector2> points;
        std::vector<Vector2> axes;
    };
    // The axis holds the start of the touched segment. In the second case the line's own radius of
    // 1 plays no part: added to the enemy's 5 it would exceed the distance of 5 and make a
    // contact. A foot exactly on a segment's end counts, while a segment of zero length gives no
    // contact even at the enemy's centre.
    const Case cases[] = {
        {"near both segments", {{0.0f, 0.0f}, {100.0f, 0.0f}, {100.0f, 100.0f}}, {95.0f, 5.0f}, 10.0f,
            {{95.0f, 0.0f}, {100.0f, 5.0f}}, {{0.0f, 0.0f}, {100.0f, 0.0f}}},
        {"5 px from a radius 5", {{0.0f, 0.0f}, {100.0f, 0.0f}}, {50.0f, 5.0f}, 5.0f, {}, {}},
        {"segment end included", {{0.0f, 0.0f}, {100.0f, 0.0f}}, {100.0f, 3.0f}, 5.0f, {{100.0f, 0.0f}}, {{0.0f, 0.0f}}},
        {"a single point", {{50.0f, 0.0f}}, {50.0f, 0.0f}, 5.0f, {}, {}},
        {"no points", {}, {50.0f, 0.0f}, 5.0f, {}, {}},
        {"a zero-length segment", {{50.0f, 0.0f}, {50.0f, 0.0f}}, {50.0f, 0.0f}, 5.0f, {}, {}},
    };
    for (const Case& c : cases) {
        m_log.contacts.clear();
        TestEntity* line = make("line", {0.0f, 0.0f}, 1.0f);
        TestEntity* enemy = make("enemy", c.centre, c.radius);
        CircleContactGroup group;
        group.add(enemy);
        std::deque<Vector2> trail = c.trail;
        group.checkLine(trail, line);
        ASSERT_EQ(m_log.contacts.size(), c.points.size()) << c.name;
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            SCOPED_TRACE(c.name);
            expectContact(m_log.contacts[i], line, enemy, c.points[i], false);
            EXPECT_TRUE(m_log.contacts[i].axis.approxEquals(c.axes[i]));
        }
    }
}

TEST_F(ContactTest, TrailCutDuringTheWalkIsReadAnew)
{
    // The line shot keeps its trail up to the touched segment's start and the contact point.
    std::deque<Vector2> trail = {{0.0f, 0.0f}, {100.0f, 0.0f}, {200.0f, 0.0f}, {300.0f, 0.0f}};
    TestEntity* line = make("line", {0.0f, 0.0f}, 1.0f);
    // The handler changes the deque that checkLine() is walking. push_back invalidates deque
    // iterators, so the walk must not keep one, or an old size, across this call.
    line->m_onCollision = [&](Entity*, const Vector2& point, const Vector2& axis) {
        for (std::size_t i = 0; i < trail.size(); ++i) {
            if (trail[i].approxEquals(axis)) {
                trail.resize(i + 1);
                trail.push_back(point);
                return;
            }
        }
    };
    // The order of joining matters. The contact at 150 cuts the trail to 0, 100, 150, so the
    // member at 250 finds nothing left to touch. The one at 120 meets the new segment from 100 to
    // 150 and cuts it again, leaving 0, 100, 120.
    TestEntity* first = make("first", {150.0f, 0.0f}, 10.0f);
    TestEntity* cutAway = make("cut away", {250.0f, 0.0f}, 10.0f);
    TestEntity* onShortened = make("on the shortened trail", {120.0f, 0.0f}, 10.0f);
    CircleContactGroup group;
    group.add(first);
    group.add(cutAway);
    group.add(onShortened);
    group.checkLine(trail, line);
    ASSERT_EQ(m_log.contacts.size(), 2u);
    expectContact(m_log.contacts[0], line, first, {150.0f, 0.0f}, false);
    EXPECT_TRUE(m_log.contacts[0].axis.approxEquals(Vector2(100.0f, 0.0f)));
    expectContact(m_log.contacts[1], line, onShortened, {120.0f, 0.0f}, false);
    EXPECT_TRUE(m_log.contacts[1].axis.approxEquals(Vector2(100.0f, 0.0f)));
    ASSERT_EQ(trail.size(), 3u);
    EXPECT_TRUE(trail[2].approxEquals(Vector2(120.0f, 0.0f)));
}
