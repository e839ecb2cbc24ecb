#include "game/controllers/SoundwaveController.h"
#include "game/controllers/StandardDeluxeController.h"
#include "game/controllers/StandardEnemyController.h"
#include "game/entities/EntityFactory.h"

#include <memory>

#include "engine/world/Controller.h"
#include "engine/world/Entity.h"
#include "game/controllers/CabrioletCreateTreeController.h"
#include "game/controllers/CabrioletNutController.h"
#include "game/controllers/CabrioletTreeController.h"
#include "game/controllers/MegaphoonController.h"
#include "game/controllers/PlayerChainController.h"
#include "game/controllers/PlayerController.h"
#include "game/controllers/StandardTowerShotController.h"
#include "game/controllers/TurbogoController.h"
#include "game/entities/Enemy.h"
#include "game/entities/Explosion.h"
#include "game/entities/Player.h"
#include "game/entities/PlayerChain.h"
#include "game/entities/PlayerTrailer.h"
#include "game/entities/Shot.h"
#include "game/entities/ShotEnemyHitExplosion.h"
#include "game/entities/StandardTower.h"
#include "game/entities/Stump.h"

EntityFactory* EntityFactory::m_instance = nullptr;

namespace {

using Maker = Entity* (*)();

// One row of the type table: a name and how to build it; no maker yet means unknown.
struct Row {
    const char* name;
    Maker make;
};

// An entity of class E with a controller of class C attached. Each part is held until it has
// an owner, so a constructor that throws leaves nothing behind.
template <class E, class C>
Entity* withController()
{
    auto entity = std::make_unique<E>();
    entity->setController(new C);
    return entity.release();
}

// An entity of class E without a controller (or one that makes its own).
template <class E>
Entity* alone()
{
    return new E;
}

// An entity of class E with a controller of class C and the trailer's outline: a rectangle
// of 140 by 50 around the centre, closed by repeating its first point.
template <class E, class C>
Entity* withTrailerOutline()
{
    std::unique_ptr<Entity> entity(withController<E, C>());
    entity->addDot(-70.0f, 25.0f);
    entity->addDot(70.0f, 25.0f);
    entity->addDot(70.0f, -25.0f);
    entity->addDot(-70.0f, -25.0f);
    entity->addDot(-70.0f, 25.0f);
    return entity.release();
}

// A plain entity whose controller of class C is initialised, and so enters the world,
// before it is attached. The world takes the entity as the last step of that init: until then
// both are held here.
template <class C>
Entity* withInitialisedController()
{
    auto entity = std::make_unique<Entity>();
    auto controller = std::make_unique<C>();
    controller->setEntity(entity.get());
    controller->init();
    entity->setController(controller.release());
    return entity.release();
}

// The type names in lookup order. A row's maker is filled in when its classes exist.
const Row kTable[] = {
    {"player", withController<Player, PlayerController>},
    {"playerchain", withController<PlayerChain, PlayerChainController>},
    {"playertrailer", withTrailerOutline<PlayerTrailer, PlayerChainController>},
    {"enemy", withController<Enemy, StandardEnemyController>},
    {"standardEnemyDeluxe", withController<Enemy, StandardDeluxeController>},
    {"megaphoon", withController<Enemy, MegaphoonController>},
    {"turbogo", withController<Enemy, TurbogoController>},
    {"explosion", alone<Explosion>},
    {"shotenemyhitexplosion", alone<ShotEnemyHitExplosion>},
    {"soundwave", withController<Shot, SoundwaveController>},
    {"cabrioletNut", withController<Shot, CabrioletNutController>},
    {"standardTower", alone<StandardTower>},
    {"stump", alone<Stump>},
    {"standardTowerShot", withController<Shot, StandardTowerShotController>},
    {"cabrioletTree", withInitialisedController<CabrioletTreeController>},
    {"cabriolet", withController<Enemy, CabrioletCreateTreeController>},
};

}

EntityFactory* EntityFactory::getInstance()
{
    if (m_instance == nullptr) {
        m_instance = new EntityFactory;
    }
    return m_instance;
}

void EntityFactory::destroy()
{
    delete m_instance;
    m_instance = nullptr;
}

Entity* EntityFactory::create(const std::string& type)
{
    for (const Row& row : kTable) {
        if (type == row.name) {
            if (row.make == nullptr) {
                break;
            }
            return row.make();
        }
    }
    throw std::string("Entity ") + type + " does not exist and could not be created!";
}
