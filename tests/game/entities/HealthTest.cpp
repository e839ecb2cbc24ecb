/*
 * Checks that damage is subtracted from the health and that the owner is set dead whenever a hit
 * leaves zero or less. Owner counts those calls, so repeated deaths show up as well as the final
 * state.
 */
#include "game/entities/Health.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/world/Entity.h"

namespace {

// Counts the calls that set it dead.
class Owner : public Entity {
public:
    void setAlive(bool alive) override
    {
        if (!alive) {
            ++m_deathCalls;
        }
        Entity::setAlive(alive);
    }
    int m_deathCalls = 0;
};

}

TEST(Health, TakeDamageKillsAtZeroOrBelowOnEveryCall)
{
    struct Case {
        float health;
        std::vector<float> hits;
        float left;
        int deathCalls;
    };
    // The fourth case goes 5, 1, -2, -2: the second hit kills, and the hit of 0 reports the death
    // again. A negative hit heals, from 5 to 8.
    const Case cases[] = {
        {10.0f, {10.0f}, 0.0f, 1},
        {10.0f, {9.5f}, 0.5f, 0},
        {-1.0f, {0.0f}, -1.0f, 1},
        {5.0f, {4.0f, 3.0f, 0.0f}, -2.0f, 2},
        {5.0f, {-3.0f}, 8.0f, 0},
    };
    for (const Case& c : cases) {
        Owner owner;
        Health health;
        health.setOwner(&owner);
        health.setHealth(c.health);
        for (float hit : c.hits) {
            health.takeDamage(hit);
        }
        SCOPED_TRACE(c.health);
        EXPECT_FLOAT_EQ(health.getHealth(), c.left);
        EXPECT_EQ(owner.m_deathCalls, c.deathCalls);
        EXPECT_EQ(owner.isAlive(), c.deathCalls == 0);
    }
}

// Only takeDamage() looks at the limit, so a health of 0 can be set on a living owner.
TEST(Health, SettersNeverKill)
{
    Owner owner;
    Health health;
    health.setOwner(&owner);
    health.setHealth(0.0f);
    health.setDamage(-4.0f);
    EXPECT_TRUE(owner.isAlive());
    EXPECT_EQ(health.getDamage(), -4.0f);
    EXPECT_EQ(health.getOwner(), &owner);
}

TEST(Health, WithoutOwnerOnlyTheValueChanges)
{
    Health health;
    // A new record starts at 0.
    health.takeDamage(3.0f);
    EXPECT_FLOAT_EQ(health.getHealth(), -3.0f);
}
