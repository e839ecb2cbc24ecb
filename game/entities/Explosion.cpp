/*
 * Plays a randomly chosen sheet once and then removes itself. init() draws the name and passes it
 * to start(), which builds player and animation and enters the world; logic() watches the player
 * until it has finished. The caller positions the entity after init(), because start() overwrites
 * its position.
 */
#include "game/entities/Explosion.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Animation.h"
#include "engine/render/OneTimePlayer.h"
#include "engine/render/Renderer.h"
#include "engine/world/EntityManager.h"

namespace {

const char* const ImageKeys[] = {"Image1", "Image2", "Image3", "Image4", "Image5",
                                 "Image6", "Image7", "Image8", "Image9"};
const unsigned FrameSide = 50;
// Past the top layer: the manager puts it on the top one.
const std::uint8_t AboveEverything = 255;

}

Explosion::Explosion() : m_animation(nullptr), m_player(nullptr)
{
}

Explosion::~Explosion()
{
    delete m_player;
}

void Explosion::init()
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("explosion");
    std::vector<std::string> names;
    for (const char* key : ImageKeys) {
        names.push_back(set.getValue(key));
    }
    // The remainder by the nine names gives an index from 0 to 8, so a new key joins the draw
    // without further changes.
    start(names[static_cast<unsigned>(std::rand()) % names.size()], FrameSide, FrameSide);
}

void Explosion::logic(float)
{
    // Before start() there is no player, and the entity simply stays alive.
    if (m_player != nullptr && m_player->isFinished()) {
        setAlive(false);
    }
}

void Explosion::start(const std::string& imageName, unsigned frameWidth, unsigned frameHeight)
{
    // The player is kept apart from the animation because logic() queries it and the destructor
    // frees it.
    m_player = new orv::OneTimePlayer();
    m_animation = new orv::Animation(imageName, frameWidth, frameHeight, m_player);
    setRenderable(m_animation);
    Renderer* renderer = Renderer::getInstance();
    setX(static_cast<float>(renderer->getWidth()));
    setY(static_cast<float>(renderer->getHeight()));
    EntityManager::getInstance()->add(this, AboveEverything);
}
