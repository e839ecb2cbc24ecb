#include "game/states/LoadLevelState.h"

#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/sound/SoundCache.h"
#include "engine/world/CollisionManager.h"
#include "game/app/Game.h"
#include "game/entities/EntityFactory.h"
#include "game/entities/Player.h"
#include "game/entities/PlayerChain.h"
#include "game/entities/PlayerTrailer.h"
#include "game/level/Level.h"
#include "game/states/GetReadyState.h"

namespace {

const char* const kLevelFile = "levels\\level01.lvl";
const char* const kMusic = "Lumo 4 beta 4.mp3";
const char* const kSecondLinkImage = "chain_part2.png";

// A part of the player's group, made by the factory for the type, which gives that class.
template <class Part>
std::unique_ptr<Part> make(const char* type)
{
    return std::unique_ptr<Part>(static_cast<Part*>(EntityFactory::getInstance()->create(type)));
}

// Initialises a part that puts itself into the world as the last step of its init, and lets go
// of it once it is there.
template <class Part>
Part* initIntoWorld(std::unique_ptr<Part>& part)
{
    part->init();
    return part.release();
}

}

void LoadLevelState::enter(Game* game)
{
    m_game = game;
    buildPlayer();
    m_level = new Level;
    SoundCache::getInstance()->getSound(kMusic);
    m_level->load(kLevelFile);
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    CollisionManager* collisions = CollisionManager::getInstance();
    collisions->addGroupPair("Player", "Enemy");
    collisions->addGroupPair("Player", "EnemyShot");
    collisions->addGroupPair("Enemy", "PlayerShot");
}

void LoadLevelState::buildPlayer()
{
    // Each part is held here until it is in the world, so a step that fails frees the parts
    // not yet there; the entity manager owns the others.
    auto madeTrailer = make<PlayerTrailer>("playertrailer");
    auto madeSecondLink = make<PlayerChain>("playerchain");
    auto madeFirstLink = make<PlayerChain>("playerchain");
    auto madePlayer = make<Player>("player");

    PlayerChain* firstLink = initIntoWorld(madeFirstLink);
    PlayerChain* secondLink = initIntoWorld(madeSecondLink);
    PlayerTrailer* trailer = initIntoWorld(madeTrailer);
    madePlayer->init();
    m_player = madePlayer.release();
    m_player->addToWorld();
    trailer->setPlayer(m_player);

    firstLink->attach(m_player);
    secondLink->attach(firstLink);
    trailer->attach(secondLink);

    secondLink->replaceRenderable(new orv::Sprite(kSecondLinkImage));
}

void LoadLevelState::exit()
{
    // Still held only when the game ends before the hand-over.
    delete m_level;
    m_level = nullptr;
}

void LoadLevelState::update(float)
{
    GetReadyState* next = new GetReadyState;
    next->setLevel(m_level);
    next->setPlayer(m_player);
    m_level = nullptr;
    m_game->changeState(next);
}

void LoadLevelState::render()
{
}
