// The shots closed shapes become: edge lines and the triangle, in a world without scroll.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Renderer.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/Controller.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/MoveAndSpinController.h"
#include "game/controllers/MoveUpController.h"
#include "game/entities/GeometricLine.h"
#include "game/entities/Health.h"
#include "game/entities/Triangle.h"
#include "platform/GraphicsDevice.h"
#include "support/EntityLayers.h"
#include "support/HeadlessWorld.h"

namespace {

// Room for small numbers such as unit velocities. From 256 upwards neighbouring floats lie 3e-5 or
// more apart, so for most screen coordinates used here this tolerance asks for the exact value.
constexpr float kTolerance = 1e-5f;

// An enemy-group circle that counts the contacts it is told of.
class Probe : public Entity {
public:
    Probe(const Vector2& centre, float radius)
    {
        setPosition(centre);
        setCollisionRadius(radius);
    }
    // A contact that brings no entity is not counted, so m_contacts tells only of meetings with
    // other entities.
    void onCollision(Entity* other, const Vector2&, const Vector2&, bool) override
    {
        if (other != nullptr) {
            ++m_contacts;
        }
    }
    int m_contacts = 0;
};

class GeometricShots : public HeadlessWorld {
protected:
    // Both ends have to be added before launch(), which derives the midpoint, the radius and the
    // flight from them. The line is not deleted here: launching puts it into entity layer 0, and a
    // test that is done with it calls setAlive(false).
    static GeometricLine* launch(const Vector2& end0, const Vector2& end1, int mode, bool keepAngle)
    {
        auto* line = new GeometricLine;
        line->addEndPoint(end0);
        line->addEndPoint(end1);
        line->launch(mode, keepAngle);
        return line;
    }

    // Changes the shared "Triangle" set in place. It has to run before makeTriangle(), because
    // init() takes its speed, acceleration and damage from there.
    static void useTriangleSet(const char* velocity, const char* acceleration)
    {
        PropertySet* set = PropertySetManager::getInstance()->getPropertySet("Triangle");
        set->setValue("Velocity", velocity);
        set->setValue("Acceleration", acceleration);
        set->setValue("DamageInflict", "75");
    }

    // The position is the top left corner of a size x size square, not its centre. init() comes
    // last, when size, rotation and position are known, and puts the triangle into layer 0.
    static Triangle* makeTriangle(float size, float rotation, const Vector2& position)
    {
        auto* triangle = new Triangle;
        triangle->setSize(size);
        triangle->setRotation(rotation);
        triangle->setPosition(position);
        triangle->init();
        return triangle;
    }
};

// Compares each coordinate by itself; the text in what tells apart the several checks made within
// one case.
void expectNear(const Vector2& actual, const Vector2& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

TEST_F(GeometricShots, EdgesFlyByTheShapeTheyCloseAndItsWinding)
{
    // The directions follow from the unit vector from end 1 to end 0. Modes 0 and 2 turn it by a
    // quarter, clockwise on the screen when keepAngle is true and the other way when it is false.
    // For (0,0) (10,0) that vector is (-1,0), which turns to (0,-1), up, or to (0,1), down. Mode 1
    // and the unknown mode use it unturned, whatever keepAngle says.
    struct Case {
        const char* name;
        Vector2 end0;
        Vector2 end1;
        int mode;
        bool keepAngle;
        Vector2 direction;
        bool dots;
    };
    // The square (0,0) (10,0) (10,10) (0,10) runs clockwise on the screen; its reverse does not.
    const Case cases[] = {
        {"square, first edge", {0, 0}, {10, 0}, 0, true, {0, -1}, true},
        {"square, second edge", {10, 0}, {10, 10}, 0, true, {1, 0}, true},
        {"reversed square, first edge", {0, 0}, {0, 10}, 0, false, {-1, 0}, true},
        {"pentagon edge slides from end 1 to end 0", {0, 0}, {10, 0}, 1, true, {-1, 0}, true},
        {"pentagon edge, either winding", {0, 0}, {10, 0}, 1, false, {-1, 0}, true},
        {"hexagon edge flies out", {0, 0}, {10, 0}, 2, true, {0, -1}, false},
        {"hexagon edge, other winding", {0, 0}, {10, 0}, 2, false, {0, 1}, false},
        {"unknown mode flies along itself", {0, 0}, {10, 0}, 7, true, {-1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeometricLine* line = launch(c.end0, c.end1, c.mode, c.keepAngle);
        const Vector2 midpoint = (c.end0 + c.end1) * 0.5f;
        expectNear(line->getPosition(), midpoint, "the position is the midpoint");
        expectNear(line->getCenter(), midpoint, "without a renderable the centre is the position");
        // Half the length of the segment; the edges in the table are all 10 long.
        EXPECT_FLOAT_EQ(line->getCollisionRadius(), 5.0f);
        expectNear(line->getController()->getVelocity(), c.direction, "a unit velocity");
        // The dots are offsets from the centre, not screen points. For (0,0) (10,0) the midpoint
        // is (5,0), so end 0 becomes (-5,0) and end 1 becomes (5,0).
        const Vector2 half = (c.end0 - c.end1) * 0.5f;
        if (c.dots) {
            ASSERT_EQ(line->getDots().size(), 2u);
            expectNear(line->getDots()[0], half, "end 0 from the centre");
            expectNear(line->getDots()[1], half * -1.0f, "end 1 from the centre");
        } else {
            EXPECT_TRUE(line->getDots().empty());
        }
    }
}

TEST_F(GeometricShots, ALaunchedLineIsAnUnharmedPlayerShotOfLayerZero)
{
    GeometricLine* line = launch({100, 100}, {140, 100}, 0, true);
    EXPECT_EQ(countInLayer<GeometricLine>(0), 1u);
    EXPECT_NE(dynamic_cast<MoveAndSpinController*>(line->getController()), nullptr);
    ASSERT_NE(line->getHealth(), nullptr);
    // A health of -1 is no protection in itself: Health::takeDamage() sets the owner dead at zero
    // or below, even for a hit of 0. The line survives the contact below because the contact deals
    // it no damage.
    EXPECT_EQ(line->getHealth()->getHealth(), -1.0f);
    EXPECT_EQ(line->getHealth()->getDamage(), 0.0f);
    EXPECT_EQ(line->getHealth()->getOwner(), line);

    // It touches enemies as its segment and goes on unchanged.
    auto* onSegment = new Probe({135, 104}, 6.0f);
    auto* beside = new Probe({160, 100}, 6.0f);
    for (Probe* probe : {onSegment, beside}) {
        EntityManager::getInstance()->add(probe, 1);
        CollisionManager::getInstance()->add(probe, "Enemy");
    }
    CollisionManager::getInstance()->addGroupPair("Enemy", "PlayerShot");
    CollisionManager::getInstance()->update(0.02f);
    // The probe at (135,104) lies 4 pixels from the segment, within its radius of 6. The one at
    // (160,100) is 20 pixels past the end at x = 140 and stays untouched.
    EXPECT_EQ(onSegment->m_contacts, 1);
    EXPECT_EQ(beside->m_contacts, 0);
    EXPECT_TRUE(line->isAlive());
}

TEST_F(GeometricShots, AThirdEndPointIsIgnored)
{
    auto* line = new GeometricLine;
    line->addEndPoint({0, 0});
    line->addEndPoint({10, 0});
    line->addEndPoint({500, 500});
    line->launch(0, true);
    // Half of the first two points' distance; had the third point replaced one of them, the radius
    // would be in the hundreds.
    EXPECT_FLOAT_EQ(line->getCollisionRadius(), 5.0f);
    ASSERT_EQ(line->getEnds().size(), 2u);
}

TEST_F(GeometricShots, EqualEndPointsCannotBeLaunched)
{
    // The failing launch leaves the line out of the entity layer, so the test itself has to own
    // it.
    auto line = std::make_unique<GeometricLine>();
    line->addEndPoint({5, 5});
    line->addEndPoint({5, 5});
    try {
        line->launch(0, true);
        FAIL() << "no failure";
    } catch (const char* message) {
        EXPECT_STREQ(message, "Vector2::normalize>> division by zero!");
    }
    EXPECT_EQ(countInLayer<GeometricLine>(0), 0u);
}

TEST_F(GeometricShots, AHexagonLineSpinsATenthOfARadianEveryFrameAtAnyFrameRate)
{
    // The two frame times differ by a factor of twenty, yet the same turn is expected for both, so
    // the spin must not be scaled by dt.
    for (float dt : {0.001f, 0.02f}) {
        SCOPED_TRACE(dt);
        GeometricLine* line = launch({300, 300}, {320, 300}, 2, true);
        // Without acceleration the line keeps its launch speed of 1 pixel a second, and its
        // movement hardly matters beside the spin.
        line->getController()->setAcceleration(0.0f);
        float previous = 0.0f;
        for (int i = 1; i <= 3; ++i) {
            step(dt);
            const std::deque<Vector2>& ends = line->getEnds();
            const Vector2 segment = ends[1] - ends[0];
            EXPECT_NEAR(segment.length(), 20.0f, 1e-4f);
            expectNear((ends[0] + ends[1]) * 0.5f, line->getPosition(), "the ends lie round the midpoint");
            // Clockwise on the screen: the angle grows with y downwards.
            const float angle = std::atan2(segment.y, segment.x);
            // The first frame also swaps the ends, which turns the segment by half a circle: 0
            // becomes 0.1 - 3.1416 = -3.0416. The next two angles, -2.9416 and -2.8416, stay clear
            // of the jump that atan2 makes at pi.
            EXPECT_NEAR(angle - previous, i == 1 ? 0.1f - 3.1415927f : 0.1f, 1e-5f);
            previous = angle;
        }
        EXPECT_FLOAT_EQ(line->getCollisionRadius(), 10.0f);
        EXPECT_TRUE(line->getDots().empty()) << "it collides as a circle";
        // Ends this line before the next frame time launches its own; the step of 0 s lets no time
        // pass.
        line->setAlive(false);
        step(0.0f);
    }
}

TEST_F(GeometricShots, ASquareEdgeKeepsItsSegmentAndItsDots)
{
    GeometricLine* line = launch({0, 300}, {40, 300}, 0, true);
    line->getController()->setAcceleration(0.0f);
    // At 1 pixel a second, half a second moves the edge up from 300 to 299.5.
    step(0.5f);
    const std::deque<Vector2>& ends = line->getEnds();
    // The ends trade places; the segment is the same, moved up by half a pixel.
    expectNear(ends[0], {40, 299.5f}, "end 0");
    expectNear(ends[1], {0, 299.5f}, "end 1");
    // Still end 0 as it was at launch, (0,300) - (20,300). The dots do not follow the swap of the
    // ends, and need not, since both orders describe the same segment.
    expectNear(line->getDots()[0], {-20, 0}, "the outline is set once");
}

TEST_F(GeometricShots, ALineSpeedsUpAlongItsDirection)
{
    struct Case {
        float acceleration;
        float distance;    // covered upwards in one second of 50 frames
    };
    // Without acceleration it creeps at 1 pixel a second; with it each frame gains speed before it moves.
    const Case cases[] = {{0.0f, 1.0f}, {100.0f, 1.0f + 100.0f * 0.02f * (50 * 51 / 2) * 0.02f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acceleration);
        GeometricLine* line = launch({500, 400}, {540, 400}, 0, true);
        line->getController()->setAcceleration(c.acceleration);
        for (int i = 0; i < 50; ++i) {
            step(0.02f);
        }
        // With an acceleration of 100 each frame adds 2, so frame i moves at 1 + 2i and 50 frames
        // cover 0.02 x (50 + 2 x 1275) = 52 pixels. Moving before gaining speed would cover only
        // 50, which the tolerance tells apart.
        EXPECT_NEAR(line->getY(), 400.0f - c.distance, 1e-2f);
        EXPECT_NEAR(line->getX(), 520.0f, kTolerance);
        line->setAlive(false);
        step(0.0f);
    }
}

TEST_F(GeometricShots, ALineEndsWhenItsMidpointLeavesTheScreen)
{
    struct Case {
        Vector2 midpoint;
        bool alive;
    };
    // The borders themselves still count as inside. Only the midpoint decides: in the first case
    // one end lies at x = -10 and the line lives on.
    const Case cases[] = {
        {{0.0f, 300.0f}, true},     {{-0.5f, 300.0f}, false}, {{1024.0f, 300.0f}, true},
        {{1024.5f, 300.0f}, false}, {{500.0f, 0.0f}, true},    {{500.0f, -0.5f}, false},
        {{500.0f, 768.0f}, true},   {{500.0f, 768.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.midpoint.x) + ", " + std::to_string(c.midpoint.y));
        GeometricLine* line = launch(c.midpoint + Vector2(-10, 0), c.midpoint + Vector2(10, 0), 1, true);
        // Standing still: the mover has no direction to speed up along and must not fail.
        line->getController()->setVelocity(Vector2(0.0f, 0.0f));
        line->getController()->setAcceleration(50.0f);
        line->update(0.02f);
        EXPECT_EQ(line->isAlive(), c.alive);
        line->setAlive(false);
        step(0.0f);
    }
}

TEST_F(GeometricShots, ATriangleIsDrawnLegByLegAndReachesAsFarAsItsLongSide)
{
    useTriangleSet("100", "50");
    Triangle* triangle = makeTriangle(40.0f, 0.0f, {200, 300});
    // The long side of a right triangle with legs of 40: 40 x 1.4142136.
    EXPECT_FLOAT_EQ(triangle->getCollisionRadius(), 56.568542f);
    EXPECT_EQ(triangle->getWidth(), 40u);
    EXPECT_EQ(triangle->getHeight(), 40u);
    EXPECT_EQ(countInLayer<Triangle>(0), 1u);
    EXPECT_NE(dynamic_cast<MoveUpController*>(triangle->getController()), nullptr);
    ASSERT_NE(triangle->getHealth(), nullptr);
    EXPECT_EQ(triangle->getHealth()->getHealth(), -1.0f);
    // The "DamageInflict" value that useTriangleSet() wrote.
    EXPECT_EQ(triangle->getHealth()->getDamage(), 75.0f);
    EXPECT_EQ(triangle->getHealth()->getOwner(), triangle);

    auto* enemy = new Probe({210, 310}, 5.0f);
    EntityManager::getInstance()->add(enemy, 1);
    CollisionManager::getInstance()->add(enemy, "Enemy");
    CollisionManager::getInstance()->addGroupPair("Enemy", "PlayerShot");
    CollisionManager::getInstance()->update(0.02f);
    EXPECT_EQ(enemy->m_contacts, 1);
    EXPECT_TRUE(triangle->isAlive()) << "it passes through";
}

TEST_F(GeometricShots, ATriangleShootsUpFasterAndFaster)
{
    useTriangleSet("100", "50");
    Triangle* triangle = makeTriangle(40.0f, 0.0f, {200, 600});
    step(0.02f);
    // The speed grows before the move: 100 + 50 x 0.02 = 101, so the first frame covers 2.02
    // pixels and not 2.
    EXPECT_FLOAT_EQ(triangle->getController()->getVelocity().y, -(100.0f + 50.0f * 0.02f));
    EXPECT_FLOAT_EQ(triangle->getY(), 600.0f - 101.0f * 0.02f);
    for (int i = 1; i < 50; ++i) {
        step(0.02f);
    }
    // One second at 50 adds 50 to the starting 100. The additions of 50 frames round a little,
    // hence the wider tolerance.
    EXPECT_NEAR(triangle->getController()->getVelocity().y, -150.0f, 1e-3f);
    EXPECT_FLOAT_EQ(triangle->getController()->getVelocity().x, 0.0f);
}

TEST_F(GeometricShots, ATriangleEndsWhollyAboveTheTop)
{
    // No speed and no acceleration, so update() judges the triangle exactly where it was placed.
    useTriangleSet("0", "0");
    // With a size of 40, y = -40 puts the lower edge exactly on the top of the screen, which still
    // counts as alive; half a pixel higher it is gone.
    for (float y : {-40.0f, -40.5f}) {
        SCOPED_TRACE(y);
        Triangle* triangle = makeTriangle(40.0f, 0.0f, {200, y});
        triangle->update(0.02f);
        EXPECT_EQ(triangle->isAlive(), y == -40.0f);
        triangle->setAlive(false);
        step(0.0f);
    }
}

TEST_F(GeometricShots, AMissingTriangleSettingFailsItsInit)
{
    PropertySetManager::getInstance()->getPropertySet("Triangle")->setValue("Velocity", "1");
    // Built while the set still exists, so that the failure can be put down to init() alone.
    auto triangle = std::make_unique<Triangle>();
    PropertySetManager::getInstance()->clear();
    try {
        triangle->init();
        FAIL() << "no failure";
    } catch (const std::string& message) {
        EXPECT_EQ(message, "Propertyset Triangle does not exist!");
    }
}

// The picture lies over the collision outline the weapon gives the triangle: its right angle at
// the corner, one leg along the leg it found, the other turned a quarter clockwise on the screen.
TEST_F(GeometricShots, TheTrianglePictureCoversItsOutline)
{
    useTriangleSet("0", "0");
    const float size = 120.0f;
    const Vector2 corner(400, 400);
    // Unit vectors: the four axes, where a wrong quarter turn shows, and one diagonal, where the
    // angle is no multiple of a quarter.
    const std::vector<Vector2> legs = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0.70710677f, 0.70710677f}};
    for (const Vector2& direction : legs) {
        SCOPED_TRACE(std::to_string(direction.x) + ", " + std::to_string(direction.y));
        // For the leg (120,0) the other leg is (0,120). 0.7 of the leg turned by 45 degrees gives
        // about (59.4,59.4), close to the middle (60,60) of the square over both legs, and taking
        // off half the size turns that centre into a top left corner.
        const Vector2 leg = direction * size;
        Vector2 other = leg;
        other.rotate(1.5707964f);
        // Placed and turned as the weapon does.
        Vector2 toCentre = leg * 0.7f;
        toCentre.rotate(0.7853982f);
        Triangle* triangle = makeTriangle(size, -std::atan2(leg.y, leg.x),
                                          corner + toCentre - Vector2(size * 0.5f, size * 0.5f));
        Renderer* renderer = Renderer::getInstance();
        renderer->beginScene();
        renderer->clear(0, 0, 0);
        triangle->render();
        platform::Pixels screen;
        // The pixels are read before endScene(), while the scene just drawn is still open.
        ASSERT_TRUE(renderer->getDevice()->readPixels(screen));
        renderer->endScene();

        // The long side holds the points whose shares of the two legs add up to 1. Shares of 0.25
        // each lie inside; 0.75 each lie beyond it but still within the picture's square, so that
        // half must have left the black background as it was.
        const Vector2 inside = corner + leg * 0.25f + other * 0.25f;
        const Vector2 across = corner + leg * 0.75f + other * 0.75f;
        const std::uint32_t shown = screen.argbAt(static_cast<int>(inside.x), static_cast<int>(inside.y));
        EXPECT_GT((shown >> 16 & 0xFF) + (shown >> 8 & 0xFF), 200u) << "inside the outline";
        EXPECT_EQ(screen.argbAt(static_cast<int>(across.x), static_cast<int>(across.y)), 0xFF000000u)
            << "beyond the long side";
        triangle->setAlive(false);
        step(0.0f);
    }
}

}
