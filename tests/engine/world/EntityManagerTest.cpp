/*
 * Checks the order in which EntityManager updates, draws and deletes entities, and that a dead
 * entity also leaves the CollisionManager's groups. Both managers are reached through
 * getInstance(); the tests fill them, run a pass and compare what the entities wrote to m_log.
 * Entities are created with new and handed over as raw pointers, and removeDead() or clear()
 * deletes them. The log keeps growing, so it has to be cleared between two passes that are
 * compared separately.
 */
#include "WorldTestEntities.h"

#include <string>
#include <vector>

namespace {

class EntityManagerTest : public WorldTest {
protected:
    // Everything starts at (0, 0), so two entities overlap as soon as their radii add up to more
    // than zero. The returned pointer dangles once the manager has deleted the entity.
    TestEntity* add(const std::string& name, std::uint8_t layer, float radius = 0.0f)
    {
        TestEntity* e = new TestEntity(&m_log, name, 0.0f, 0.0f, radius);
        EntityManager::getInstance()->add(e, layer);
        return e;
    }

    // The names of the entities whose logic ran, in order.
    std::vector<std::string> updatedNames()
    {
        std::vector<std::string> names;
        for (const std::string& event : m_log.events) {
            // "A logic y=0.000000" gives "A"; overlay and deletion events lack the marker and are
            // passed over.
            const std::string::size_type at = event.find(" logic");
            if (at != std::string::npos) {
                names.push_back(event.substr(0, at));
            }
        }
        return names;
    }

    EntityManager* manager()
    {
        return EntityManager::getInstance();
    }
};

}

// Layers 2, 3 and 255 act as one last layer: "top 255", "top 3" and "top 2" come out in the order
// they were added, not by number.
TEST_F(EntityManagerTest, LayersFixUpdateAndDrawingOrder)
{
    add("A", 1);
    add("top 255", 255);
    add("B", 1);
    add("top 3", 3);
    add("C", 0);
    add("top 2", 2);
    manager()->update(0.01f);
    const std::vector<std::string> order = {"C", "A", "B", "top 255", "top 3", "top 2"};
    EXPECT_EQ(updatedNames(), order);

    m_log.events.clear();
    manager()->render();
    std::vector<std::string> drawn;
    for (const std::string& name : order) {
        drawn.push_back(name + " overlay");
    }
    EXPECT_EQ(m_log.events, drawn);
}

TEST_F(EntityManagerTest, EntitiesAddedDuringTheWalk)
{
    // Joining the walked layer or a later one: updated in this pass, after those ahead of it.
    // Joining an earlier layer: first updated in the next pass.
    TestEntity* spawner = add("spawner", 1);
    add("after", 1);
    // The hook runs on every update, so without this flag the second pass would add the three
    // entities again.
    bool spawned = false;
    spawner->m_onLogic = [&] {
        if (!spawned) {
            spawned = true;
            add("same layer", 1);
            add("earlier layer", 0);
            add("later layer", 2);
        }
    };
    manager()->update(0.01f);
    EXPECT_EQ(updatedNames(), (std::vector<std::string>{"spawner", "after", "same layer", "later layer"}));

    m_log.events.clear();
    manager()->update(0.01f);
    EXPECT_EQ(updatedNames(),
        (std::vector<std::string>{"earlier layer", "spawner", "after", "same layer", "later layer"}));
}

// Three dead neighbours in a row show that erasing one does not skip the next, and "dead last"
// covers a death at the front of another layer.
TEST_F(EntityManagerTest, RemoveDeadDeletesEveryDeadEntityAndKeepsTheOrder)
{
    add("A", 0);
    add("dead 1", 0)->setAlive(false);
    add("dead 2", 0)->setAlive(false);
    add("dead 3", 0)->setAlive(false);
    add("B", 0);
    add("dead last", 2)->setAlive(false);
    add("C", 2);
    manager()->removeDead();
    EXPECT_EQ(m_log.events,
        (std::vector<std::string>{"dead 1 deleted", "dead 2 deleted", "dead 3 deleted", "dead last deleted"}));
    m_log.events.clear();
    manager()->update(0.01f);
    EXPECT_EQ(updatedNames(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(EntityManagerTest, DeadEntityLeavesEveryGroupWhateverItsRadius)
{
    TestEntity* enemy = add("enemy", 1, 10.0f);
    // Zero and negative radii are included because leaving the groups must not depend on whether
    // the entity could collide at all.
    for (float radius : {0.0f, -1.0f, 3.0f}) {
        TestEntity* shot = add("shot", 0, radius);
        CollisionManager::getInstance()->add(shot, "PlayerShot");
        CollisionManager::getInstance()->add(shot, "Other");
        shot->setAlive(false);
        manager()->removeDead();
        // A shot left in its group would be read after its deletion here.
        shot = add("fresh shot", 0, 5.0f);
        CollisionManager::getInstance()->add(shot, "PlayerShot");
        CollisionManager::getInstance()->add(enemy, "Enemy");
        CollisionManager::getInstance()->addGroupPair("Enemy", "PlayerShot");
        m_log.contacts.clear();
        CollisionManager::getInstance()->update(0.01f);
        // One overlapping pair gives two contacts, the enemy's first because "Enemy" is named
        // first in the pair, then the shot's.
        ASSERT_EQ(m_log.contacts.size(), 2u) << radius;
        EXPECT_EQ(m_log.contacts[1].self, shot);
        // The enemy and the pair are registered again in each round, so leftovers could add to the
        // two expected contacts.
        CollisionManager::getInstance()->clear();
        shot->setAlive(false);
        manager()->removeDead();
    }
}

TEST_F(EntityManagerTest, TheDeadLeaveEveryGroupTogetherAndTheRestKeepTheirPlaces)
{
    // In "Enemy": a, b, c, b again, d, e; d also in "Other", b in "Player" as well. b and d die,
    // from two layers; the survivors are told in their old order, the dead nowhere.
    CollisionManager* collisions = CollisionManager::getInstance();
    TestEntity* player = add("player", 2, 10.0f);
    collisions->add(player, "Player");
    TestEntity* members[5];
    const char* names[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i) {
        // a, c and e go to layer 0, b and d to layer 1.
        members[i] = add(names[i], static_cast<std::uint8_t>(i % 2), 10.0f);
    }
    for (int i : {0, 1, 2, 1, 3, 4}) {
        collisions->add(members[i], "Enemy");
    }
    collisions->add(members[3], "Other");
    collisions->add(members[1], "Player");
    members[1]->setAlive(false);
    members[3]->setAlive(false);
    manager()->removeDead();

    collisions->addGroupPair("Player", "Enemy");
    // d was the sole member of "Other", so this pair adds no contacts once d is gone.
    collisions->addGroupPair("Other", "Player");
    collisions->update(0.01f);
    std::vector<std::string> told;
    for (const Contact& c : m_log.contacts) {
        told.push_back(static_cast<TestEntity*>(c.self)->name());
    }
    EXPECT_EQ(told, (std::vector<std::string>{"player", "a", "player", "c", "player", "e"}));
}

TEST_F(EntityManagerTest, ClearDeletesEverythingAndForgetsThePlayer)
{
    manager()->clear();
    EXPECT_TRUE(m_log.events.empty());

    // Added first but in the last layer, so clear() deletes it after "other" in layer 0.
    TestEntity* player = add("player", 255);
    player->setPosition(Vector2(12.0f, 34.0f));
    manager()->setPlayer(player);
    const Vector2 position = manager()->getPlayerPosition();
    EXPECT_FLOAT_EQ(position.getX(), 12.0f);
    EXPECT_FLOAT_EQ(position.getY(), 34.0f);

    add("other", 0);
    manager()->clear();
    EXPECT_EQ(m_log.events, (std::vector<std::string>{"other deleted", "player deleted"}));
    m_log.events.clear();
    manager()->update(0.01f);
    manager()->render();
    EXPECT_TRUE(m_log.events.empty());
    // A try block instead of EXPECT_THROW, so that the text of the thrown const char* can be
    // compared too.
    try {
        manager()->getPlayerPosition();
        FAIL() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "EntityManager: Player pointer set to null!");
    }
}

// A new instance has no player, so asking for the player's position throws; repeated getInstance()
// calls return the same object.
TEST_F(EntityManagerTest, DestroyMakesTheNextInstanceFresh)
{
    EntityManager::destroy();
    EntityManager* fresh = EntityManager::getInstance();
    EXPECT_EQ(fresh, EntityManager::getInstance());
    EXPECT_THROW(fresh->getPlayerPosition(), const char*);
}
