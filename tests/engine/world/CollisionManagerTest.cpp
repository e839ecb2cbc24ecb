/*
 * Drives the collision manager through its singleton and checks which contacts it reports and in
 * what order. A test registers group pairs, adds entities under group names, calls update() or
 * checkLine(), and compares the shared log, turned into strings by hitNames(), with the expected
 * sequence. Entities made at the default place share one centre, so they overlap and the outcome
 * depends on groups and order rather than on geometry.
 */
#include "WorldTestEntities.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

class CollisionManagerTest : public WorldTest {
protected:
    // A circle of radius 10 at (x, 0), owned by the test.
    TestEntity* make(const std::string& name, float x = 0.0f)
    {
        m_owned.push_back(std::make_unique<TestEntity>(&m_log, name, x, 0.0f, 10.0f));
        return m_owned.back().get();
    }

    // Writes a contact as "self>other" in call order, so one comparison checks both who was told
    // and when. A null other stands for a wall. The casts hold because the tests here put nothing
    // but TestEntity objects into the groups.
    std::vector<std::string> hitNames()
    {
        std::vector<std::string> names;
        for (const Contact& c : m_log.contacts) {
            names.push_back(static_cast<TestEntity*>(c.self)->name() + ">"
                + (c.other ? static_cast<TestEntity*>(c.other)->name() : std::string("wall")));
        }
        return names;
    }

    CollisionManager* collisions()
    {
        return CollisionManager::getInstance();
    }

    void registerThePairs()
    {
        collisions()->addGroupPair("Player", "Enemy");
        collisions()->addGroupPair("Player", "EnemyShot");
        collisions()->addGroupPair("Enemy", "PlayerShot");
    }

    std::vector<std::unique_ptr<TestEntity>> m_owned;
};

}

TEST_F(CollisionManagerTest, PairsInRegistrationOrderFirstGroupToldFirst)
{
    registerThePairs();
    // The members join in an order unlike that of the pairs, so the expected list has to come from
    // the registration order.
    collisions()->add(make("shot"), "PlayerShot");
    collisions()->add(make("enemy"), "Enemy");
    collisions()->add(make("bullet"), "EnemyShot");
    collisions()->add(make("player"), "Player");
    collisions()->update(0.01f);
    EXPECT_EQ(hitNames(), (std::vector<std::string>{"player>enemy", "enemy>player", "player>bullet",
        "bullet>player", "enemy>shot", "shot>enemy"}));
}

TEST_F(CollisionManagerTest, PairPassedOverUntilBothGroupsExist)
{
    registerThePairs();
    collisions()->add(make("player"), "Player");
    collisions()->update(0.01f);
    EXPECT_TRUE(m_log.contacts.empty());
    // The pair is not registered again: the earlier registration has to take effect once the Enemy
    // group appears.
    collisions()->add(make("enemy"), "Enemy");
    collisions()->update(0.01f);
    EXPECT_EQ(hitNames(), (std::vector<std::string>{"player>enemy", "enemy>player"}));
}

TEST_F(CollisionManagerTest, GroupNamesAreCaseSensitive)
{
    collisions()->addGroupPair("Player", "Enemy");
    collisions()->add(make("player"), "Player");
    collisions()->add(make("lower"), "enemy");
    collisions()->update(0.01f);
    EXPECT_TRUE(m_log.contacts.empty());
}

TEST_F(CollisionManagerTest, TwiceInAGroupIsReportedTwiceAndRemovedAtOnce)
{
    collisions()->addGroupPair("Player", "Enemy");
    TestEntity* enemy = make("enemy");
    collisions()->add(make("player"), "Player");
    collisions()->add(enemy, "Enemy");
    collisions()->add(enemy, "Enemy");
    collisions()->add(enemy, "EnemyShot");
    collisions()->update(0.01f);
    // Two Enemy entries times two calls per contact make four; the EnemyShot entry adds nothing
    // because that group is in no pair yet.
    EXPECT_EQ(hitNames().size(), 4u);

    m_log.contacts.clear();
    collisions()->removeFromAllGroups(enemy);
    // With a bullet in place and the new pair registered, an entry of enemy left in either group
    // would show up as "player>enemy".
    collisions()->add(make("bullet"), "EnemyShot");
    collisions()->addGroupPair("Player", "EnemyShot");
    collisions()->update(0.01f);
    EXPECT_EQ(hitNames(), (std::vector<std::string>{"player>bullet", "bullet>player"}));
}

TEST_F(CollisionManagerTest, EachPairOnceAfterTheWorldIsEmptiedAndFilledAgain)
{
    for (int game = 0; game < 2; ++game) {
        EntityManager* entities = EntityManager::getInstance();
        TestEntity* player = new TestEntity(&m_log, "player", 0.0f, 0.0f, 10.0f);
        TestEntity* enemy = new TestEntity(&m_log, "enemy", 5.0f, 0.0f, 10.0f);
        TestEntity* shot = new TestEntity(&m_log, "shot", 10.0f, 0.0f, 10.0f);
        entities->add(player, 255);
        entities->add(enemy, 1);
        entities->add(shot, 0);
        // Registered anew in each round, so a pair walked twice in the second game would show as
        // repeated names. Player and shot overlap too, 10 apart with radii adding up to 20, but no
        // pair joins their groups.
        registerThePairs();
        collisions()->add(player, "Player");
        collisions()->add(enemy, "Enemy");
        collisions()->add(shot, "PlayerShot");
        collisions()->addTile(0);
        m_log.contacts.clear();
        collisions()->update(0.01f);
        EXPECT_EQ(hitNames(), (std::vector<std::string>{"player>enemy", "enemy>player", "enemy>shot",
            "shot>enemy"})) << "game " << game;
        // The groups let go of their pointers before the entity manager, which took the entities
        // over, is emptied.
        collisions()->clear();
        entities->clear();
    }
    m_log.contacts.clear();
    collisions()->update(0.01f);
    EXPECT_TRUE(m_log.contacts.empty());
}

TEST_F(CollisionManagerTest, WallsForEveryGroupInNameOrderBeforeAnyPair)
{
    // A full row of square walls at the bottom of the screen.
    for (int i = 0; i < 16; ++i) {
        collisions()->addTile(5);
    }
    registerThePairs();
    // This is reverse name order, so walls reported in the order of joining would fail the
    // comparison.
    const char* groups[] = {"PlayerShot", "Player", "EnemyShot", "Enemy"};
    for (const char* group : groups) {
        TestEntity* e = make(group, 500.0f);
        e->setY(700.0f);
        collisions()->add(e, group);
    }
    collisions()->update(0.01f);
    EXPECT_EQ(hitNames(), (std::vector<std::string>{"Enemy>wall", "EnemyShot>wall", "Player>wall",
        "PlayerShot>wall", "Player>Enemy", "Enemy>Player", "Player>EnemyShot", "EnemyShot>Player",
        "Enemy>PlayerShot", "PlayerShot>Enemy"}));
}

TEST_F(CollisionManagerTest, OnlyThePlayerGroupGetsTheWallTestAndNoPair)
{
    for (int i = 0; i < 16; ++i) {
        collisions()->addTile(5);
    }
    registerThePairs();
    TestEntity* player = make("player", 500.0f);
    player->setY(700.0f);
    collisions()->add(player, "Player");
    collisions()->update(0.01f);
    EXPECT_EQ(hitNames(), std::vector<std::string>{"player>wall"});
}

TEST_F(CollisionManagerTest, AMemberJoiningDuringThePairTestIsTestedInTheSamePass)
{
    collisions()->addGroupPair("Enemy", "PlayerShot");
    collisions()->add(make("enemy"), "Enemy");
    TestEntity* shot = make("shot");
    collisions()->add(shot, "PlayerShot");
    TestEntity* split = make("split");
    // The alive flag serves as a once-only mark: split joins the group while that group is being
    // walked. The expected list then shows that the walk picks up the new entry and does not skip
    // it for being marked dead.
    shot->m_onCollision = [&](Entity*, const Vector2&, const Vector2&) {
        if (!split->isAlive()) {
            return;
        }
        split->setAlive(false);
        collisions()->add(split, "PlayerShot");
    };
    collisions()->update(0.01f);
    EXPECT_EQ(hitNames(), (std::vector<std::string>{"enemy>shot", "shot>enemy", "enemy>split", "split>enemy"}));
}

TEST_F(CollisionManagerTest, CheckLineGoesToTheNamedGroupOnly)
{
    TestEntity* line = make("line");
    collisions()->add(make("enemy", 100.0f), "Enemy");
    // The trail runs through the enemy's centre at x 100, so a missing contact comes from the
    // group name and not from the distance.
    std::deque<Vector2> trail = {Vector2(90.0f, 0.0f), Vector2(110.0f, 0.0f)};
    collisions()->checkLine(trail, line, "Nobody");
    collisions()->checkLine(trail, line, "enemy");
    EXPECT_TRUE(m_log.contacts.empty());
    collisions()->checkLine(trail, line, "Enemy");
    EXPECT_EQ(hitNames(), std::vector<std::string>{"line>enemy"});
}
