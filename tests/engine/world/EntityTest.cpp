/*
 * Checks a single Entity without a manager: where its centre lies, the order of steps in update()
 * and render(), and who frees its controller and renderable. The test entity, controller and
 * picture write to the shared m_log, so one list of events shows the order across all three. An
 * entity deletes the controller and renderable it holds when it is destroyed, but not those
 * replaced earlier.
 */
#include "WorldTestEntities.h"

#include <vector>

#include "game/level/Level.h"

namespace {

using EntityTestFixture = WorldTest;

}

TEST_F(EntityTestFixture, WithoutRenderableTheCentreIsTheCorner)
{
    TestEntity e(&m_log, "e", 30.0f, 40.0f);
    const Vector2& centre = e.getCenter();
    EXPECT_FLOAT_EQ(centre.getX(), 30.0f);
    EXPECT_FLOAT_EQ(centre.getY(), 40.0f);
    e.render();
    EXPECT_EQ(m_log.events, std::vector<std::string>{"e overlay"});
}

// The centre is the corner plus half the cached 40 x 30: 10 + 20 = 30 and 20 + 15 = 35. getWidth()
// follows the picture to 100, yet the centre stays put.
TEST_F(EntityTestFixture, CentreUsesTheSizeCachedWhenTheRenderableWasSet)
{
    TestEntity e(&m_log, "e", 10.0f, 20.0f);
    SizedRenderable* picture = new SizedRenderable(40, 30, &m_log, "picture");
    e.setRenderable(picture);
    picture->setWidth(100);
    EXPECT_EQ(e.getWidth(), 100u);
    EXPECT_EQ(e.getHeight(), 30u);
    EXPECT_FLOAT_EQ(e.getCenter().getX(), 30.0f);
    EXPECT_FLOAT_EQ(e.getCenter().getY(), 35.0f);

    e.render();
    EXPECT_EQ(m_log.events, (std::vector<std::string>{"picture drawn at 10,20", "e overlay"}));

    // Replacing neither deletes the old renderable nor keeps its size.
    bool deleted = false;
    picture->m_destroyed = &deleted;
    e.setRenderable(nullptr);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(e.getWidth(), 0u);
    EXPECT_FLOAT_EQ(e.getCenter().getX(), 10.0f);
    // The entity let go of the picture above, so the test has to free it.
    delete picture;
}

TEST_F(EntityTestFixture, UpdateScrollsThenSavesThenControllerThenLogic)
{
    Level::m_scrollSpeed = 60.0f;
    TestEntity e(&m_log, "e", 0.0f, 100.0f);
    e.setController(new TestController(&m_log));
    e.update(0.02f);
    // 1.2 px of scroll, then the controller's 0.2 px.
    EXPECT_EQ(m_log.events, (std::vector<std::string>{"controller y=101.199997 previous y=101.199997",
        "e logic y=101.399994"}));
    EXPECT_FLOAT_EQ(e.getPreviousPosition().getY(), 101.2f);
    EXPECT_FLOAT_EQ(e.getY(), 101.4f);
}

// y stays at 0 only while Level::m_scrollSpeed is zero, because scrolling happens with or without
// a controller.
TEST_F(EntityTestFixture, NullControllerSkipsTheControllerStep)
{
    TestEntity e(&m_log, "e");
    e.setController(nullptr);
    EXPECT_EQ(e.getController(), nullptr);
    e.update(0.02f);
    EXPECT_EQ(m_log.events, std::vector<std::string>{"e logic y=0.000000"});
}

TEST_F(EntityTestFixture, SetControllerAttachesWithoutFreeingTheOldOne)
{
    bool firstDeleted = false;
    bool secondDeleted = false;
    TestController* first = new TestController(&m_log, &firstDeleted);
    TestController* second = new TestController(&m_log, &secondDeleted);
    bool pictureDeleted = false;
    SizedRenderable* picture = new SizedRenderable(1, 1, &m_log, "picture");
    picture->m_destroyed = &pictureDeleted;
    {
        // The inner scope ends the entity's life while the flags, declared outside it, can still
        // be written and read.
        TestEntity e(&m_log, "e");
        e.setController(first);
        EXPECT_EQ(first->getEntity(), &e);
        e.setController(second);
        EXPECT_EQ(e.getController(), second);
        EXPECT_FALSE(firstDeleted);
        e.setRenderable(picture);
        m_log.events.clear();
    }
    EXPECT_FALSE(firstDeleted);
    EXPECT_TRUE(secondDeleted);
    EXPECT_TRUE(pictureDeleted);
    // The derived part goes first, then the controller, then the renderable.
    EXPECT_EQ(m_log.events, (std::vector<std::string>{"e deleted", "controller deleted", "picture deleted"}));
    // Freed after the event check, since its destructor would log another "controller deleted".
    delete first;
}
