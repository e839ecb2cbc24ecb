#include "game/entities/PlayerChain.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/PlayerChainController.h"
#include "game/entities/Player.h"

namespace {

float number(const PropertySet& set, const std::string& key)
{
    return static_cast<float>(std::strtod(set.getValue(key).c_str(), nullptr));
}

}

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
    spring->setNextDistance(number(set, "NextDistance"));
    spring->setMaxVelocity(number(set, "MaxVelocity"));
    spring->setMaxVelocityDistance(number(set, "MaxVelocityDistance"));
    park();
    spring->init();
    Controller* attached = getController();
    setController(spring.release());
    delete attached;
    replaceRenderable(new orv::Sprite(set.getValue("ChainImage")));
}

void PlayerChain::attach(Entity* previous)
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("playerchain");
    if (m_previousPlayer) {
        m_previousPlayer->unlink(this);
    }
    m_previous = previous;
    m_previousPlayer = dynamic_cast<Player*>(previous);
    if (m_previousPlayer) {
        m_previousPlayer->link(this);
    }

    const Vector2 half = getCenter() - getPosition();
    Vector2 direction(number(set, "StartX"), number(set, "StartY"));
    // No direction given: hang straight down.
    if (!(direction.length() > 0.0f)) {
        direction = Vector2(0.0f, 1.0f);
    }
    direction.setLength(number(set, "NextDistance"));
    setPosition(previous->getCenter() - half + direction);
}

Entity* PlayerChain::getPrevious()
{
    return m_previous;
}

void PlayerChain::forgetPlayer(Player* player)
{
    if (m_previousPlayer == player) {
        m_previous = nullptr;
        m_previousPlayer = nullptr;
    }
}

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
