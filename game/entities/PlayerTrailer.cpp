/*
 * Extends the chain link into a part with health of its own that smokes, blows exhaust and takes
 * hits. init creates the timers, emitters and health record, then uses the base's build and enters
 * the world last. logic runs smoke and exhaust on separate timers, and onCollision limits damage
 * with a third. The trailer can hold the ship twice, as the entity ahead and as the player set by
 * setPlayer, and each has its own registration to undo.
 */
#include "game/entities/PlayerTrailer.h"

#include <string>

#include "engine/app/Timer.h"
#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Sprite.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/PlayerChainController.h"
#include "game/entities/Health.h"
#include "game/entities/Player.h"
#include "game/entities/PlayerTrailerHealthParticleSystem.h"
#include "game/entities/TrailerParticleSystem.h"

PlayerTrailer::PlayerTrailer()
    : m_player(nullptr), m_exhaustTimer(nullptr), m_exhaustEmitter(nullptr), m_maxHealth(0.0f),
      m_smokeTimer(nullptr), m_hitTimer(nullptr), m_smokeEmitter(nullptr), m_playerShip(nullptr)
{
}

PlayerTrailer::PlayerTrailer(Entity* previous) : PlayerTrailer()
{
    attach(previous);
}

PlayerTrailer::~PlayerTrailer()
{
    // Takes back only the setPlayer registration; the base destructor takes back the one made by
    // attach.
    if (m_playerShip) {
        m_playerShip->unlink(this);
    }
    delete m_health;
    m_health = nullptr;
    delete m_exhaustTimer;
    delete m_exhaustEmitter;
    delete m_smokeTimer;
    delete m_hitTimer;
    delete m_smokeEmitter;
}

// Losing the trailer loses the ship too. Only death is passed on: reviving the trailer leaves the
// ship as it is.
void PlayerTrailer::setAlive(bool alive)
{
    PlayerChain::setAlive(alive);
    if (!alive && m_player) {
        m_player->setAlive(false);
    }
}

void PlayerTrailer::init()
{
    m_exhaustTimer = new Timer();
    m_smokeTimer = new Timer();
    m_hitTimer = new Timer();
    m_exhaustEmitter = new TrailerParticleSystem();
    m_smokeEmitter = new PlayerTrailerHealthParticleSystem();

    Health* record = new Health();
    record->setOwner(this);
    record->setDamage(100.0f);
    record->setHealth(1000.0f);
    m_health = record;

    // build is used instead of the base init, which would already add the trailer to the world
    // here, before its values are read and its picture is set.
    build();

    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("playerchain");
    setCollisionRadius(NumberReader::real(set, "CollisionRadius"));
    // Frees the chain picture that build has just set.
    replaceRenderable(new orv::Sprite(set.getValue("TrailerImage")));
    if (PlayerChainController* spring = dynamic_cast<PlayerChainController*>(getController())) {
        spring->setPushAway(false);
    }

    m_exhaustEmitter->setSpeedRange(25);
    m_exhaustEmitter->setMinSpeed(15);
    m_exhaustEmitter->setCount(1);
    m_exhaustEmitter->setSpreadX(1);
    m_exhaustEmitter->setSpreadY(10);
    m_smokeEmitter->setSpeedRange(30);
    m_smokeEmitter->setMinSpeed(25);
    m_smokeEmitter->setSpreadX(3);
    m_smokeEmitter->setSpreadY(10);
    record->setDamage(NumberReader::real(set, "TrailerDamage"));
    record->setHealth(NumberReader::real(set, "TrailerHealth"));
    // Taken after the configured health is in place, since the smoke count compares current health
    // with this value.
    m_maxHealth = record->getHealth();

    park();
    EntityManager::getInstance()->add(this, 255);
    CollisionManager::getInstance()->add(this, "Player");
}

void PlayerTrailer::logic(float)
{
    if (!m_smokeTimer) {
        return;
    }
    if (m_smokeTimer->getElapsedSeconds() > 0.5) {
        m_smokeEmitter->setCount(
            PlayerTrailerHealthParticleSystem::smokeCount(m_maxHealth, getHealth()->getHealth()));
        const Vector2 centre = getCenter();
        m_smokeEmitter->setX(centre.getX());
        m_smokeEmitter->setY(centre.getY());
        m_smokeEmitter->emit();
        m_smokeTimer->reset();
    }
    // One emitter serves both exhausts: it is moved to 10 and then 127 to the right of the left
    // edge, and emits at each.
    if (m_exhaustTimer->getElapsedSeconds() > 0.3) {
        m_exhaustEmitter->setX(getX() + 10.0f);
        m_exhaustEmitter->setY(getY() + 50.0f);
        m_exhaustEmitter->emit();
        m_exhaustEmitter->setX(getX() + 127.0f);
        m_exhaustEmitter->setY(getY() + 50.0f);
        m_exhaustEmitter->emit();
        m_exhaustTimer->reset();
    }
}

void PlayerTrailer::onCollision(Entity* other, const Vector2&, const Vector2&, bool)
{
    if (!other || !m_hitTimer) {
        return;
    }
    Health* record = other->getHealth();
    // Entities with no record or with health below 0 are ignored before the timer is looked at, so
    // they do not use up the one-second pause. Health of exactly 0 still hurts.
    if (!record || record->getHealth() < 0.0f) {
        return;
    }
    if (m_hitTimer->getElapsedSeconds() > 1.0) {
        getHealth()->takeDamage(record->getDamage());
        m_hitTimer->reset();
    }
}

void PlayerTrailer::setPlayer(Entity* player)
{
    // Leaving the former ship first keeps it from calling a trailer that now belongs to another.
    if (m_playerShip) {
        m_playerShip->unlink(this);
    }
    m_player = player;
    m_playerShip = dynamic_cast<Player*>(player);
    if (m_playerShip) {
        m_playerShip->link(this);
    }
}

void PlayerTrailer::forgetPlayer(Player* player)
{
    if (m_playerShip == player) {
        m_player = nullptr;
        m_playerShip = nullptr;
    }
    // Called whether or not the player matched, because the entity ahead is tracked separately and
    // may be this ship too.
    PlayerChain::forgetPlayer(player);
}
