/*
 * Checks a shot from construction to a real collision: the health record it starts with, what init
 * does, where it dies off screen, and how contacts travel to its controller. A recording
 * controller takes the place of a real one and keeps what it is handed, so the tests can read it
 * back after the call. Most tests call the shot directly; the last one lets the collision manager
 * find the touch, which needs the shot in the world, both groups filled and the pair of groups
 * registered before the update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/Controller.h"
#include "engine/world/EntityManager.h"
#include "game/entities/Health.h"
#include "game/entities/Shot.h"
#include "support/CaseName.h"
#include "support/Box.h"
#include "support/EntityLayers.h"
#include "support/HeadlessWorld.h"

namespace {

// One contact as the controller was told of it.
struct Contact {
    // Null for a contact with a wall; otherwise the entity touched, which the record does not own.
    Entity* other;
    // Point and axis are copies, because the callback gets references that may be to temporaries,
    // gone by the time a test looks at them.
    Vector2 point;
    Vector2 axis;
    bool bounce;
};

// Records the contacts it is handed and counts its inits.
class RecordingController : public Controller {
public:
    void update(float) override {}
    void init() override { ++inits; }
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override
    {
        contacts.push_back(Contact{other, point, axis, bounce});
    }
    int inits = 0;
    std::vector<Contact> contacts;
};

using ShotTest = HeadlessWorld;

TEST_F(ShotTest, ConstructedShotOwnsAnEmptyHealthRecord)
{
    Shot shot;
    // ASSERT rather than EXPECT, since the lines below go through this pointer.
    ASSERT_NE(shot.getHealth(), nullptr);
    EXPECT_EQ(shot.getHealth()->getOwner(), &shot);
    EXPECT_FLOAT_EQ(shot.getHealth()->getHealth(), 0.0f);
    EXPECT_FLOAT_EQ(shot.getHealth()->getDamage(), 0.0f);
}

TEST_F(ShotTest, InitRunsOnlyTheControllersInit)
{
    Shot shot;
    auto* controller = new RecordingController();
    shot.setController(controller);
    shot.init();
    EXPECT_EQ(controller->inits, 1);
}

// A width of 0 means the shot gets no picture at all, and so has no size.
struct OffScreenCase {
    const char* name;
    int width;
    int height;
    Vector2 position;
    bool alive;
};

class ShotOffScreen : public HeadlessWorld, public ::testing::WithParamInterface<OffScreenCase> {};

TEST_P(ShotOffScreen, DiesOnlyWhenWhollyBeyondAnEdge)
{
    const OffScreenCase& c = GetParam();
    Shot shot;
    if (c.width > 0) {
        shot.setRenderable(new Box(c.width, c.height));
    }
    shot.setPosition(c.position);
    // One logic step has to settle it: there is no second call in which the shot could die late.
    shot.logic(0.02f);
    EXPECT_EQ(shot.isAlive(), c.alive) << c.name;
}

// The position is the top left corner, so the size counts at the left and top edges only. A 20
// wide shot at x = -20 has its right edge at 0 and lives; at -20.5 that edge is at -0.5 and it
// dies. On the far sides the corner itself is compared with 1024 and 768, and standing exactly on
// the border still counts as on screen.
INSTANTIATE_TEST_SUITE_P(
    Table, ShotOffScreen,
    ::testing::Values(
        OffScreenCase{"inside", 20, 20, {500, 400}, true},
        OffScreenCase{"right_edge_touches_left_border", 20, 20, {-20.0f, 400}, true},
        OffScreenCase{"just_past_left_border", 20, 20, {-20.5f, 400}, false},
        OffScreenCase{"bottom_edge_touches_top_border", 20, 20, {500, -20.0f}, true},
        OffScreenCase{"just_above_top_border", 20, 20, {500, -20.5f}, false},
        OffScreenCase{"left_edge_on_right_border", 20, 20, {1024.0f, 400}, true},
        OffScreenCase{"just_past_right_border", 20, 20, {1024.5f, 400}, false},
        OffScreenCase{"top_edge_on_bottom_border", 20, 20, {500, 768.0f}, true},
        OffScreenCase{"just_below_bottom_border", 20, 20, {500, 768.5f}, false},
        OffScreenCase{"no_size_at_origin", 0, 0, {0, 0}, true},
        OffScreenCase{"no_size_left_of_origin", 0, 0, {-0.5f, 10}, false},
        OffScreenCase{"no_size_above_origin", 0, 0, {10, -0.5f}, false}),
    CaseName());

TEST_F(ShotTest, WallContactsReachTheControllerUnchanged)
{
    Shot shot;
    auto* controller = new RecordingController();
    shot.setController(controller);
    shot.onCollision(nullptr, Vector2(3, 4), Vector2(0, 64), false);
    ASSERT_EQ(controller->contacts.size(), 1u);
    EXPECT_EQ(controller->contacts[0].other, nullptr);
    EXPECT_FLOAT_EQ(controller->contacts[0].point.x, 3.0f);
    EXPECT_FLOAT_EQ(controller->contacts[0].point.y, 4.0f);
    EXPECT_FLOAT_EQ(controller->contacts[0].axis.y, 64.0f);
    EXPECT_FALSE(controller->contacts[0].bounce);
    // The contact alone does not kill the shot; that is left to the controller, and this one does
    // nothing about it.
    EXPECT_TRUE(shot.isAlive());
}

// A shot added to the world stands in layer 0 and in "EnemyShot", where the player's group
// meets it, and the shot's controller hears of the touch.
TEST_F(ShotTest, AddedShotMeetsThePlayerGroup)
{
    auto* shot = new Shot();
    auto* controller = new RecordingController();
    shot->setController(controller);
    shot->setCollisionRadius(5.0f);
    shot->setPosition(Vector2(100, 100));
    shot->addToWorld();
    auto* target = new Entity();
    target->setCollisionRadius(5.0f);
    // The two stand 4 apart while their radii add up to 10, so they overlap.
    target->setPosition(Vector2(104, 100));
    EntityManager::getInstance()->add(target, 2);
    CollisionManager* collisions = CollisionManager::getInstance();
    // The target is put in its group by hand; the shot joined "EnemyShot" in addToWorld.
    collisions->add(target, "Player");
    collisions->addGroupPair("Player", "EnemyShot");

    collisions->update(0.02f);

    EXPECT_EQ(countInLayer<Shot>(0), 1u);
    ASSERT_EQ(controller->contacts.size(), 1u);
    EXPECT_EQ(controller->contacts[0].other, target);
    EXPECT_TRUE(shot->isAlive());
}

}
