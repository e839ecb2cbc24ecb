#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Renderable.h"
#include "engine/world/Entity.h"
#include "game/controllers/PlayerChainController.h"
#include "game/entities/PlayerChain.h"
#include "support/Box.h"
#include "support/CaseName.h"
#include "support/WorldReset.h"

namespace {

void addSet(const std::string& name, std::initializer_list<std::pair<const char*, const char*>> values)
{
    PropertySet set;
    set.setName(name);
    for (const auto& [key, value] : values) {
        set.setValue(key, value);
    }
    PropertySetManager::getInstance()->addPropertySet(set);
}

// Rest distance 36, max velocity 400 at 20 pixels of stretch; bottom bound 740.
class PlayerChainControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WorldReset::reset();
        PropertySetManager::getInstance()->clear();
        addSet("player",
               {{"rightBound", "1000"}, {"bottomBound", "740"}, {"leftBound", "100"}, {"topBound", "20"}});
        addSet("playerchain", {{"NextDistance", "36"}, {"MaxVelocity", "400"},
                               {"MaxVelocityDistance", "20"}, {"StartX", "0"}, {"StartY", "1"}});

        m_ahead.setRenderable(new Box(20, 20));
        m_ahead.setPosition(Vector2(490.0f, 290.0f));   // centre (500, 300)
        m_link.setRenderable(new Box(10, 10));
        m_spring = new PlayerChainController();
        m_spring->setNextDistance(36.0f);
        m_spring->setMaxVelocity(400.0f);
        m_spring->setMaxVelocityDistance(20.0f);
        m_link.setController(m_spring);
        m_link.attach(&m_ahead);
    }

    void TearDown() override { PropertySetManager::getInstance()->clear(); }

    // Puts the link's centre below the centre ahead at the given distance.
    void hangBelow(float distance) { m_link.setPosition(Vector2(495.0f, 295.0f + distance)); }

    Entity m_ahead;
    PlayerChain m_link;
    PlayerChainController* m_spring = nullptr;
};

TEST_F(PlayerChainControllerTest, AttachHangsTheLinkAtTheRestDistance)
{
    const Vector2 centre = m_link.getCenter();
    EXPECT_FLOAT_EQ(centre.getX(), 500.0f);
    EXPECT_FLOAT_EQ(centre.getY(), 336.0f);
    EXPECT_EQ(m_link.getPrevious(), &m_ahead);
}

TEST_F(PlayerChainControllerTest, AttachWithoutADirectionHangsTheLinkDown)
{
    PropertySetManager::getInstance()->clear();
    addSet("playerchain", {{"NextDistance", "36"}, {"StartX", "0"}, {"StartY", "0"}});
    m_link.attach(&m_ahead);
    EXPECT_FLOAT_EQ(m_link.getCenter().getX(), 500.0f);
    EXPECT_FLOAT_EQ(m_link.getCenter().getY(), 336.0f);
}

// With dt 0.04 the blend (dt x 25 = 1) lands on the target exactly and the damping keeps 96 %
// of it, so one update leaves 0.96 x the target velocity.
struct SpringCase {
    const char* name;
    float below;      // distance of the link's centre below the centre ahead
    bool pushAway;
    float expectedX;
    float expectedY;
};

class PlayerChainSpring : public PlayerChainControllerTest,
                          public ::testing::WithParamInterface<SpringCase> {};

TEST_P(PlayerChainSpring, AimsForTheTargetVelocity)
{
    const SpringCase& c = GetParam();
    hangBelow(c.below);
    m_spring->setPushAway(c.pushAway);
    const Vector2 before = m_link.getPosition();
    m_link.update(0.04f);
    const Vector2 velocity = m_spring->getVelocity();
    EXPECT_NEAR(velocity.getX(), c.expectedX, 1e-3f) << c.name;
    EXPECT_NEAR(velocity.getY(), c.expectedY, 1e-2f) << c.name;
    EXPECT_NEAR(m_link.getY() - before.getY(), velocity.getY() * 0.04f, 1e-3f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayerChainSpring,
    ::testing::Values(
        // At rest the target is a small drift to the lower right, not zero.
        SpringCase{"at_rest", 36.0f, true, 0.0096f, 0.0096f},
        // Stretched by the max velocity distance: max velocity towards the entity ahead.
        SpringCase{"stretched_once", 56.0f, true, 0.0f, -384.0f},
        // Twice as far beyond the rest distance: twice max velocity, no cap.
        SpringCase{"stretched_twice", 76.0f, true, 0.0f, -768.0f},
        // Ten pixels short: backs away at 10 x 400 / 20 = 200.
        SpringCase{"too_close", 26.0f, true, 0.0f, 192.0f},
        // The trailer in the same place only drifts.
        SpringCase{"too_close_without_push", 26.0f, false, 0.0096f, 0.0096f},
        // Centres on top of each other back away downwards.
        SpringCase{"same_centre", 0.0f, true, 0.0f, 691.2f}),
    CaseName());

TEST_F(PlayerChainControllerTest, LinkBelowTheBottomBoundIsPushedUp)
{
    // Top-left y 10 pixels below 740 - 10; dt 0 isolates the push from the blend.
    m_link.setPosition(Vector2(495.0f, 740.0f));
    m_spring->setVelocity(Vector2(50.0f, 20.0f));
    m_link.update(0.0f);
    EXPECT_FLOAT_EQ(m_spring->getVelocity().getX(), 0.0f);
    EXPECT_FLOAT_EQ(m_spring->getVelocity().getY(), 20.0f - 1000.0f);
}

TEST_F(PlayerChainControllerTest, RefusesBoundsBeyondTheCoordinates)
{
    for (const char* value : {"1e20", "-1e20", "nan", "-inf", "-16777217"}) {
        PropertySetManager::getInstance()->getPropertySet("player")->setValue("bottomBound", value);
        try {
            PlayerChainController spring;
            ADD_FAILURE() << value << " was accepted";
        } catch (const std::string& message) {
            EXPECT_EQ(message, std::string("Value ") + value + " for key bottomBound in PropertySet player is out of range!");
        }
    }
}

TEST_F(PlayerChainControllerTest, DampingTakesTheFractionDtAndALongFrameStops)
{
    hangBelow(36.0f);
    m_spring->setVelocity(Vector2(0.01f, 0.01f));
    m_link.update(0.02f);
    // The target equals the velocity, so only the damping acts: 2 % at dt 0.02.
    EXPECT_NEAR(m_spring->getVelocity().getX(), 0.0098f, 1e-6f);

    hangBelow(76.0f);
    m_link.update(1.0f);
    EXPECT_FLOAT_EQ(m_spring->getVelocity().getX(), 0.0f);
    EXPECT_FLOAT_EQ(m_spring->getVelocity().getY(), 0.0f);
}

TEST_F(PlayerChainControllerTest, LinkFollowsAMovingEntity)
{
    m_ahead.setPosition(Vector2(590.0f, 290.0f));
    for (int i = 0; i < 200; ++i) {
        m_link.update(0.02f);
    }
    const Vector2 d = m_ahead.getCenter() - m_link.getCenter();
    EXPECT_NEAR(d.length(), 36.0f, 1.0f);
}

TEST_F(PlayerChainControllerTest, NoEntityAheadLeavesTheLinkAlone)
{
    PlayerChain loose;
    loose.setRenderable(new Box(10, 10));
    PlayerChainController* spring = new PlayerChainController();
    loose.setController(spring);
    loose.setPosition(Vector2(10.0f, 10.0f));
    loose.update(0.02f);
    EXPECT_FLOAT_EQ(loose.getX(), 10.0f);
    EXPECT_FLOAT_EQ(loose.getY(), 10.0f);
}

TEST_F(PlayerChainControllerTest, ZeroStretchDistanceGivesNoNaN)
{
    m_spring->setMaxVelocityDistance(0.0f);
    hangBelow(60.0f);
    m_link.update(0.02f);
    EXPECT_TRUE(std::isfinite(m_link.getX()));
    EXPECT_TRUE(std::isfinite(m_link.getY()));
}

}
