/*
 * Drives an Enemy by hand through contacts, damage, death and leaving the screen, with a probe
 * controller that fixes its health, damage and picture and records what it hears. Each test makes
 * an enemy in the world, calls update and touch itself, then reads the health record, the probe's
 * lists and the entity layers. Order matters: damage scales with the dt of the latest update, so a
 * test that wants damage updates first, and hit flashes depend on how far advance has moved the
 * clock.
 */
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/EnemyController.h"
#include "game/entities/Enemy.h"
#include "game/entities/Explosion.h"
#include "game/entities/Health.h"
#include "game/entities/ShotEnemyHitExplosion.h"
#include "support/EntityLayers.h"
#include "support/HeadlessWorld.h"
#include "tests/game/entities/Toucher.h"

namespace {

// Stands still with a 40 x 40 picture, the given health and damage, and counts what it is told.
class ProbeController : public EnemyController {
public:
    ProbeController(float health, float damage) : m_startHealth(health), m_damage(damage) {}

    void update(float) override {}
    void init() override
    {
        ++inits;
        // The health record is written without a null test, so the enemy must have one before its
        // controller is initialised.
        m_entity->getHealth()->setHealth(m_startHealth);
        m_entity->getHealth()->setDamage(m_damage);
        show(new orv::Sprite("enemy_standard_hit.png"));
    }
    void onCollision(Entity* other, const Vector2&, const Vector2&, bool) override
    {
        // Null is stored too, as the mark of a wall. Both lists grow together, so one index
        // describes one contact.
        heard.push_back(other);
        // The contact is heard before the damage is applied.
        healthWhenHeard.push_back(m_entity->getHealth()->getHealth());
    }

    int inits = 0;
    std::vector<Entity*> heard;
    std::vector<float> healthWhenHeard;

private:
    float m_startHealth;
    float m_damage;
};

// Something without a health record that touches the enemy.
class Bare : public Entity {};

class EnemyTest : public HeadlessWorld {
protected:
    // The controller goes in before init because the enemy's init passes on to it. The enemy then
    // belongs to the world, so tests end it through the entity manager and do not delete it.
    Enemy* makeEnemy(float health, float x = 100.0f, float y = 200.0f)
    {
        Enemy* enemy = new Enemy();
        m_probe = new ProbeController(health, 5.0f);
        enemy->setController(m_probe);
        enemy->init();
        enemy->addToWorld();
        enemy->setX(x);
        enemy->setY(y);
        return enemy;
    }

    // Probe of the latest makeEnemy call only; a second enemy replaces it.
    ProbeController* m_probe = nullptr;
};

TEST_F(EnemyTest, InitGivesRadiusTwentyThenLetsTheControllerSetTheRecord)
{
    Enemy* enemy = makeEnemy(30.0f);
    EXPECT_EQ(m_probe->inits, 1);
    EXPECT_FLOAT_EQ(enemy->getCollisionRadius(), 20.0f);
    ASSERT_NE(enemy->getHealth(), nullptr);
    EXPECT_FLOAT_EQ(enemy->getHealth()->getHealth(), 30.0f);
    EXPECT_FLOAT_EQ(enemy->getHealth()->getDamage(), 5.0f);
    EXPECT_TRUE(inPlay(enemy, 1));
    EXPECT_EQ(enemy->getWidth(), 40u);
}

TEST_F(EnemyTest, LeavesOnlyOnceTheTopEdgeIsBelowTheScreen)
{
    struct Case {
        float y;
        bool alive;
    };
    // The probe never moves the enemy, so update judges exactly the given y. A top edge at 768
    // still counts as on screen, and being far above it is no reason to go.
    for (const Case& c : {Case{768.0f, true}, Case{768.5f, false}, Case{-500.0f, true}}) {
        Enemy* enemy = makeEnemy(10.0f, 100.0f, c.y);
        enemy->update(0.02f);
        EXPECT_EQ(enemy->isAlive(), c.alive) << c.y;
    }
}

// Damage is the toucher's damage times the dt of the enemy's latest update, once per report.
TEST_F(EnemyTest, DamageIsTheTouchersRateTimesTheFrameTime)
{
    struct Case {
        float damage;
        float dt;
        int contacts;
        float healthLeft;
    };
    // First row: 100 x 0.02 takes 2 from 50 and leaves 48; a second contact in the same frame
    // takes 2 more.
    for (const Case& c : {Case{100.0f, 0.02f, 1, 48.0f}, Case{100.0f, 0.02f, 2, 46.0f},
                          Case{100.0f, 0.01f, 1, 49.0f}, Case{0.0f, 0.02f, 3, 50.0f}}) {
        Enemy* enemy = makeEnemy(50.0f);
        Toucher shot(c.damage);
        enemy->update(c.dt);
        for (int i = 0; i < c.contacts; ++i) {
            touch(enemy, &shot);
        }
        EXPECT_FLOAT_EQ(enemy->getHealth()->getHealth(), c.healthLeft)
            << c.damage << " x " << c.dt << " x " << c.contacts;
        EXPECT_TRUE(enemy->isAlive());
        // Ended by hand so that the sweep clears it out before the next row makes its own.
        enemy->setAlive(false);
        EntityManager::getInstance()->removeDead();
    }
}

TEST_F(EnemyTest, ContactBeforeAnyUpdateDoesNoDamage)
{
    // With no update yet the frame time counts as zero, so even a rate of 1000 takes nothing from
    // a health of 1.
    Enemy* enemy = makeEnemy(1.0f);
    Toucher shot(1000.0f);
    touch(enemy, &shot);
    EXPECT_TRUE(enemy->isAlive());
    EXPECT_FLOAT_EQ(enemy->getHealth()->getHealth(), 1.0f);
}

// Who hears of a contact and what it shows: a wall only the controller, an entity without a
// record only a flash, an entity with a record both, and the controller before the damage.
TEST_F(EnemyTest, WallsBareEntitiesAndDamagingEntitiesAreToldApart)
{
    advance(1.0);
    Enemy* enemy = makeEnemy(50.0f);
    enemy->update(0.02f);
    // Moves past the half second after construction in which no flash can show; otherwise the
    // wall's missing flash would prove nothing.
    advance(1.0);

    touch(enemy, nullptr);
    EXPECT_EQ(countInLayer<ShotEnemyHitExplosion>(2), 0u) << "a wall shows no flash";
    ASSERT_EQ(m_probe->heard.size(), 1u);
    EXPECT_EQ(m_probe->heard[0], nullptr);
    EXPECT_FLOAT_EQ(enemy->getHealth()->getHealth(), 50.0f);

    Bare bare;
    touch(enemy, &bare);
    EXPECT_EQ(countInLayer<ShotEnemyHitExplosion>(2), 1u);
    EXPECT_EQ(m_probe->heard.size(), 1u) << "a toucher without a record is not passed on";

    // The bare entity's flash started a new interval, which has to pass before the shot can show
    // its own.
    advance(1.0);
    Toucher shot(100.0f);
    touch(enemy, &shot);
    EXPECT_EQ(countInLayer<ShotEnemyHitExplosion>(2), 2u);
    ASSERT_EQ(m_probe->heard.size(), 2u);
    EXPECT_EQ(m_probe->heard[1], &shot);
    EXPECT_FLOAT_EQ(m_probe->healthWhenHeard[1], 50.0f);
    EXPECT_FLOAT_EQ(enemy->getHealth()->getHealth(), 48.0f);
}

// Flashes are spaced by half a second of wall clock from construction and sit with their
// top-left corner on the enemy's centre.
TEST_F(EnemyTest, HitFlashesComeAtMostEveryHalfSecondOnTheCentre)
{
    Enemy* enemy = makeEnemy(50.0f, 100.0f, 200.0f);
    Toucher shot(0.0f);
    touch(enemy, &shot);
    EXPECT_EQ(countInLayer<ShotEnemyHitExplosion>(2), 0u) << "too soon after construction";

    advance(0.5);
    touch(enemy, &shot);
    touch(enemy, &shot);
    ASSERT_EQ(countInLayer<ShotEnemyHitExplosion>(2), 1u) << "two contacts, one flash";
    // New entities join the end of the layer's list, so the last one is the flash just made.
    const Entity* flash = entityLayer(2).back();
    // The picture is 40 x 40, so a corner at (100, 200) puts the centre at (120, 220).
    EXPECT_FLOAT_EQ(flash->getX(), 120.0f);
    EXPECT_FLOAT_EQ(flash->getY(), 220.0f);
    EXPECT_EQ(flash->getWidth(), 10u);

    advance(0.49);
    touch(enemy, &shot);
    EXPECT_EQ(countInLayer<ShotEnemyHitExplosion>(2), 1u);
    // 0.49 and 0.01 make up the half second since the last flash, not since the last contact: the
    // one refused at 0.49 did not restart the wait.
    advance(0.01);
    touch(enemy, &shot);
    EXPECT_EQ(countInLayer<ShotEnemyHitExplosion>(2), 2u);
}

TEST_F(EnemyTest, DeathMakesOneCentredExplosionAndTheEnemyIsRemovedAtTheNextSweep)
{
    Enemy* enemy = makeEnemy(1.0f, 100.0f, 200.0f);
    Toucher shot(100.0f);
    // Gives the contact a frame time: 100 x 0.02 is 2, enough to use up a health of 1.
    enemy->update(0.02f);
    touch(enemy, &shot);
    EXPECT_FALSE(enemy->isAlive());
    // Flashes are taken off the count so that only the death explosion is left.
    ASSERT_EQ(countInLayer<Explosion>(2) - countInLayer<ShotEnemyHitExplosion>(2), 1u);
    const Entity* explosion = entityLayer(2).back();
    EXPECT_EQ(explosion->getWidth(), 50u);
    EXPECT_FLOAT_EQ(explosion->getX(), 95.0f) << "25 pixels left of the centre";
    EXPECT_FLOAT_EQ(explosion->getY(), 195.0f);

    EntityManager::getInstance()->removeDead();
    // After the sweep the pointer may only be compared, as inPlay does, not followed.
    EXPECT_FALSE(inPlay(enemy, 1));
    EXPECT_EQ(countInLayer<Explosion>(2), 1u) << "the explosion plays on";
}

TEST_F(EnemyTest, EveryDamagingContactThatLeavesItDeadMakesAnExplosion)
{
    Enemy* enemy = makeEnemy(1.0f);
    Toucher shot(100.0f);
    enemy->update(0.02f);
    touch(enemy, &shot);
    // The enemy is already dead but not yet swept, so it still takes contacts, and this one makes
    // a second explosion.
    touch(enemy, &shot);
    EXPECT_EQ(countInLayer<Explosion>(2), 2u);
}

}
