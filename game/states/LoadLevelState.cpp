#include "game/states/LoadLevelState.h"

#include <cstdlib>
#include <ctime>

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
    EntityFactory* factory = EntityFactory::getInstance();
    PlayerTrailer* trailer = static_cast<PlayerTrailer*>(factory->create("playertrailer"));
    PlayerChain* secondLink = static_cast<PlayerChain*>(factory->create("playerchain"));
    PlayerChain* firstLink = static_cast<PlayerChain*>(factory->create("playerchain"));
    m_player = static_cast<Player*>(factory->create("player"));

    firstLink->init();
    secondLink->init();
    trailer->init();
    m_player->init();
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
