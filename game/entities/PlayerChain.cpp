/*
 * Sets up a chain link and ties it to the entity ahead. build makes the spring and picture, and
 * attach stores the entity ahead and places the link. When that entity is the ship, the link also
 * registers with it, so that whichever of the two is deleted first tells the other.
 */
#include "game/entities/PlayerChain.h"

#include <memory>
#include <string>

#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/PlayerChainController.h"
#include "game/entities/Player.h"

PlayerChain::PlayerChain() : m_previous(nullptr), m_previousPlayer(nullptr)
{
}

PlayerChain::PlayerChain(Entity* previous) : PlayerChain()
{
    attach(previous);
}

PlayerChain::~PlayerChain()
{
    if (m_previousPlayer) {
        m_previousPlayer->unlink(this);
    }
}

void PlayerChain::init()
{
    build();
    EntityManager::getInstance()->add(this, 255);
}

void PlayerChain::build()
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("playerchain");
    auto spring = std::make_unique<PlayerChainController>();
    spring->setNextDistance(NumberReader::real(set, "NextDistance"));
    spring->setMaxVelocity(NumberReader::real(set, "MaxVelocity"));
    spring->setMaxVelocityDistance(NumberReader::real(set, "MaxVelocityDistance"));
    // Parking moves the link, so a place given by an earlier attach is lost here, though the
    // entity ahead is kept.
    park();
    spring->init();
    // The new spring takes over before the old controller is freed, so the link never holds a
    // deleted one.
    Controller* attached = getController();
    setController(spring.release());
    delete attached;
    replaceRenderable(new orv::Sprite(set.getValue("ChainImage")));
}

void PlayerChain::attach(Entity* previous)
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("playerchain");
    // The old ship must drop its entry first, or it would later call a link that no longer follows
    // it.
    if (m_previousPlayer) {
        m_previousPlayer->unlink(this);
    }
    m_previous = previous;
    m_previousPlayer = dynamic_cast<Player*>(previous);
    if (m_previousPlayer) {
        m_previousPlayer->link(this);
    }

    // Positions are top-left corners, but the rest distance runs between centres. With the
    // previous centre at (100, 100), half (10, 10) and 30 straight down, the position is (90, 120)
    // and the centre (100, 130).
    const Vector2 half = getCenter() - getPosition();
    Vector2 direction(NumberReader::real(set, "StartX"), NumberReader::real(set, "StartY"));
    // No direction given: hang straight down.
    if (!(direction.length() > 0.0f)) {
        direction = Vector2(0.0f, 1.0f);
    }
    direction.setLength(NumberReader::real(set, "NextDistance"));
    setPosition(previous->getCenter() - half + direction);
}

Entity* PlayerChain::getPrevious()
{
    return m_previous;
}

void PlayerChain::forgetPlayer(Player* player)
{
    // No unlink here: the ship is walking its list while it calls this.
    if (m_previousPlayer == player) {
        m_previous = nullptr;
        m_previousPlayer = nullptr;
    }
}

// The new picture must not be the current one, which is freed at the end.
void PlayerChain::replaceRenderable(orv::Renderable* renderable)
{
    orv::Renderable* replaced = m_renderable;
    setRenderable(renderable);
    delete replaced;
}

void PlayerChain::park()
{
    Renderer* renderer = Renderer::getInstance();
    setPosition(Vector2(static_cast<float>(renderer->getWidth()),
                        static_cast<float>(renderer->getHeight())));
}
