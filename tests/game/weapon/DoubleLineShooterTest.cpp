/*
 * Checks the double line shooter in a headless world: firing two lines, twisting them, letting
 * them go, and turning the corners of their trails into triangles and flying polygon edges. The
 * fixture starts the world, then makes a shooter; a test fires or calls the shape makers directly,
 * advances the shooter by frames and looks up the results in the entity layers, shots in layer 1
 * and shapes in layer 0. Expected values come from tables or are worked out again from the
 * corners. Tests of the trail search write the trails by hand, so one update is enough to close a
 * shape.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Renderer.h"
#include "engine/world/Controller.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/Entity.h"
#include "engine/world/EntityManager.h"
#include "game/entities/GeometricLine.h"
#include "game/entities/Health.h"
#include "game/entities/LineShot.h"
#include "game/entities/Triangle.h"
#include "game/weapon/DoubleLineShooter.h"
#include "game/weapon/TwistMeter.h"
#include "platform/GraphicsDevice.h"
#include "platform/ImageCodec.h"
#include "support/CaseName.h"
#include "support/HeadlessWorld.h"
#include "support/WorldReset.h"

namespace {

// The square root of one half, the size of each component of a unit vector at 45 degrees.
const float kRootHalf = 0.70710677f;

// Picks the entities of one type out of a layer by dynamic_cast and keeps the layer's order. The
// tests index the result, so they rely on the left line coming before the right one and older
// shots before newer ones. The pointers are borrowed and end with the entities.
template <class T>
std::vector<T*> inLayer(std::uint8_t layer)
{
    std::vector<T*> found;
    for (Entity* entity : EntityManager::getInstance()->getLayer(layer)) {
        if (T* wanted = dynamic_cast<T*>(entity)) {
            found.push_back(wanted);
        }
    }
    return found;
}

// Compares each axis on its own, so the tolerance bounds the error in x and in y rather than the
// distance. A failure does not stop the test, and the text tells which case it was.
void expectNear(const Vector2& actual, const Vector2& expected, float tolerance,
                const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// The shipped settings (cannons 30 pixels to each side, stages 0.5, 1.0 and 1.5 seconds, two
// twists, shapes of at least 40 pixels) in a headless game, with no scroll.
class DoubleLineShooterTest : public HeadlessWorld {
protected:
    void SetUp() override
    {
        // The world must stand before the shooter is made and initialised, since its settings come
        // from the property sets.
        HeadlessWorld::SetUp();
        m_shooter = std::make_unique<DoubleLineShooter>();
        m_shooter->init();
    }

    void TearDown() override
    {
        // The shooter goes while its lines may still exist, so its destructor can detach them
        // before the world is torn down.
        m_shooter.reset();
        HeadlessWorld::TearDown();
    }

    // Changes a loaded property set in place. Shape limits are set before init, while colours may
    // also change later, because makePolygon reads them when it makes a shape.
    static void setValue(const char* set, const char* key, const char* value)
    {
        PropertySetManager::getInstance()->getPropertySet(set)->setValue(key, value);
    }

    // Returns every line shot in layer 1, not just the new pair; after a first shot the left line
    // is at index 0 and the right one at 1.
    std::vector<LineShot*> fire()
    {
        EXPECT_TRUE(m_shooter->tryFire(Vector2(500.0f, 400.0f)));
        return inLayer<LineShot>(1);
    }

    // Updates the shooter alone and not the entity manager, so charge, recovery and trail search
    // advance without the world's own update.
    void step(int frames, float dt = 0.02f)
    {
        for (int i = 0; i < frames; ++i) {
            m_shooter->update(dt);
        }
    }

    // Replaces the trail, oldest point first, and moves the line to the last point so that its
    // position and the tip of its trail agree. The list must not be empty, since back() needs an
    // element.
    static void setTrail(LineShot* line, const std::vector<Vector2>& points)
    {
        std::deque<Vector2>& trail = line->getTrail();
        trail.assign(points.begin(), points.end());
        line->setPosition(points.back());
    }

    // Held by pointer so that a test can destroy the shooter, or make a new one under changed
    // settings, in the middle of its run.
    std::unique_ptr<DoubleLineShooter> m_shooter;
};

// One firing mode with the velocities expected of the left and right line, both of unit length.
struct ModeCase {
    const char* name;
    bool horizontal;
    Vector2 left;
    Vector2 right;
};

// Builds on the fixture, so each table row runs with its own fresh world and shooter and can use
// the helpers above.
class DoubleLineShooterModes : public DoubleLineShooterTest,
                               public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DoubleLineShooterModes, FiresTwoOwnedLinesFromTheCannons)
{
    const ModeCase& c = GetParam();
    if (c.horizontal) {
        // A new shooter starts in the diagonal mode, so a single toggle reaches the sideways one.
        m_shooter->toggleMode();
    }
    EXPECT_EQ(m_shooter->isHorizontalMode(), c.horizontal);
    const std::vector<LineShot*> lines = fire();
    ASSERT_EQ(lines.size(), 2u);
    // The cannons sit 30 pixels to each side of the ship at x 500: 500 - 30 = 470 and 500 + 30 =
    // 530.
    const Vector2 cannons[2] = {Vector2(470.0f, 400.0f), Vector2(530.0f, 400.0f)};
    const Vector2 directions[2] = {c.left, c.right};
    for (int i = 0; i < 2; ++i) {
        LineShot* line = lines[static_cast<std::size_t>(i)];
        expectNear(line->getPosition(), cannons[i], 1e-4f, c.name);
        // The first wall sweep starts at the ship centre.
        expectNear(line->getPreviousPosition(), Vector2(500.0f, 400.0f), 1e-4f, c.name);
        expectNear(line->getController()->getVelocity(), directions[i], 1e-6f, c.name);
        EXPECT_EQ(line->getOwner(), m_shooter.get()) << c.name;
        EXPECT_FALSE(line->isShrinking()) << c.name;
    }
    // No second shot while the first is being fired.
    EXPECT_FALSE(m_shooter->tryFire(Vector2(100.0f, 100.0f)));
    EXPECT_EQ(inLayer<LineShot>(1).size(), 2u);
}

// Screen y grows downwards, so a negative y component means flying up.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleLineShooterModes,
    ::testing::Values(ModeCase{"diagonal", false, Vector2(-kRootHalf, -kRootHalf),
                               Vector2(kRootHalf, -kRootHalf)},
                      ModeCase{"sideways", true, Vector2(-1.0f, 0.0f), Vector2(1.0f, 0.0f)}),
    CaseName());

// Left turns both lines counter-clockwise on the screen, right clockwise, by 45 degrees.
struct TwistCase {
    const char* name;
    bool left;
    Vector2 leftLine;
    Vector2 rightLine;
};

class DoubleLineShooterTwists : public DoubleLineShooterTest,
                                public ::testing::WithParamInterface<TwistCase> {};

TEST_P(DoubleLineShooterTwists, TurnsBothLinesUntilTheBudgetIsSpent)
{
    const TwistCase& c = GetParam();
    const std::vector<LineShot*> lines = fire();
    ASSERT_EQ(lines.size(), 2u);
    m_shooter->twist(c.left);
    // For a left twist the left line turns from (-0.707, -0.707) to (-1, 0), and the right line
    // from (0.707, -0.707) to (0, -1).
    expectNear(lines[0]->getController()->getVelocity(), c.leftLine, 1e-5f, c.name);
    expectNear(lines[1]->getController()->getVelocity(), c.rightLine, 1e-5f, c.name);
    // The tip became a corner.
    EXPECT_EQ(lines[0]->getTrail().size(), 3u) << c.name;

    // The opposite twist undoes the first and spends the last of the budget, so the call after it
    // is the one to be refused.
    m_shooter->twist(!c.left);
    m_shooter->twist(c.left);
    // Two twists are the budget: the third is refused and turns nothing.
    EXPECT_EQ(m_shooter->getTwistMeter()->getTwistsLeft(), 0u);
    // Back at the firing direction: had the third twist counted, the line would fly along the
    // case's twisted direction again.
    expectNear(lines[0]->getController()->getVelocity(), Vector2(-kRootHalf, -kRootHalf), 1e-5f,
               c.name);
    // Two points at the start plus one corner for each accepted twist make four; a refused twist
    // must not add a fifth.
    EXPECT_EQ(lines[0]->getTrail().size(), 4u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DoubleLineShooterTwists,
    ::testing::Values(TwistCase{"left", true, Vector2(-1.0f, 0.0f), Vector2(0.0f, -1.0f)},
                      TwistCase{"right", false, Vector2(0.0f, -1.0f), Vector2(1.0f, 0.0f)}),
    CaseName());

// The budget is charged before it matters whether a line is there to turn, so one of the two
// twists is gone.
TEST_F(DoubleLineShooterTest, TwistWithNoLinesStillSpendsOne)
{
    m_shooter->twist(true);
    EXPECT_EQ(m_shooter->getTwistMeter()->getTwistsLeft(), 1u);
}

TEST_F(DoubleLineShooterTest, CancelLetsTheLinesShrinkWhileTheyStayAttached)
{
    const std::vector<LineShot*> lines = fire();
    // Cancelling starts the shrinking but keeps the owner, unlike a closed shape, which also
    // detaches its line.
    m_shooter->cancel();
    for (LineShot* line : lines) {
        EXPECT_TRUE(line->isShrinking());
        EXPECT_EQ(line->getOwner(), m_shooter.get());
    }
    // Attached lines still take twists.
    m_shooter->twist(true);
    expectNear(lines[0]->getController()->getVelocity(), Vector2(-1.0f, 0.0f), 1e-5f, "twist");
}

TEST_F(DoubleLineShooterTest, WholeChargeUsedLetsTheLinesGoByItself)
{
    const std::vector<LineShot*> lines = fire();
    // 1.5 s of charge at 0.02 s a frame, then the frame that finds it used.
    step(75);
    // A fresh meter starts at -0.01, so 75 frames bring it to about 1.49, still short of the end
    // stage.
    EXPECT_FALSE(lines[0]->isShrinking());
    // The first of these frames lifts the value to about 1.51, and the second finds the charge
    // used and lets the lines go.
    step(2);
    for (LineShot* line : lines) {
        EXPECT_TRUE(line->isShrinking());
        EXPECT_EQ(line->getOwner(), m_shooter.get());
    }
    // The overshoot is cut back to the end stage exactly.
    EXPECT_FLOAT_EQ(m_shooter->getTwistMeter()->getValue(), 1.5f);
}

TEST_F(DoubleLineShooterTest, NextShotLeavesTheOldLinesFlyingDetachedAndTakesTheNewMode)
{
    const std::vector<LineShot*> old = fire();
    m_shooter->cancel();
    m_shooter->toggleMode();
    bool fired = false;
    // The meter has to heat up to a stage and drain again before it allows a shot. The bound of
    // 200 frames, 4 seconds, turns a meter that never recovers into a failure instead of an
    // endless loop.
    for (int i = 0; i < 200 && !fired; ++i) {
        step(1);
        fired = m_shooter->tryFire(Vector2(200.0f, 300.0f));
    }
    ASSERT_TRUE(fired);
    const std::vector<LineShot*> lines = inLayer<LineShot>(1);
    // The old pair is still in the layer at 0 and 1, and the new pair follows at 2 and 3.
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lines[static_cast<std::size_t>(i)]->getOwner(), nullptr);
        EXPECT_TRUE(lines[static_cast<std::size_t>(i)]->isShrinking());
        EXPECT_EQ(lines[static_cast<std::size_t>(i) + 2]->getOwner(), m_shooter.get());
    }
    // The mode changes only the new shot.
    expectNear(old[0]->getController()->getVelocity(), Vector2(-kRootHalf, -kRootHalf), 1e-6f,
               "old");
    expectNear(lines[2]->getController()->getVelocity(), Vector2(-1.0f, 0.0f), 1e-6f, "new");
    // A detached line is no longer the shooter's: twists and detaching leave it alone.
    m_shooter->detachLine(old[0]);
    m_shooter->twist(false);
    // The old line keeps its two points, while the same twist gives the new line a third.
    EXPECT_EQ(old[0]->getTrail().size(), 2u);
    EXPECT_EQ(lines[2]->getTrail().size(), 3u);
}

// Three corners as the trail search hands them over.
struct TriangleCase {
    const char* name;
    std::vector<Vector2> corners;
    bool forms;
    // The corner that holds the right angle, wherever it stands in the list.
    Vector2 corner;
    // Of the two legs, the one that points into the triangle when turned by plus 45 degrees. With
    // the right angle at (100, 0) and the others at (100, 100) and (0, 0) it is (0, 100), not
    // (-100, 0).
    Vector2 leg;
};

class DoubleLineShooterTriangles : public DoubleLineShooterTest,
                                   public ::testing::WithParamInterface<TriangleCase> {};

TEST_P(DoubleLineShooterTriangles, RightIsoscelesCornersBecomeATriangle)
{
    const TriangleCase& c = GetParam();
    // A copy goes in, so c.corners stays the expected outline whatever the call does to its
    // argument.
    std::vector<Vector2> corners = c.corners;
    EXPECT_EQ(m_shooter->makeTriangle(corners), c.forms) << c.name;
    const std::vector<Triangle*> triangles = inLayer<Triangle>(0);
    ASSERT_EQ(triangles.size(), c.forms ? 1u : 0u) << c.name;
    if (!c.forms) {
        return;
    }
    Triangle* triangle = triangles[0];
    const float length = c.leg.length();
    // The width is the leg's length cut to whole pixels.
    EXPECT_EQ(triangle->getWidth(), static_cast<unsigned>(length)) << c.name;
    // Top-left corner: the right angle plus 0.7 of the leg turned by 45 degrees, less half.
    Vector2 toCentre = c.leg * 0.7f;
    // For the leg (100, 0) this turns (70, 0) into about (49.5, 49.5). Less half of 100 on each
    // axis, a right angle at the origin puts the triangle at about (-0.5, -0.5).
    toCentre.rotate(0.7853982f);
    const Vector2 half(0.5f * length, 0.5f * length);
    expectNear(triangle->getPosition(), c.corner + toCentre - half, 1e-3f, c.name);
    // The outline is the three corners about the centre, closed by the first again.
    const Vector2 centre = triangle->getCenter();
    const std::vector<Vector2>& dots = triangle->getDots();
    ASSERT_EQ(dots.size(), 4u) << c.name;
    for (std::size_t i = 0; i < 4; ++i) {
        // The dots keep the order in which the corners were handed over, and i % 3 brings the
        // fourth back to corner 0.
        expectNear(dots[i] + centre, c.corners[i % 3], 1e-3f, c.name);
    }
}

// Legs of 100 and 101.9 still match while 100 and 102 do not, so the limit lies between them. The
// equilateral case has equal sides but no right angle. A leg of exactly 40 is accepted, so the
// shortest length is inclusive.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleLineShooterTriangles,
    ::testing::Values(
        TriangleCase{"right angle first", {{0, 0}, {100, 0}, {0, 100}}, true, {0, 0}, {100, 0}},
        TriangleCase{"just inside the match", {{0, 0}, {100, 0}, {0, 101.9f}}, true, {0, 0},
                     {100, 0}},
        TriangleCase{"just outside the match", {{0, 0}, {100, 0}, {0, 102}}, false, {}, {}},
        TriangleCase{"right angle in the middle", {{100, 100}, {100, 0}, {0, 0}}, true,
                     {100, 0}, {0, 100}},
        TriangleCase{"right angle last", {{0, 100}, {100, 0}, {0, 0}}, true, {0, 0}, {100, 0}},
        TriangleCase{"equilateral", {{0, 0}, {100, 0}, {50, 86.6f}}, false, {}, {}},
        TriangleCase{"unequal legs", {{0, 0}, {100, 0}, {0, 50}}, false, {}, {}},
        TriangleCase{"legs shorter than allowed", {{0, 0}, {39, 0}, {0, 39}}, false, {}, {}},
        TriangleCase{"legs as short as allowed", {{0, 0}, {40, 0}, {0, 40}}, true, {0, 0},
                     {40, 0}}),
    CaseName());

// With a shortest length of 0 the length limit no longer keeps empty edges out, so they must be
// refused for being zero.
TEST_F(DoubleLineShooterTest, ZeroLengthShapesFormNothingWhateverTheShortestAllowed)
{
    setValue("Square", "MinLength", "0");
    // The square's limit is lowered before the new shooter is constructed and the triangle's
    // before init, so both hold for it.
    m_shooter = std::make_unique<DoubleLineShooter>();
    setValue("Triangle", "MinLength", "0");
    m_shooter->init();
    std::vector<Vector2> point(3, Vector2(10.0f, 10.0f));
    EXPECT_FALSE(m_shooter->makeTriangle(point));
    // The second corner is repeated, which makes the edge from (40, 0) to (40, 0) zero long.
    std::vector<Vector2> square = {{0, 0}, {40, 0}, {40, 0}, {0, 40}};
    EXPECT_FALSE(m_shooter->makePolygon(square, 0));
    EXPECT_TRUE(EntityManager::getInstance()->getLayer(0).empty());
}

// Polygon corners of 40-pixel edges (the shortest allowed) unless told.
struct PolygonCase {
    const char* name;
    std::vector<Vector2> corners;
    // 0 is a square, 1 a pentagon and 2 a hexagon, which is also the index into the property set
    // names in the test below.
    int kind;
    bool forms;
    // The first edge line's flight direction.
    Vector2 firstDirection;
};

class DoubleLineShooterPolygons : public DoubleLineShooterTest,
                                  public ::testing::WithParamInterface<PolygonCase> {};

// Checks number, damage, acceleration and place of the edge lines against the property set and the
// corners. Only the first line's direction is compared here; the winding test further down covers
// every edge.
TEST_P(DoubleLineShooterPolygons, EachEdgeBecomesAFlyingLine)
{
    const PolygonCase& c = GetParam();
    std::vector<Vector2> corners = c.corners;
    EXPECT_EQ(m_shooter->makePolygon(corners, c.kind), c.forms) << c.name;
    const std::vector<GeometricLine*> lines = inLayer<GeometricLine>(0);
    ASSERT_EQ(lines.size(), c.forms ? c.corners.size() : 0u) << c.name;
    if (!c.forms) {
        return;
    }
    // The order must follow the kind numbers.
    const char* const sets[3] = {"Square", "Pentagon", "Hexagon"};
    const PropertySet* set = PropertySetManager::getInstance()->getPropertySet(sets[c.kind]);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_FLOAT_EQ(lines[i]->getHealth()->getDamage(),
                        std::stof(set->getValue("DamageInflict")))
            << c.name;
        EXPECT_FLOAT_EQ(lines[i]->getController()->getAcceleration(),
                        std::stof(set->getValue("Acceleration")))
            << c.name;
        // Edge i runs from corner i to the next, the last back to the first.
        const Vector2 midpoint = (c.corners[i] + c.corners[(i + 1) % c.corners.size()]) * 0.5f;
        // A line's position is the middle of its edge: the edge from (0, 0) to (40, 0) gives (20,
        // 0).
        expectNear(lines[i]->getPosition(), midpoint, 1e-3f, c.name);
    }
    // The speed is left out by normalising, as the table gives directions only.
    Vector2 direction = lines[0]->getController()->getVelocity();
    direction.normalize();
    expectNear(direction, c.firstDirection, 1e-5f, c.name);
}

// The counter-clockwise square begins with its left edge, so outwards is (-1, 0) there. In the
// closing-edge case just the edge from (20, 5) back to (0, 0) is short, about 20.6 pixels, which
// shows that the wrap-around edge is measured too.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleLineShooterPolygons,
    ::testing::Values(
        // Clockwise on the screen: the square's edges fly outwards, the first one up.
        PolygonCase{"square clockwise", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, 0, true, {0, -1}},
        PolygonCase{"square counter-clockwise", {{0, 0}, {0, 40}, {40, 40}, {40, 0}}, 0, true,
                    {-1, 0}},
        PolygonCase{"square edge just too short", {{0, 0}, {40, 0}, {40, 39.99f}, {0, 39.99f}},
                    0, false, {}},
        PolygonCase{"closing edge too short", {{0, 0}, {40, 0}, {40, 40}, {20, 5}}, 0, false, {}},
        // A pentagon's edge flies along itself, against the corner order.
        PolygonCase{"pentagon", {{0, 0}, {60, 0}, {80, 50}, {30, 90}, {-20, 50}}, 1, true,
                    {-1, 0}},
        PolygonCase{"hexagon", {{0, 0}, {50, 0}, {80, 40}, {50, 80}, {0, 80}, {-30, 40}}, 2, true,
                    {0, -1}}),
    CaseName());

// A generated polygon; its name spells out the corners so that a failure message is enough to
// rebuild the case.
struct Shape {
    std::string name;
    std::vector<Vector2> corners;
    int kind;
};

std::string describe(const char* what, const std::vector<Vector2>& corners)
{
    std::string text = what;
    for (const Vector2& corner : corners) {
        text += " (" + std::to_string(corner.x) + ", " + std::to_string(corner.y) + ")";
    }
    return text;
}

// Every shape twice, its corners in the given order and reversed.
void addBothOrders(std::vector<Shape>& shapes, const char* what, std::vector<Vector2> corners,
                   int kind)
{
    // This stores a copy before the reversal below. Reversing keeps the outline but flips the
    // winding, and the name is built again to match the new order.
    shapes.push_back({describe(what, corners), corners, kind});
    std::reverse(corners.begin(), corners.end());
    shapes.push_back({describe(what, corners), corners, kind});
}

// Squares on whole-pixel legs (a, b), diamonds of (40, 40) among them, and regular pentagons
// and hexagons turned by every tenth of a right angle, also with corners rounded to whole pixels.
std::vector<Shape> windingShapes()
{
    std::vector<Shape> shapes;
    for (int a = -60; a <= 60; a += 4) {
        for (int b = -60; b <= 60; b += 4) {
            // Leaves out legs below the shortest allowed 40 pixels. Comparing squares in integers
            // keeps the border exact: (24, 32) gives 576 + 1024 = 1600 and stays in.
            if (a * a + b * b < 40 * 40) {
                continue;
            }
            const Vector2 start(500.0f + static_cast<float>(a), 400.0f - static_cast<float>(b));
            const Vector2 leg(static_cast<float>(a), static_cast<float>(b));
            // The leg turned by a quarter, (a, b) to (-b, a), has the same length, so the four
            // corners form a true square.
            const Vector2 side(static_cast<float>(-b), static_cast<float>(a));
            addBothOrders(shapes, "square", {start, start + leg, start + leg + side, start + side}, 0);
        }
    }
    // A regular polygon given by its corner count, its kind and the radius of the circle through
    // its corners.
    struct Regular {
        const char* what;
        int corners;
        int kind;
        float radius;
    };
    // The radii leave room for rounding. A hexagon's edge equals its radius, 45, and rounding
    // moves a corner by at most about 0.71 pixels, so an edge keeps more than 43. The pentagon's
    // edges are longer, about 52.9.
    for (const Regular& r : {Regular{"pentagon", 5, 1, 45.0f}, Regular{"hexagon", 6, 2, 45.0f},
                             Regular{"hexagon", 6, 2, 63.5f}}) {
        for (int turn = 0; turn < 40; ++turn) {
            for (bool whole : {false, true}) {
                std::vector<Vector2> corners;
                for (int i = 0; i < r.corners; ++i) {
                    // One turn is a fortieth of the circle, 9 degrees, and i steps around the
                    // corners.
                    const double angle = 6.283185307179586 * (turn / 40.0 + double(i) / r.corners);
                    float x = 400.0f + r.radius * static_cast<float>(std::cos(angle));
                    float y = 300.0f + r.radius * static_cast<float>(std::sin(angle));
                    // Rounded corners make the shape slightly irregular, so edge directions no
                    // longer come from an exact polygon.
                    if (whole) {
                        x = std::round(x);
                        y = std::round(y);
                    }
                    corners.push_back(Vector2(x, y));
                }
                addBothOrders(shapes, r.what, corners, r.kind);
            }
        }
    }
    return shapes;
}

// Why the edge lines of a shape fly wrongly; empty when they fly as they should: a square's
// and a hexagon's edges straight outwards, a pentagon's along the edge against the corner order.
std::string wrongFlight(const Shape& shape, const std::vector<GeometricLine*>& lines)
{
    const std::size_t count = shape.corners.size();
    // A wrong count is reported at once, because the loop below indexes one line for each corner.
    if (lines.size() != count) {
        return std::to_string(lines.size()) + " lines";
    }
    Vector2 centre;
    for (const Vector2& corner : shape.corners) {
        // The mean of the corners lies inside these convex shapes and serves to tell outwards from
        // inwards.
        centre = centre + corner * (1.0f / static_cast<float>(count));
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2& from = shape.corners[i];
        const Vector2& to = shape.corners[(i + 1) % count];
        // Points from the end of the edge to its start, against the corner order; for a pentagon
        // this is already the expected direction.
        Vector2 along = from - to;
        along.normalize();
        Vector2 expected = along;
        if (shape.kind != 1) {
            expected = along.perpendicular();
            // The perpendicular may point to either side. For the edge (0, 0) to (40, 0) of a
            // square centred at (20, 20), the vector from centre to midpoint is (0, -20); a
            // candidate of (0, 1) gives -20 and is flipped to (0, -1).
            if (expected.dot((from + to) * 0.5f - centre) < 0.0f) {
                expected = expected * -1.0f;
            }
        }
        Vector2 direction = lines[i]->getController()->getVelocity();
        direction.normalize();
        // The second test accepts small rounding errors that approxEquals may turn down.
        if (!direction.approxEquals(expected) && (direction - expected).length() > 1e-4f) {
            return "edge " + std::to_string(i) + " flies (" + std::to_string(direction.x) + ", " +
                   std::to_string(direction.y) + ")";
        }
    }
    return "";
}

TEST_F(DoubleLineShooterTest, EdgesFlyOutwardsOrAlongThemselvesForEitherOrderOfTheCorners)
{
    std::vector<std::string> wrong;
    for (const Shape& shape : windingShapes()) {
        std::vector<Vector2> corners = shape.corners;
        // Every generated shape is long enough to form, so a refusal ends the test rather than
        // counting as a wrong flight.
        ASSERT_TRUE(m_shooter->makePolygon(corners, shape.kind)) << shape.name;
        const std::string why = wrongFlight(shape, inLayer<GeometricLine>(0));
        if (!why.empty()) {
            // Failures are gathered so that the message can give their number and the first
            // example.
            wrong.push_back(shape.name + ": " + why);
        }
        // The edge lines must go before the next shape, since wrongFlight is given every geometric
        // line in layer 0.
        WorldReset::reset();
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " shapes fly wrongly, the first: "
                               << (wrong.empty() ? "" : wrong.front());
}

// Each channel is the low byte of the truncated value; beyond the integers it is 255 above and 0
// below. The edge is drawn in that colour.
TEST_F(DoubleLineShooterTest, EdgeColourKeepsTheLowByteAndClampsBeyondTheIntegers)
{
    // The line is widened so that the pixel read below lies well within it.
    setValue("Square", "Width", "6");
    setValue("Square", "R", "1e20");
    setValue("Square", "G", "-inf");
    setValue("Square", "B", "300.7");
    std::vector<Vector2> square = {{100, 100}, {140, 100}, {140, 140}, {100, 140}};
    ASSERT_TRUE(m_shooter->makePolygon(square, 0));
    const std::vector<GeometricLine*> lines = inLayer<GeometricLine>(0);
    ASSERT_EQ(lines.size(), 4u);

    Renderer* renderer = Renderer::getInstance();
    renderer->beginScene();
    renderer->clear(0, 0, 0);
    // Just the first edge is drawn, from (100, 100) to (140, 100), on black; its middle is the
    // pixel at (120, 100).
    lines[0]->renderOverlay();
    platform::Pixels screen;
    ASSERT_TRUE(renderer->getDevice()->readPixels(screen));
    renderer->endScene();
    // Red 1e20 clamps to 255 (FF) and green -inf to 0. Blue 300.7 is cut to 300, which is hex 12C,
    // and its low byte is 2C.
    EXPECT_EQ(screen.argbAt(120, 100), 0xFFFF002Cu);
}

TEST_F(DoubleLineShooterTest, RefusesAChannelThatIsNoNumber)
{
    // The text parses as a float but has no integer value to clamp to, so it is refused instead.
    setValue("Hexagon", "G", "nan");
    std::vector<Vector2> hexagon = {{0, 0}, {50, 0}, {80, 40}, {50, 80}, {0, 80}, {-30, 40}};
    try {
        m_shooter->makePolygon(hexagon, 2);
        ADD_FAILURE() << "the hexagon was made";
    } catch (const std::string& message) {
        // The message is thrown as a plain std::string, not as a std::exception.
        EXPECT_EQ(message, "Value nan for key G in PropertySet Hexagon is out of range!");
    }
    // The colour is refused before an edge line enters the world, so no part of the hexagon is
    // left behind.
    EXPECT_TRUE(inLayer<GeometricLine>(0).empty());
}

TEST_F(DoubleLineShooterTest, BothTrailsTogetherCloseASquareAndBothLinesAreLetGo)
{
    const std::vector<LineShot*> lines = fire();
    // This trail does not cross itself. The right trail runs along x = 0 and cuts it at (0, 150)
    // and (0, 50), which with (100, 150) and (100, 50) makes a square of 100 pixels.
    setTrail(lines[0], {{-50, 150}, {100, 150}, {100, 50}, {-50, 50}});
    setTrail(lines[1], {{0, 200}, {0, 0}});
    step(1);
    EXPECT_EQ(inLayer<GeometricLine>(0).size(), 4u);
    for (LineShot* line : lines) {
        EXPECT_TRUE(line->isShrinking());
        EXPECT_EQ(line->getOwner(), nullptr);
    }
    // Detached lines are searched no more.
    step(1);
    // The trails still cross in the same places, so a second search would have added four more
    // lines.
    EXPECT_EQ(inLayer<GeometricLine>(0).size(), 4u);
}

TEST_F(DoubleLineShooterTest, ShapeOfOneTrailSkipsTheSearchOfBothTogether)
{
    const std::vector<LineShot*> lines = fire();
    // The left trail closes a triangle on its own; together with the right trail it would also
    // close a four-cornered shape.
    setTrail(lines[0], {{-20, 0}, {100, 0}, {100, 100}, {-10, -10}});
    // The left trail's last segment runs along y = x and meets its first at (0, 0), giving a
    // triangle with the right angle at (100, 0). The right trail at x = 50 would add (50, 0) and
    // (50, 50), and with (100, 0) and (100, 100) every edge is at least 50 long.
    setTrail(lines[1], {{50, 150}, {50, -50}});
    step(1);
    EXPECT_EQ(inLayer<Triangle>(0).size(), 1u);
    EXPECT_TRUE(inLayer<GeometricLine>(0).empty());
    EXPECT_EQ(lines[0]->getOwner(), nullptr);
    // The right line had no part in the triangle, so it stays attached and at full length.
    EXPECT_EQ(lines[1]->getOwner(), m_shooter.get());
    EXPECT_FALSE(lines[1]->isShrinking());
}

TEST_F(DoubleLineShooterTest, BothTrailsMayCloseTheirOwnShapesInOneFrame)
{
    const std::vector<LineShot*> lines = fire();
    setTrail(lines[0], {{-20, 0}, {100, 0}, {100, 100}, {-10, -10}});
    // The same figure moved 300 pixels to the right, far enough that the two trails do not touch
    // and each must be searched on its own.
    setTrail(lines[1], {{280, 0}, {400, 0}, {400, 100}, {290, -10}});
    step(1);
    EXPECT_EQ(inLayer<Triangle>(0).size(), 2u);
    EXPECT_EQ(lines[0]->getOwner(), nullptr);
    EXPECT_EQ(lines[1]->getOwner(), nullptr);
}

TEST_F(DoubleLineShooterTest, FailedShapeLeavesTheLineFlyingAttached)
{
    const std::vector<LineShot*> lines = fire();
    // Seven corners: the newest segment crosses the oldest one of a convex loop.
    std::vector<Vector2> loop;
    // A regular heptagon of radius 200 around (300, 300); seven corners fit neither the triangle
    // nor a polygon of four to six.
    for (int i = 0; i < 7; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 7.0f;
        loop.push_back(Vector2(300.0f + 200.0f * std::cos(a), 300.0f + 200.0f * std::sin(a)));
    }
    // Corners come back as t6 .. t1 and the crossing near loop[0].
    const Vector2 first = loop[0] + (loop[0] - loop[1]) * 0.2f;
    // The first and last points overshoot loop[0] by a fifth of an edge, so the oldest and newest
    // segments really cross there instead of only touching.
    const Vector2 tip = loop[0] + (loop[0] - loop[6]) * 0.2f;
    setTrail(lines[0], {first, loop[1], loop[2], loop[3], loop[4], loop[5], loop[6], tip});
    // Several frames, because the same crossing is there in each one and must not let the line go
    // later either.
    step(3);
    EXPECT_TRUE(EntityManager::getInstance()->getLayer(0).empty());
    EXPECT_EQ(lines[0]->getOwner(), m_shooter.get());
    EXPECT_FALSE(lines[0]->isShrinking());
}

TEST_F(DoubleLineShooterTest, LinesOutliveTheirShooterAndAShooterItsLines)
{
    std::vector<LineShot*> lines = fire();
    // The ship's weapon goes first; a line that dies afterwards must not reach it.
    m_shooter.reset();
    // Destroying the shooter clears the owner of its lines, so the death below has no shooter to
    // report to.
    EXPECT_EQ(lines[0]->getOwner(), nullptr);
    lines[0]->die();

    // The lines go first (as when the world is cleared); the shooter must not reach them.
    m_shooter = std::make_unique<DoubleLineShooter>();
    m_shooter->init();
    ASSERT_TRUE(m_shooter->tryFire(Vector2(300.0f, 300.0f)));
    CollisionManager::getInstance()->clear();
    EntityManager::getInstance()->clear();
    // Twisting, cancelling, updating and destroying would each act on attached lines. Nothing is
    // compared afterwards: getting to the end without a crash is the result.
    m_shooter->twist(true);
    m_shooter->cancel();
    step(2);
    m_shooter.reset();
    SUCCEED();
}

}
