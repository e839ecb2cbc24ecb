/*
 * Plays the cabriolet through its cycle of states in a headless world and checks its tree, timing,
 * contacts, nut and death. Time moves through frame(), by default 0.1 s on the wall clock against
 * 0.02 s of update time, so the tests can tell which of the two clocks a state runs on. The
 * current state is read from the type of the entity's controller. Contacts are either made with
 * touch() or counted in a real pass of the collision manager. Parameterised fixtures cover hits
 * during the attack and the aim of a nut created without a cabriolet.
 */
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "engine/world/CollisionManager.h"
#include "game/controllers/CabrioletAppearingController.h"
#include "game/controllers/CabrioletAttackController.h"
#include "game/controllers/CabrioletController.h"
#include "game/controllers/CabrioletCreateTreeController.h"
#include "game/controllers/CabrioletHitController.h"
#include "game/controllers/CabrioletTreeController.h"
#include "game/controllers/CabrioletVanishController.h"
#include "game/entities/Health.h"
#include "game/level/Level.h"
#include "support/CaseName.h"
#include "tests/game/controllers/CabrioletWorld.h"
#include "tests/game/entities/Toucher.h"

namespace {

// Counts the contacts the collision manager reports to it; it has no health record, so the
// cabriolet shows a hit flash but its controller is not told and takes no damage.
class Counter : public Entity {
public:
    Counter() { setCollisionRadius(5.0f); }
    void onCollision(Entity*, const Vector2&, const Vector2&, bool) override { ++m_contacts; }
    int m_contacts = 0;
};

// Turns the type of the current controller into a word, so that a cycle can be compared and
// printed as text. An entity without a controller gives "other", because dynamic_cast of a null
// pointer is null.
const char* stateName(Entity* entity)
{
    Controller* state = entity->getController();
    if (dynamic_cast<CabrioletCreateTreeController*>(state)) {
        return "planting";
    }
    if (dynamic_cast<CabrioletController*>(state)) {
        return "waiting";
    }
    if (dynamic_cast<CabrioletAppearingController*>(state)) {
        return "appearing";
    }
    if (dynamic_cast<CabrioletAttackController*>(state)) {
        return "attacking";
    }
    if (dynamic_cast<CabrioletHitController*>(state)) {
        return "hit";
    }
    if (dynamic_cast<CabrioletVanishController*>(state)) {
        return "vanishing";
    }
    return "other";
}

class CabrioletTest : public CabrioletWorld {
protected:
    // The group pair is what makes the manager test the Counter, added as a PlayerShot, against
    // the cabriolet in the Enemy group.
    void SetUp() override
    {
        CabrioletWorld::SetUp();
        CollisionManager::getInstance()->addGroupPair("Enemy", "PlayerShot");
    }

    // How many times one pass of the collision manager reports a contact with the cabriolet.
    static int reportsPerContact(Enemy* cabriolet)
    {
        CollisionManager* collisions = CollisionManager::getInstance();
        Counter counter;
        // Placed on the cabriolet's centre, so the two circles overlap whatever their radii and a
        // count of 0 means the cabriolet is not in the group. Being in the group twice would show
        // as 2.
        counter.setPosition(cabriolet->getCenter());
        collisions->add(&counter, "PlayerShot");
        collisions->update(FrameDt);
        // The counter lives on the stack and the manager was given its address, so it has to leave
        // the groups before this function returns.
        collisions->removeFromAllGroups(&counter);
        return counter.m_contacts;
    }

    // A cabriolet at (100, 100) that has just started to attack: nothing of the attack drawn.
    static Enemy* attackingCabriolet()
    {
        Enemy* cabriolet = spawnCabriolet();
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. A result of -1 would mean that the attack was not reached in 200
        // frames.
        EXPECT_GT(framesUntilIn<CabrioletAttackController>(cabriolet), 0);
        return cabriolet;
    }
};

TEST_F(CabrioletTest, PlantsItsTreeAtItsCornerAndReadsItsRecordAtTheFirstUpdate)
{
    Enemy* cabriolet = spawnCabriolet(120.0f, 64.0f);
    EXPECT_TRUE(isIn<CabrioletCreateTreeController>(cabriolet));
    EXPECT_EQ(countControlledBy<CabrioletTreeController>(0), 0u);

    frame();
    ASSERT_EQ(countControlledBy<CabrioletTreeController>(0), 1u);
    Entity* tree = entityLayer(0).front();
    EXPECT_FLOAT_EQ(tree->getX(), 120.0f);
    EXPECT_FLOAT_EQ(tree->getY(), 64.0f);
    EXPECT_EQ(tree->getWidth(), 80u);
    EXPECT_EQ(tree->getHealth(), nullptr);
    EXPECT_FLOAT_EQ(tree->getCollisionRadius(), 0.0f);

    // The same update that plants the tree hands over to the waiting state, which shows no image,
    // hence the width of 0. The numbers below come from the settings in CabrioletWorld.
    EXPECT_TRUE(isIn<CabrioletController>(cabriolet));
    EXPECT_EQ(cabriolet->getWidth(), 0u);
    EXPECT_FLOAT_EQ(cabriolet->getHealth()->getHealth(), 50.0f);
    EXPECT_FLOAT_EQ(cabriolet->getHealth()->getDamage(), 20.0f);
    EXPECT_FLOAT_EQ(cabriolet->getCollisionRadius(), 30.0f);
}

TEST_F(CabrioletTest, TreeDriftsWithTheScrollAndOutlivesTheCabriolet)
{
    Level::m_scrollSpeed = 50.0f;
    Enemy* cabriolet = spawnCabriolet();
    frame();
    Entity* tree = entityLayer(0).front();
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_FLOAT_EQ(tree->getY(), cabriolet->getY());
    }
    // Six frames have run, counting the one that planted the tree: 100 + 6 * 50 * 0.02 = 106.
    EXPECT_FLOAT_EQ(tree->getY(), 100.0f + 6 * 50.0f * FrameDt);

    // The tree is an entity of its own in layer 0, so removing the cabriolet from layer 1 leaves
    // it standing.
    cabriolet->setAlive(false);
    frame();
    EXPECT_EQ(countInLayer<Enemy>(1), 0u);
    EXPECT_EQ(countControlledBy<CabrioletTreeController>(0), 1u);
}

TEST_F(CabrioletTest, ComesOutOnlyOnceItsWaitIsLongerThanTheDelay)
{
    Enemy* cabriolet = spawnCabriolet();
    frame(FrameDt, 0.0);  // the wait starts here
    // The clock now stands at exactly the delay of 1 s, which is not yet enough; one more
    // millisecond is. The three updates add up to just 0.06 s of dt, so the wait must be running
    // on the wall clock.
    frame(FrameDt, 1.0);
    EXPECT_TRUE(isIn<CabrioletController>(cabriolet));
    frame(FrameDt, 0.001);
    EXPECT_TRUE(isIn<CabrioletAppearingController>(cabriolet));
}

TEST_F(CabrioletTest, DelayThatIsNoNumberComesOutAtTheWaitsFirstUpdate)
{
    useSettings({{"AppearDelay", "soon"}});
    Enemy* cabriolet = spawnCabriolet();
    // The first frame plants the tree and enters the wait. The second is the wait's first update
    // and already leaves it, as a delay of 0 would.
    frame();
    EXPECT_TRUE(isIn<CabrioletController>(cabriolet));
    frame();
    EXPECT_TRUE(isIn<CabrioletAppearingController>(cabriolet));
}

TEST_F(CabrioletTest, GoesRoundItsCycleAgainAndAgain)
{
    Enemy* cabriolet = spawnCabriolet();
    std::vector<std::string> states{stateName(cabriolet)};
    // Runs parallel to states: lengths[i] is the number of frames after which states[i] was seen.
    // Planting keeps its 0, because the first frame already ends in the wait.
    std::vector<int> lengths{0};
    // Stops on entering the tenth state, which is two full rounds and the start of a third wait.
    // The limit of 200 frames ends the loop if the cycle gets stuck, and the comparison below then
    // fails.
    for (int i = 0; i < 200 && states.size() < 10; ++i) {
        frame();
        // This compares text, not pointers, because states holds std::string.
        if (states.back() != stateName(cabriolet)) {
            states.push_back(stateName(cabriolet));
            lengths.push_back(0);
        }
        ++lengths.back();
        const bool shown = states.back() != "waiting";
        EXPECT_EQ(cabriolet->getWidth(), shown ? 80u : 0u) << states.back();
    }
    const std::vector<std::string> expected{"planting",  "waiting",   "appearing", "attacking",
                                            "vanishing", "waiting",   "appearing", "attacking",
                                            "vanishing", "waiting"};
    ASSERT_EQ(states, expected);
    // Updates per state at 0.1 s per frame: a wait of just over 1 s; the appearing sheet
    // finishes when its 6th frame is drawn; the attack when its 8th is; the vanish leaves in the
    // update after its 7th.
    EXPECT_EQ(lengths[2], 6);
    EXPECT_EQ(lengths[3], 8);
    EXPECT_EQ(lengths[4], 7);
    EXPECT_EQ(lengths[6], 6);
    EXPECT_EQ(lengths[7], 8);
    // One nut for each of the two attacks: the mark that a nut was thrown does not carry over into
    // the next round.
    EXPECT_EQ(nutCount(), 2u);
}

TEST_F(CabrioletTest, IsInTheEnemyGroupOnceWhileTouchableAndNotAtAllOnceItHasVanished)
{
    Enemy* cabriolet = spawnCabriolet();
    frame();
    // The Counter has no health record, so these checks do not start a pause and the cycle runs on
    // undisturbed between them.
    EXPECT_EQ(reportsPerContact(cabriolet), 1) << "first wait: in the group from entering play";
    framesUntilIn<CabrioletAppearingController>(cabriolet);
    EXPECT_EQ(reportsPerContact(cabriolet), 1) << "first coming out";
    framesUntilIn<CabrioletAttackController>(cabriolet);
    EXPECT_EQ(reportsPerContact(cabriolet), 1) << "first attack";
    framesUntilIn<CabrioletVanishController>(cabriolet);
    EXPECT_EQ(reportsPerContact(cabriolet), 1) << "vanishing";
    framesUntilIn<CabrioletController>(cabriolet);
    // Vanishing takes the cabriolet out of the group and the next attack puts it back. The first
    // round differs because entering play had already added it, and the first attack must not add
    // it a second time.
    EXPECT_EQ(reportsPerContact(cabriolet), 0) << "second wait";
    framesUntilIn<CabrioletAppearingController>(cabriolet);
    EXPECT_EQ(reportsPerContact(cabriolet), 0) << "second coming out";
    framesUntilIn<CabrioletAttackController>(cabriolet);
    EXPECT_EQ(reportsPerContact(cabriolet), 1) << "second attack";
}

TEST_F(CabrioletTest, ThrowsOneNutAfterFrameFourFromBesideItselfAtTheShip)
{
    Enemy* cabriolet = attackingCabriolet();
    // Frames 1 to 3 drawn: no nut; frame 4 drawn, the next update throws.
    EXPECT_EQ(framesUntil([] { return nutCount() > 0; }), 4);
    Entity* nut = firstNut();
    ASSERT_NE(nut, nullptr);
    // Added to layer 0 during the walk of layer 1: not yet moved.
    EXPECT_FLOAT_EQ(nut->getX(), 110.0f);
    EXPECT_FLOAT_EQ(nut->getY(), 140.0f);
    EXPECT_TRUE(stateOf<CabrioletAttackController>(cabriolet)->isNutThrown());

    // Towards the ship's corner (500, 400): (390, 260) scaled to 100 px/s.
    frame();
    // The nut starts at (110, 140), so the way to the ship is (500 - 110, 400 - 140) = (390, 260),
    // about 468.7 long. At 100 px/s one frame of 0.02 s moves it by about (1.66, 1.11).
    const float length = std::sqrt(390.0f * 390.0f + 260.0f * 260.0f);
    EXPECT_NEAR(nut->getX(), 110.0f + 390.0f / length * 100.0f * FrameDt, 1e-3f);
    EXPECT_NEAR(nut->getY(), 140.0f + 260.0f / length * 100.0f * FrameDt, 1e-3f);

    // The rest of the attack is played out to show that no second nut follows.
    framesUntilIn<CabrioletVanishController>(cabriolet);
    EXPECT_EQ(nutCount(), 1u);
}

TEST_F(CabrioletTest, AttackOfFewerThanFourFramesThrowsNoNut)
{
    // The hit image stands in for the attack sheet, so the animation finishes before it reaches
    // the frame that releases the nut.
    useSettings({{"AttackAnimation", "cabriolet_hit.png"}});
    Enemy* cabriolet = attackingCabriolet();
    EXPECT_GT(framesUntilIn<CabrioletVanishController>(cabriolet), 0);
    EXPECT_EQ(nutCount(), 0u);
}

TEST_F(CabrioletTest, VanishOfFewerThanSevenFramesNeverEnds)
{
    // The appearing sheet has 6 frames, and the vanish waits for a 7th that never comes. The
    // cabriolet therefore stays visible and touchable, as the last two checks show.
    useSettings({{"VanishAnimation", "cabriolet_appear.png"}});
    Enemy* cabriolet = spawnCabriolet();
    framesUntilIn<CabrioletVanishController>(cabriolet);
    EXPECT_EQ(framesUntilIn<CabrioletController>(cabriolet, 50), -1);
    EXPECT_EQ(cabriolet->getWidth(), 80u);
    EXPECT_EQ(reportsPerContact(cabriolet), 1);
}

// A hit after some updates of the attack: the pause of 0.5 s of frame time shows the hit image,
// then the same attack starts again from its first frame; one nut in all.
struct HitCase {
    const char* name;
    // The nut appears in the 4th update of the attack, so 1 update comes before it and 5 come
    // after it.
    int attackUpdatesBeforeHit;
    bool nutBeforeHit;
};

void PrintTo(const HitCase& c, std::ostream* out)
{
    *out << c.name;
}

// WithParamInterface rather than TestWithParam, because the fixture already brings in
// testing::Test through its other base.
class CabrioletHit : public CabrioletTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CabrioletHit, PausesThenAttacksAgainFromTheStart)
{
    const HitCase& c = GetParam();
    Enemy* cabriolet = attackingCabriolet();
    for (int i = 0; i < c.attackUpdatesBeforeHit; ++i) {
        frame();
    }
    ASSERT_EQ(nutCount(), c.nutBeforeHit ? 1u : 0u);
    CabrioletAttackController* attack = stateOf<CabrioletAttackController>(cabriolet);
    ASSERT_NE(attack, nullptr);

    Toucher shot(1.0f);
    touch(cabriolet, &shot);
    CabrioletHitController* pause = stateOf<CabrioletHitController>(cabriolet);
    ASSERT_NE(pause, nullptr);
    // The pause holds on to the interrupted attack controller, and the same object must come back
    // when the pause ends.
    EXPECT_EQ(pause->getPrevious(), attack);
    EXPECT_EQ(cabriolet->getWidth(), 80u);

    // Contacts during the pause change nothing; wall time passing throws nothing.
    touch(cabriolet, &shot);
    EXPECT_EQ(cabriolet->getController(), pause);
    const float dt = 0.0625f;  // eight of them make 0.5 exactly
    // Seven steps make 0.4375 s and must not end the pause; the eighth reaches 0.5 s and does. The
    // wall clock passes 0.5 s well before that, so the pause counts dt.
    for (int i = 0; i < 7; ++i) {
        frame(dt);
        EXPECT_EQ(cabriolet->getController(), pause) << i;
    }
    EXPECT_EQ(nutCount(), c.nutBeforeHit ? 1u : 0u);
    frame(dt);
    EXPECT_EQ(cabriolet->getController(), attack);

    // The attack is drawn anew from its first frame: updates after the resume until a nut.
    const int untilNut = framesUntil([] { return nutCount() > 0; }, 20);
    // With a nut already in the world the condition holds after the first frame, which gives 1.
    // Otherwise the restarted attack needs its full 4 updates again.
    EXPECT_EQ(untilNut, c.nutBeforeHit ? 1 : 4);
    framesUntilIn<CabrioletVanishController>(cabriolet);
    // The replayed attack passes the throwing frame once more, yet the controller remembers that
    // its nut is gone.
    EXPECT_EQ(nutCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CabrioletHit,
                         ::testing::Values(HitCase{"BeforeTheNut", 1, false}, HitCase{"AfterTheNut", 5, true}),
                         CaseName());

TEST_F(CabrioletTest, OnlyAnEntityTouchingTheAttackStartsAPause)
{
    Toucher shot(1.0f);
    Enemy* cabriolet = spawnCabriolet();
    frame();
    // The states are listed in the order of the cycle, so one cabriolet meets them all in a single
    // round.
    for (const char* state : {"waiting", "appearing", "attacking", "vanishing"}) {
        while (std::strcmp(stateName(cabriolet), state) != 0) {
            frame();
        }
        Controller* before = cabriolet->getController();
        touch(cabriolet, nullptr);
        EXPECT_EQ(cabriolet->getController(), before) << "wall while " << state;
        // An entity touching the attack does start a pause, which the CabrioletHit cases check, so
        // it is left out here.
        if (std::strcmp(state, "attacking") != 0) {
            touch(cabriolet, &shot);
            EXPECT_EQ(cabriolet->getController(), before) << "entity while " << state;
        }
    }
}

TEST_F(CabrioletTest, EveryCycleRestoresItsHealth)
{
    Enemy* cabriolet = attackingCabriolet();
    Toucher ship(100.0f);
    touch(cabriolet, &ship);  // 100 per second for one 0.02 s frame
    // 50 - 100 * 0.02 = 48. The contact also starts a pause of 0.5 s, about 25 frames, which fits
    // well within the 200 frames allowed below.
    EXPECT_FLOAT_EQ(cabriolet->getHealth()->getHealth(), 48.0f);
    framesUntilIn<CabrioletController>(cabriolet);
    EXPECT_FLOAT_EQ(cabriolet->getHealth()->getHealth(), 50.0f);
}

TEST_F(CabrioletTest, DiesDuringThePauseWithTheAttackItHolds)
{
    Enemy* cabriolet = attackingCabriolet();
    frame();
    Toucher ship(1.0e6f);
    touch(cabriolet, &ship);
    // The killing contact still switches to the pause. The dead cabriolet therefore holds two
    // controllers, the pause and the attack inside it, when the next frame removes it.
    EXPECT_TRUE(isIn<CabrioletHitController>(cabriolet));
    EXPECT_FALSE(cabriolet->isAlive());
    frame();
    EXPECT_EQ(countInLayer<Enemy>(1), 0u);
    EXPECT_EQ(countControlledBy<CabrioletTreeController>(0), 1u);
}

// The nut on its own: placed, then aimed from there at the ship's corner (500, 400).
struct AimCase {
    const char* name;
    Vector2 start;
    const char* velocity;
    // The expected velocity in pixels per second, already split into its x and y parts.
    Vector2 stepPerSecond;
};

void PrintTo(const AimCase& c, std::ostream* out)
{
    *out << c.name;
}

class CabrioletNutAim : public CabrioletWorld, public ::testing::WithParamInterface<AimCase> {};

TEST_P(CabrioletNutAim, FliesStraightAtItsSpeed)
{
    const AimCase& c = GetParam();
    useSettings({}, {{"Velocity", c.velocity}});
    Entity* nut = EntityFactory::getInstance()->create("cabrioletNut");
    // The position has to be set before init(), because init() takes the aim from where the nut
    // stands.
    nut->setPosition(c.start);
    nut->init();
    nut->addToWorld();
    EXPECT_EQ(nut->getWidth(), 20u);
    EXPECT_FLOAT_EQ(nut->getCollisionRadius(), 8.0f);
    EXPECT_FLOAT_EQ(nut->getHealth()->getDamage(), 10.0f);
    EXPECT_FLOAT_EQ(nut->getHealth()->getHealth(), 1.0f);
    for (int i = 1; i <= 3; ++i) {
        frame();
        EXPECT_NEAR(nut->getX(), c.start.x + c.stepPerSecond.x * FrameDt * i, 1e-3f);
        EXPECT_NEAR(nut->getY(), c.start.y + c.stepPerSecond.y * FrameDt * i, 1e-3f);
    }
}

// For UpAndRight the way to the ship is (240, -320), 400 long, so 100 px/s becomes (60, -80). A
// nut starting on the ship's corner has no direction to scale and falls at its full speed instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, CabrioletNutAim,
    ::testing::Values(AimCase{"Left", Vector2(800.0f, 400.0f), "150", Vector2(-150.0f, 0.0f)},
                      AimCase{"UpAndRight", Vector2(260.0f, 720.0f), "100", Vector2(60.0f, -80.0f)},
                      AimCase{"OnTheShipsCornerFallsStraightDown", Vector2(500.0f, 400.0f), "120",
                              Vector2(0.0f, 120.0f)},
                      AimCase{"NoSpeed", Vector2(100.0f, 100.0f), "0", Vector2(0.0f, 0.0f)},
                      AimCase{"SpeedNoNumber", Vector2(100.0f, 100.0f), "fast", Vector2(0.0f, 0.0f)}),
    CaseName());

TEST_F(CabrioletTest, NutEndsAtItsFirstContactOfAnyKind)
{
    Toucher ship(50.0f);
    // A null entity stands for a wall. The casts give both elements the same type, which the
    // braced list needs.
    for (Entity* other : {static_cast<Entity*>(nullptr), static_cast<Entity*>(&ship)}) {
        Entity* nut = EntityFactory::getInstance()->create("cabrioletNut");
        nut->setPosition(Vector2(100.0f, 100.0f));
        nut->init();
        nut->addToWorld();
        touch(nut, other);
        EXPECT_FALSE(nut->isAlive()) << (other ? "entity" : "wall");
        frame();
        EXPECT_EQ(nutCount(), 0u);
    }
}

TEST_F(CabrioletTest, NutThrownAsTheShipDiesAimsAtItAndNothingReadsTheShipOnceDeleted)
{
    Enemy* cabriolet = attackingCabriolet();
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    // Killed in the last frame's contacts: still in its layer while this frame updates.
    m_ship->setAlive(false);
    // The 4th update of the attack throws while the dead ship can still be found; the ship is
    // removed later in this same frame.
    frame();
    ASSERT_EQ(nutCount(), 1u);
    Entity* nut = firstNut();
    // The velocity was fixed when the nut was aimed, so it flies on without a ship.
    frame();
    EXPECT_GT(nut->getX(), 110.0f);
    EXPECT_GT(nut->getY(), 140.0f);
    EXPECT_EQ(countInLayer<Entity>(2), 0u);

    // The ship has been deleted: asking for it throws instead of reading freed memory.
    EXPECT_THROW(EntityManager::getInstance()->getPlayerPosition(), const char*);
    Entity* late = EntityFactory::getInstance()->create("cabrioletNut");
    try {
        late->init();
        ADD_FAILURE() << "a nut was aimed at a deleted ship";
    } catch (const char* message) {
        EXPECT_STREQ(message, "EntityManager: Player pointer set to null!");
    }
    // This nut never entered the world, so the test still owns it and must free it.
    delete late;
    EXPECT_TRUE(isIn<CabrioletAttackController>(cabriolet));
}

}
