/*
 * Picks and shows the looped picture of a turbogo that has just been hit. The constructor builds
 * player and animation while the interrupted state is still at hand, and init() later puts the
 * animation on the entity.
 */
#include "game/controllers/TurbogoHitController.h"

#include <string>
#include <typeinfo>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Animation.h"
#include "engine/render/LoopPlayer.h"
#include "game/controllers/TurbogoController.h"

namespace {

const unsigned kFrameSide = 40;

std::string hitSheet(const Controller* previous)
{
    // typeid compares the exact dynamic class, so a class derived from TurbogoController would get
    // the horned sheet. The null test must come first, since typeid of a dereferenced null pointer
    // throws; null also yields the horned sheet.
    const bool walking = previous != nullptr && typeid(*previous) == typeid(TurbogoController);
    const char* key = walking ? "HitAnimation" : "HitHornsAnimation";
    return PropertySetManager::getInstance()->getPropertySet("turbogo")->getValue(key);
}

}

TurbogoHitController::TurbogoHitController(Controller* previous)
    : EnemyHitController(nullptr), m_player(nullptr), m_animation(nullptr)
{
    const std::string sheet = hitSheet(previous);
    m_player = new orv::LoopPlayer;
    m_animation = new orv::Animation(sheet, kFrameSide, kFrameSide, m_player);
    // Held only once the animation exists, so a failure leaves the state with the entity.
    m_previous = previous;
}

TurbogoHitController::~TurbogoHitController()
{
    delete m_player;
}

void TurbogoHitController::init()
{
    show(m_animation);
}

orv::Animation* TurbogoHitController::getAnimation() const
{
    return m_animation;
}
