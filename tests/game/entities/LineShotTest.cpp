/*
 * Follows a line shot, a moving tip that draws a trail of corner points behind it, through its
 * whole life: start, flight, walls, cuts by enemies, shrinking and fading. The controller moves
 * the tip, logic() brings the trail after it and handles cuts, shrinking and colour, and
 * onCollision() reacts to walls and enemies. Many tests call just one of these, so that a single
 * step can be measured; the wall tests run whole frames through worldFrame(). A hold is passed on
 * as the controller's skip flag, which takes effect at its next update.
 */
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/PropertySetManager.h"
#include "game/controllers/ShotController.h"
#include "game/entities/Health.h"
#include "game/entities/Particle.h"
#include "game/level/Level.h"
#include "game/weapon/DoubleLineShooter.h"
#include "support/CaseName.h"
#include "support/EntityLayers.h"
#include "tests/game/entities/LineShotWorld.h"

namespace {

// Sine and cosine of 45 degrees, the parts of a unit vector along a diagonal.
const float kDiagonal = 0.70710677f;

// One screen of wall codes (12 rows of 16), keyed by (row from the top, column from the left).
void buildWalls(const std::map<std::pair<int, int>, int>& walls)
{
    // addTile() gets no position, so the order of the calls places the tiles: row by row from the
    // top, each row from the left. Places not named in the map get code 0 and must still be added,
    // or the later tiles would shift.
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 16; ++column) {
            const auto it = walls.find({row, column});
            CollisionManager::getInstance()->addTile(it == walls.end() ? 0 : it->second);
        }
    }
}

// One frame of the running screen's world: entities, removal of the dead, collisions.
void worldFrame(float dt = 0.02f)
{
    // The order matters. Collisions come after the moves, so a tip that has entered a wall is put
    // back within the same frame, while a skip flag set there holds the tip in the next one. The
    // dead are removed first and so meet nothing more.
    EntityManager::getInstance()->update(dt);
    EntityManager::getInstance()->removeDead();
    CollisionManager::getInstance()->update(dt);
}

using LineShotTest = LineShotWorld;

TEST_F(LineShotTest, InitStartsTheTrailAndJoinsTheWorld)
{
    LineShot* line = makeLine(Vector2(300, 500), Vector2(kDiagonal, -kDiagonal));

    // A new trail holds its start twice: the first point stays as the start, the last one goes
    // along with the tip.
    ASSERT_EQ(line->getTrail().size(), 2u);
    EXPECT_TRUE(nearPoint(line->getTrail()[0], Vector2(300, 500)));
    EXPECT_TRUE(nearPoint(line->getTrail()[1], Vector2(300, 500)));
    EXPECT_FLOAT_EQ(line->getCollisionRadius(), 1.0f);
    ASSERT_NE(dynamic_cast<ShotController*>(line->getController()), nullptr);
    EXPECT_FLOAT_EQ(line->getController()->getSpeed(), kSpeed);
    ASSERT_NE(line->getHealth(), nullptr);
    EXPECT_EQ(line->getHealth()->getOwner(), line);
    EXPECT_FLOAT_EQ(line->getHealth()->getDamage(), 30.0f);
    EXPECT_FLOAT_EQ(line->getHealth()->getHealth(), 1.0f);
    EXPECT_EQ(countInLayer<LineShot>(1), 1u);
    EXPECT_FALSE(line->isShrinking());
    EXPECT_TRUE(line->canBounce());
    EXPECT_EQ(line->getOwner(), nullptr);
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(line->getColour()[c], 255.0f);
    }
}

TEST_F(LineShotTest, ConstructedLineHasNoHealthRecord)
{
    LineShot line;
    EXPECT_EQ(line.getHealth(), nullptr);
}

TEST_F(LineShotTest, MissingSettingsThrow)
{
    // init() reads its settings from the property sets, so emptying them is enough to make it
    // fail.
    PropertySetManager::getInstance()->clear();
    LineShot line;
    EXPECT_THROW(line.init(), std::string);
}

// The line stands in "PlayerShot": an enemy over its tip holds it for a frame.
TEST_F(LineShotTest, EnemyOverTheTipHoldsItWithoutCutting)
{
    LineShot* line = makeLine(Vector2(300, 500), Vector2(1, 0));
    addEnemy(Vector2(305, 500), 20.0f);
    CollisionManager::getInstance()->addGroupPair("Enemy", "PlayerShot");

    CollisionManager::getInstance()->update(0.02f);

    // The enemy reaches over the tip, so there is nothing behind the contact to cut off. The line
    // is only held, by the flag that the controller uses up at its next update.
    EXPECT_TRUE(line->getController()->getSkipNextMove());
    EXPECT_EQ(line->getTrail().size(), 2u);
    EXPECT_EQ(countInLayer<LineShot>(1), 1u);
}

struct MoveCase {
    const char* name;
    Vector2 tip;
    bool moves;
};

class LineShotMove : public LineShotWorld, public ::testing::WithParamInterface<MoveCase> {};

// The tip is judged before the move and by its whole-number part: 0.5 becomes 0 and is stopped,
// 1.0 is let through. A tip at 1023.9 still moves and may end up outside, at 1033.9; from there it
// would go no further.
TEST_P(LineShotMove, TipMovesOnlyInsideTheScreen)
{
    const MoveCase& c = GetParam();
    LineShot* line = makeLine(c.tip, Vector2(1, 0));
    line->getController()->update(0.02f);
    const Vector2 expected = c.moves ? c.tip + Vector2(10, 0) : c.tip;
    EXPECT_TRUE(nearPoint(line->getPosition(), expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineShotMove,
    ::testing::Values(MoveCase{"inside", {500, 400}, true},
                      MoveCase{"x_truncates_to_zero", {0.5f, 400}, false},
                      MoveCase{"x_one", {1.0f, 400}, true},
                      MoveCase{"x_just_inside_right_edge", {1023.9f, 400}, true},
                      MoveCase{"x_on_right_edge", {1024.0f, 400}, false},
                      MoveCase{"y_truncates_to_zero", {500, 0.9f}, false},
                      MoveCase{"y_above_screen", {500, -30.0f}, false},
                      MoveCase{"y_on_bottom_edge", {500, 768.0f}, false},
                      // Far beyond every int the truncated tip lies off the screen.
                      MoveCase{"x_far_right", {1e30f, 400}, false},
                      MoveCase{"x_far_left", {-1e30f, 400}, false},
                      MoveCase{"y_far_below", {500, 1e30f}, false}),
    CaseName());

TEST_F(LineShotTest, OneSkipSuppressesExactlyOneMove)
{
    LineShot* line = makeLine(Vector2(500, 400), Vector2(1, 0));
    line->getController()->setSkipNextMove(true);
    // The first update uses the flag up, the second moves by 500 x 0.02 = 10 pixels.
    line->getController()->update(0.02f);
    EXPECT_TRUE(nearPoint(line->getPosition(), Vector2(500, 400)));
    line->getController()->update(0.02f);
    EXPECT_TRUE(nearPoint(line->getPosition(), Vector2(510, 400)));
}

TEST_F(LineShotTest, TwistMakesTheTipACornerAndTurnsTheFlight)
{
    LineShot* line = makeLine(Vector2(500, 400), Vector2(1, 0));
    line->setPosition(Vector2(540, 400));

    // A positive angle turns clockwise on the screen, because y grows downwards: flying right
    // becomes flying down and right. The tip is entered as a corner and once more as the new
    // moving end, which makes three points.
    EXPECT_TRUE(line->twist(0.7853982f));

    ASSERT_EQ(line->getTrail().size(), 3u);
    EXPECT_TRUE(nearPoint(line->getTrail()[2], Vector2(540, 400)));
    EXPECT_TRUE(nearPoint(line->getController()->getVelocity(), Vector2(kDiagonal, kDiagonal), 1e-5f));
}

// Walls ------------------------------------------------------------------------------------

struct BounceCase {
    const char* name;
    Vector2 velocity;
    // Runs along the edge that was hit. Its length and sign make no difference to a mirrored
    // flight, and the table uses both signs.
    Vector2 axis;
    Vector2 expected;
};

class LineShotBounce : public LineShotWorld, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(LineShotBounce, LeavesTheWallMirroredAndMarksTheCorner)
{
    const BounceCase& c = GetParam();
    LineShot* line = makeLine(Vector2(300, 500), c.velocity);
    // The tip has already passed the contact point by two pixels each way, as happens when a move
    // ends inside a wall. The trail's last point is brought along by hand, since logic() does not
    // run here.
    line->setPosition(Vector2(330, 470));
    line->getTrail().back() = line->getPosition();
    const Vector2 point(328, 472);

    line->onCollision(nullptr, point, c.axis, true);

    const Vector2& v = line->getController()->getVelocity();
    EXPECT_TRUE(nearPoint(v, c.expected, 1e-4f)) << c.name;
    // The tip restarts a hundredth of a pixel from the contact point along its new flight, which
    // takes it off the edge it has just hit.
    EXPECT_TRUE(nearPoint(line->getPosition(), point + v * 0.01f, 1e-4f)) << c.name;
    ASSERT_EQ(line->getTrail().size(), 3u);
    // The contact point itself becomes the corner, not the place beyond it that the tip had
    // reached.
    EXPECT_TRUE(nearPoint(line->getTrail()[1], point)) << c.name;
    EXPECT_TRUE(nearPoint(line->getTrail()[2], line->getPosition())) << c.name;
    EXPECT_FALSE(line->getController()->getSkipNextMove()) << c.name;
    EXPECT_EQ(countInLayer<Particle>(0), 100u) << c.name;
    EXPECT_TRUE(line->isAlive()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineShotBounce,
    ::testing::Values(
        // Straight back would retrace the trail: turned to fly down and left.
        BounceCase{"head_on_up_into_horizontal_edge", {0, -1}, {64, 0}, {-kDiagonal, kDiagonal}},
        // Straight back with the mirror's x above zero: turned the other way.
        BounceCase{"head_on_left_into_vertical_edge", {-1, 0}, {0, 64}, {kDiagonal, -kDiagonal}},
        BounceCase{"diagonal_into_vertical_edge", {kDiagonal, -kDiagonal}, {0, 64}, {-kDiagonal, -kDiagonal}},
        BounceCase{"diagonal_into_horizontal_edge", {kDiagonal, -kDiagonal}, {-64, 0}, {kDiagonal, kDiagonal}}),
    CaseName());

// The gaps in seconds between the line's creation and each bounce, and whether it survives them
// all. The window is 64 / 500 = 0.128 s; three small bounces are survived.
struct SmallBounceCase {
    const char* name;
    std::vector<double> gaps;
    bool survives;
    std::size_t sparks;
};

class LineShotSmallBounces : public LineShotWorld, public ::testing::WithParamInterface<SmallBounceCase> {};

// The first gap counts from the creation of the line, so a bounce soon after the shot is a small
// one too. Small bounces add up over the whole life: in the fourth case three are counted, the
// spaced one leaves the count at three, and the last one is the fourth and kills.
TEST_P(LineShotSmallBounces, TooManyQuickBouncesKillTheLine)
{
    const SmallBounceCase& c = GetParam();
    LineShot* line = makeLine(Vector2(300, 500), Vector2(0, -1));
    for (double gap : c.gaps) {
        advance(gap);
        line->onCollision(nullptr, line->getPosition(), Vector2(64, 0), true);
    }
    EXPECT_EQ(line->isAlive(), c.survives) << c.name;
    // A survived bounce throws 100 sparks and the deadly one none: four bounces of which the last
    // kills leave 300.
    EXPECT_EQ(countInLayer<Particle>(0), c.sparks) << c.name;
    if (!c.survives) {
        EXPECT_TRUE(line->getTrail().empty()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineShotSmallBounces,
    ::testing::Values(
        SmallBounceCase{"three_quick_survive", {0.01, 0.01, 0.01}, true, 300},
        SmallBounceCase{"fourth_quick_kills_without_sparks", {0.01, 0.01, 0.01, 0.01}, false, 300},
        SmallBounceCase{"spaced_bounces_never_count", {0.2, 0.2, 0.2, 0.2, 0.2}, true, 500},
        SmallBounceCase{"a_spaced_bounce_does_not_reset_the_count", {0.01, 0.01, 0.01, 0.2, 0.01}, false, 400},
        SmallBounceCase{"gaps_past_the_window_are_not_small", {0.01, 0.01, 0.01, 0.13, 0.13}, true, 500}),
    CaseName());

// "MaxSmallBounces" beyond every int is the nearest end of them: a line that survives any
// number of quick bounces, or one that dies at the first.
TEST_F(LineShotTest, SmallBounceLimitBeyondTheIntegersIsClamped)
{
    const std::pair<const char*, bool> cases[] = {
        {"1e20", true}, {"inf", true}, {"-1e20", false}, {"-inf", false}};
    for (const auto& [limit, survives] : cases) {
        // Has to be set before makeLine(), as the limit is read when the line is initialised.
        PropertySetManager::getInstance()->getPropertySet("lineShot")->setValue("MaxSmallBounces", limit);
        LineShot* line = makeLine(Vector2(300, 500), Vector2(0, -1));
        // Six quick bounces are more than the usual limit of three lets a line survive, so a limit
        // that was ignored would show.
        for (int bounce = 0; bounce < 6; ++bounce) {
            advance(0.01);
            line->onCollision(nullptr, line->getPosition(), Vector2(64, 0), true);
        }
        EXPECT_EQ(line->isAlive(), survives) << limit;
    }
}

TEST_F(LineShotTest, RefusesSettingsThatAreNoNumber)
{
    PropertySet* set = PropertySetManager::getInstance()->getPropertySet("lineShot");
    for (const char* key : {"MaxSmallBounces", "Velocity"}) {
        // A copy, because the value is overwritten in the next statement and has to be put back
        // afterwards. Otherwise the bad first setting would still be there when the second key is
        // tried.
        const std::string kept = set->getValue(key);
        set->setValue(key, "nan");
        LineShot line;
        try {
            line.init();
            ADD_FAILURE() << key << " nan was accepted";
        } catch (const std::string& message) {
            EXPECT_EQ(message, std::string("Value nan for key ") + key + " in PropertySet lineShot is out of range!");
        }
        set->setValue(key, kept);
    }
}

TEST_F(LineShotTest, AbsorbingWallHoldsTheTipAndEndsTwisting)
{
    LineShot* line = makeLine(Vector2(300, 500), Vector2(0, -1));
    // The place of the frame before, still outside the wall. The tip is put back there and not at
    // the contact point (300, 475), so it does not stay on the edge.
    line->setPreviousPosition(Vector2(300, 480));
    line->setPosition(Vector2(300, 470));

    line->onCollision(nullptr, Vector2(300, 475), Vector2(64, 0), false);

    EXPECT_TRUE(nearPoint(line->getPosition(), Vector2(300, 480)));
    EXPECT_TRUE(line->getController()->getSkipNextMove());
    EXPECT_FALSE(line->canBounce());
    // Once an absorbing wall has been touched twist() refuses and changes nothing: no corner is
    // added and the flight keeps its direction.
    EXPECT_FALSE(line->twist(0.7853982f));
    EXPECT_EQ(line->getTrail().size(), 2u);
    EXPECT_TRUE(nearPoint(line->getController()->getVelocity(), Vector2(0, -1)));

    // Later contacts hold it the same way.
    line->getController()->setSkipNextMove(false);
    line->setPosition(Vector2(300, 470));
    line->onCollision(nullptr, Vector2(300, 475), Vector2(64, 0), false);
    EXPECT_TRUE(nearPoint(line->getPosition(), Vector2(300, 480)));
    EXPECT_TRUE(line->getController()->getSkipNextMove());
    EXPECT_TRUE(line->isAlive());
}

// A line flying up under a square wall at columns 2, rows 2 (x 128 to 192, y 128 to 192).
class LineShotWalls : public LineShotWorld {
protected:
    // Code 5 is used for a wall that reflects and code 10 for one that absorbs. The start at y =
    // 260 lies 68 pixels below the wall's lower edge, so at 10 pixels a frame the seventh move, to
    // 190, is the first to enter it.
    LineShot* flyUpInto(int code)
    {
        buildWalls({{{2, 2}, code}});
        return makeLine(Vector2(150, 260), Vector2(0, -1));
    }
};

TEST_F(LineShotWalls, ReflectingWallTurnsTheLineAtItsEdge)
{
    LineShot* line = flyUpInto(5);
    // The bounce falls in the seventh frame; the eighth shows the line flying away, down and left,
    // by another 10 pixels.
    for (int frame = 0; frame < 8; ++frame) {
        worldFrame();
    }
    ASSERT_TRUE(line->isAlive());
    const std::deque<Vector2>& trail = line->getTrail();
    ASSERT_EQ(trail.size(), 3u);
    EXPECT_TRUE(nearPoint(trail[0], Vector2(150, 260)));
    EXPECT_TRUE(nearPoint(trail[1], Vector2(150, 192)));
    EXPECT_GT(line->getY(), 192.0f);
    EXPECT_LT(line->getX(), 150.0f);
    EXPECT_TRUE(nearPoint(line->getController()->getVelocity(), Vector2(-kDiagonal, kDiagonal), 1e-4f));
}

TEST_F(LineShotWalls, AbsorbingWallHoldsAShrinkingLineUntilItIsGone)
{
    LineShot* line = flyUpInto(10);
    for (int frame = 0; frame < 8; ++frame) {
        worldFrame();
        // Holds in every frame, the seventh included, because the collision pass sets the tip back
        // before the check.
        EXPECT_GE(line->getY(), 192.0f);
    }
    ASSERT_TRUE(line->isAlive());
    EXPECT_FALSE(line->canBounce());
    EXPECT_EQ(line->getTrail().size(), 2u);

    line->startShrinking();
    // The start runs up 10 pixels a frame while the tip, held below the wall, gains at most 5.
    for (int frame = 0; frame < 30 && countInLayer<LineShot>(1) > 0; ++frame) {
        worldFrame();
    }
    // The layer is counted rather than the line asked, since worldFrame() removes a dead line and
    // the pointer is of no use after that.
    EXPECT_EQ(countInLayer<LineShot>(1), 0u);
}

// Cuts ---------------------------------------------------------------------------------------

TEST_F(LineShotTest, EnemyOnTheTrailCutsItInTwo)
{
    LineShot* line = makeLine(Vector2(200, 400), Vector2(0, -1));
    setTrail(line, {{200, 400}, {300, 400}, {300, 300}});
    addEnemy(Vector2(250, 405), 10.0f);

    // logic() looks for enemies along the trail by itself; no collision pass is run here. The
    // enemy at (250, 405) with radius 10 touches the first segment, and the nearest point on it,
    // (250, 400), becomes the cut.
    line->logic(0.02f);

    ASSERT_EQ(countInLayer<LineShot>(1), 2u);
    // The new piece was added last, so it stands at the back of the layer. It takes the part from
    // the cut to the old tip and flies on as the tip did, but shrinks and has no owner.
    auto* piece = dynamic_cast<LineShot*>(entityLayer(1).back());
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(piece, line);
    ASSERT_EQ(piece->getTrail().size(), 3u);
    EXPECT_TRUE(nearPoint(piece->getTrail()[0], Vector2(250, 400)));
    EXPECT_TRUE(nearPoint(piece->getTrail()[1], Vector2(300, 400)));
    EXPECT_TRUE(nearPoint(piece->getTrail()[2], Vector2(300, 300)));
    EXPECT_TRUE(nearPoint(piece->getPosition(), Vector2(300, 300)));
    EXPECT_TRUE(nearPoint(piece->getController()->getVelocity(), Vector2(0, -1)));
    EXPECT_FLOAT_EQ(piece->getController()->getSpeed(), kSpeed);
    EXPECT_TRUE(piece->isShrinking());
    EXPECT_EQ(piece->getOwner(), nullptr);

    // The original keeps the older part. Its tip moves back to the cut, and so does its previous
    // position, and it now flies along the segment that was cut: to the right instead of up.
    ASSERT_EQ(line->getTrail().size(), 2u);
    EXPECT_TRUE(nearPoint(line->getTrail()[0], Vector2(200, 400)));
    EXPECT_TRUE(nearPoint(line->getTrail()[1], Vector2(250, 400)));
    EXPECT_TRUE(nearPoint(line->getPosition(), Vector2(250, 400)));
    EXPECT_TRUE(nearPoint(line->getPreviousPosition(), Vector2(250, 400)));
    EXPECT_TRUE(nearPoint(line->getController()->getVelocity(), Vector2(1, 0)));

    // Held for one frame, then off along the cut segment.
    line->getController()->update(0.02f);
    EXPECT_TRUE(nearPoint(line->getPosition(), Vector2(250, 400)));
    line->getController()->update(0.02f);
    EXPECT_TRUE(nearPoint(line->getPosition(), Vector2(260, 400)));
}

TEST_F(LineShotTest, CutKeepsTheOwner)
{
    DoubleLineShooter shooter;
    LineShot* line = makeLine(Vector2(200, 400), Vector2(0, -1));
    line->setOwner(&shooter);
    setTrail(line, {{200, 400}, {300, 400}, {300, 300}});
    addEnemy(Vector2(250, 405), 10.0f);

    line->logic(0.02f);

    EXPECT_EQ(line->getOwner(), &shooter);
    EXPECT_EQ(countInLayer<LineShot>(1), 2u);
    // The shooter is local to this test while the line stays in the world, so the link has to be
    // released before the shooter is destroyed.
    line->clearOwner();
}

// A trail that still holds its doubled start point (the tip has not moved since it was made or
// twisted) is cut along its first real segment.
TEST_F(LineShotTest, CutPassesOverASegmentOfNoLength)
{
    LineShot* line = makeLine(Vector2(200, 400), Vector2(1, 0));
    setTrail(line, {{200, 400}, {200, 400}, {300, 400}});
    addEnemy(Vector2(250, 405), 10.0f);

    // The direction after a cut is the unit vector along the cut segment. For the doubled point
    // that would mean normalising a vector of length zero, which Vector2 answers with an
    // exception.
    ASSERT_NO_THROW(line->logic(0.02f));

    ASSERT_EQ(countInLayer<LineShot>(1), 2u);
    // The doubled start remains in the older part, followed by the cut point.
    ASSERT_EQ(line->getTrail().size(), 3u);
    EXPECT_TRUE(nearPoint(line->getTrail()[2], Vector2(250, 400)));
    EXPECT_TRUE(nearPoint(line->getController()->getVelocity(), Vector2(1, 0)));
    auto* piece = dynamic_cast<LineShot*>(entityLayer(1).back());
    ASSERT_NE(piece, nullptr);
    ASSERT_EQ(piece->getTrail().size(), 2u);
    EXPECT_TRUE(nearPoint(piece->getTrail()[0], Vector2(250, 400)));
    EXPECT_TRUE(nearPoint(piece->getTrail()[1], Vector2(300, 400)));
}

struct NoCutCase {
    const char* name;
    Vector2 point;
    // For a contact with an enemy this is a trail point that tells which segment was hit, not the
    // direction of an edge as it is for walls.
    Vector2 axis;
};

class LineShotNoCut : public LineShotWorld, public ::testing::WithParamInterface<NoCutCase> {};

TEST_P(LineShotNoCut, HoldsTheTipButKeepsTheTrail)
{
    const NoCutCase& c = GetParam();
    LineShot* line = makeLine(Vector2(200, 400), Vector2(0, -1));
    setTrail(line, {{200, 400}, {300, 400}, {300, 300}});
    // Placed far from the trail, as the contact is handed over by hand. Only its radius of 10
    // counts: a contact point must lie further than that from the tip to cut, so exactly 10 is not
    // enough.
    TestEnemy* enemy = addEnemy(Vector2(0, 0), 10.0f);

    line->onCollision(enemy, c.point, c.axis, false);

    EXPECT_EQ(countInLayer<LineShot>(1), 1u) << c.name;
    EXPECT_EQ(line->getTrail().size(), 3u) << c.name;
    // The hold does not depend on the cut: the tip is stopped in all of these cases.
    EXPECT_TRUE(line->getController()->getSkipNextMove()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineShotNoCut,
    ::testing::Values(NoCutCase{"point_within_the_radius_of_the_tip", {300, 305}, {300, 400}},
                      NoCutCase{"point_exactly_the_radius_from_the_tip", {300, 310}, {300, 400}},
                      NoCutCase{"axis_is_no_trail_point", {250, 400}, {210, 400}},
                      NoCutCase{"axis_is_the_tip", {250, 400}, {300, 300}}),
    CaseName());

// Shrinking ----------------------------------------------------------------------------------

struct ShrinkCase {
    const char* name;
    std::vector<Vector2> trail;
    std::vector<Vector2> expected;
};

class LineShotShrink : public LineShotWorld, public ::testing::WithParamInterface<ShrinkCase> {};

// The tip is held (logic alone does not move it); one frame eats 500 x 0.025 = 12.5 pixels.
TEST_P(LineShotShrink, FirstPointRunsAfterTheTip)
{
    const ShrinkCase& c = GetParam();
    LineShot* line = makeLine(c.trail.front(), Vector2(1, 0));
    line->getTrail().assign(c.trail.begin(), c.trail.end());
    // logic() sets the last trail point to the tip's position, so without this line the trail
    // would end at its own start.
    line->setPosition(c.trail.back());
    line->startShrinking();

    line->logic(0.025f);

    // A first segment shorter than the step is dropped whole and the rest of the step is lost:
    // after 5 of the 12.5 pixels the start waits at the corner. A segment of exactly 12.5 is
    // walked instead, which leaves the corner in the trail twice for this frame.
    ASSERT_EQ(line->getTrail().size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_TRUE(nearPoint(line->getTrail()[i], c.expected[i])) << c.name << " point " << i;
    }
    // An empty trail and a dead line go together; the last segment being eaten brings about both.
    EXPECT_EQ(line->isAlive(), !c.expected.empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineShotShrink,
    ::testing::Values(
        ShrinkCase{"moves_along_the_first_segment", {{100, 400}, {200, 400}}, {{112.5f, 400}, {200, 400}}},
        ShrinkCase{"short_segment_dropped_without_carrying_the_rest",
                   {{100, 400}, {105, 400}, {105, 300}},
                   {{105, 400}, {105, 300}}},
        ShrinkCase{"segment_of_exactly_one_step_is_walked",
                   {{100, 400}, {112.5f, 400}, {112.5f, 300}},
                   {{112.5f, 400}, {112.5f, 400}, {112.5f, 300}}},
        ShrinkCase{"last_segment_eaten_kills", {{100, 400}, {105, 400}}, {}}),
    CaseName());

TEST_F(LineShotTest, LineThatIsNotShrinkingKeepsItsStart)
{
    LineShot* line = makeLine(Vector2(100, 400), Vector2(1, 0));
    // Moves only the tip. The trail learns of it in logic(), which rewrites the last point and
    // leaves the start alone.
    line->setPosition(Vector2(200, 400));
    line->logic(0.02f);
    ASSERT_EQ(line->getTrail().size(), 2u);
    EXPECT_TRUE(nearPoint(line->getTrail()[0], Vector2(100, 400)));
    EXPECT_TRUE(nearPoint(line->getTrail()[1], Vector2(200, 400)));
}

TEST_F(LineShotTest, DeadLineDetachesAndDoesNothingMore)
{
    DoubleLineShooter shooter;
    LineShot* line = makeLine(Vector2(100, 400), Vector2(1, 0));
    line->setOwner(&shooter);

    line->die();

    EXPECT_FALSE(line->isAlive());
    EXPECT_TRUE(line->getTrail().empty());
    EXPECT_EQ(line->getOwner(), nullptr);
    // A dead line may still be updated and drawn before it is removed, so both calls have to cope
    // with an empty trail and must not start a new one.
    line->logic(0.02f);
    line->renderOverlay();
    EXPECT_TRUE(line->getTrail().empty());
}

TEST_F(LineShotTest, TrailScrollsWithTheMap)
{
    Level::m_scrollSpeed = 50.0f;
    LineShot* line = makeLine(Vector2(100, 400), Vector2(1, 0));
    setTrail(line, {{100, 400}, {150, 400}, {200, 350}});
    // 50 x 0.02 = 1 pixel down for each point, the tip included; the shape of the trail stays the
    // same.
    line->logic(0.02f);
    const std::deque<Vector2>& trail = line->getTrail();
    ASSERT_EQ(trail.size(), 3u);
    EXPECT_TRUE(nearPoint(trail[0], Vector2(100, 401)));
    EXPECT_TRUE(nearPoint(trail[1], Vector2(150, 401)));
    EXPECT_TRUE(nearPoint(trail[2], Vector2(200, 351)));
}

// Colour -------------------------------------------------------------------------------------

TEST_F(LineShotTest, DetachedLineFadesTowardItsTargetAndNeverPassesIt)
{
    LineShot* line = makeLine(Vector2(100, 400), Vector2(1, 0));
    // 0.1 s takes away a fifth of the distance to the target: red goes from 255 to 244, green to
    // 240 and blue to 248. A new line has no owner and therefore fades at once.
    line->logic(0.1f);
    EXPECT_NEAR(line->getColour()[0], 255.0f - 55.0f * 0.2f, 1e-3f);
    EXPECT_NEAR(line->getColour()[1], 255.0f - 75.0f * 0.2f, 1e-3f);
    EXPECT_NEAR(line->getColour()[2], 255.0f - 35.0f * 0.2f, 1e-3f);
    const float target[3] = {200.0f, 180.0f, 220.0f};
    for (int frame = 0; frame < 500; ++frame) {
        // Larger steps than before, to show that the colour closes in on the target from above and
        // does not jump past it.
        line->logic(0.4f);
    }
    for (int c = 0; c < 3; ++c) {
        EXPECT_GE(line->getColour()[c], target[c]);
        EXPECT_LT(line->getColour()[c], target[c] + 0.5f);
    }
}

TEST_F(LineShotTest, AttachedLineKeepsItsColour)
{
    DoubleLineShooter shooter;
    LineShot* line = makeLine(Vector2(100, 400), Vector2(1, 0));
    line->setOwner(&shooter);
    for (int frame = 0; frame < 10; ++frame) {
        // The same frame time as in the fading test, ten times over; only the owner makes the
        // difference.
        line->logic(0.1f);
    }
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(line->getColour()[c], 255.0f);
    }
    line->clearOwner();
}

}
