#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <cmath>
#include <utility>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/math/Vector2.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/Controller.h"
#include "engine/world/Entity.h"
#include "engine/world/EntityManager.h"
#include "game/entities/LineShot.h"
#include "support/HeadlessWorld.h"

// Something in the group "Enemy": a circle of a given radius around a given centre.
class TestEnemy : public Entity {
public:
    TestEnemy(const Vector2& centre, float radius)
    {
        setPosition(centre);
        setCollisionRadius(radius);
    }
};

// A headless game with no scroll and the line settings below: 500 px/s (a small-bounce
// window of 0.128 s), three small bounces survived, damage 30, health 1.
class LineShotWorld : public HeadlessWorld {
protected:
    static constexpr float kSpeed = 500.0f;

    void SetUp() override
    {
        HeadlessWorld::SetUp();
        PropertySet set;
        set.setName("lineShot");
        const std::initializer_list<std::pair<const char*, const char*>> values = {
            {"SoundFire", "fire.wav"},          {"Velocity", "500"},
            {"MaxSmallBounces", "3"},           {"SoundHitWall1", "wallhit1.wav"},
            {"SoundHitWall2", "wallhit2.wav"},  {"SoundHitWall3", "wallhit3.wav"},
            {"SoundHitWall4", "wallhit4.wav"},  {"SoundHitAbsorbingWall", "absorb.wav"},
            {"Damage", "30"},                   {"Health", "1"}};
        for (const auto& [key, value] : values) {
            set.setValue(key, value);
        }
        PropertySetManager* sets = PropertySetManager::getInstance();
        sets->clear();
        sets->addPropertySet(set);
    }

    // A line at start flying in direction, owned by the entity world.
    static LineShot* makeLine(const Vector2& start, const Vector2& direction)
    {
        auto* line = new LineShot();
        line->setPosition(start);
        line->setPreviousPosition(start);
        line->init();
        line->getController()->setVelocity(direction);
        return line;
    }

    // Replaces the line's trail; the last point becomes its tip.
    static void setTrail(LineShot* line, std::initializer_list<Vector2> points)
    {
        line->getTrail().assign(points);
        line->setPosition(line->getTrail().back());
        line->setPreviousPosition(line->getTrail().back());
    }

    static TestEnemy* addEnemy(const Vector2& centre, float radius)
    {
        auto* enemy = new TestEnemy(centre, radius);
        EntityManager::getInstance()->add(enemy, 1);
        CollisionManager::getInstance()->add(enemy, "Enemy");
        return enemy;
    }
};

// Both coordinates within tolerance.
inline ::testing::AssertionResult nearPoint(const Vector2& actual, const Vector2& expected, float tolerance = 1e-3f)
{
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near ("
                                         << expected.x << ", " << expected.y << ")";
}
