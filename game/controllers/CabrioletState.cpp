/*
 * Gives the cabriolet's states shared access to their property set and one way to play a sheet
 * once.
 */
#include "game/controllers/CabrioletState.h"

#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Animation.h"
#include "engine/render/OneTimePlayer.h"
#include "engine/world/Entity.h"

namespace {

const unsigned FrameSide = 80;

}

std::string CabrioletState::text(const std::string& key)
{
    return PropertySetManager::getInstance()->getPropertySet("cabriolet")->getValue(key);
}

float CabrioletState::number(const std::string& key)
{
    return NumberReader::real(*PropertySetManager::getInstance()->getPropertySet("cabriolet"), key);
}

orv::Animation* CabrioletState::showOnce(const std::string& key, orv::OneTimePlayer*& player)
{
    // Looked up before anything is allocated or shown, so a lookup that throws leaves the graphics
    // and the caller's player unchanged.
    const std::string sheet = text(key);
    orv::OneTimePlayer* fresh = new orv::OneTimePlayer;
    orv::Animation* animation = new orv::Animation(sheet, FrameSide, FrameSide, fresh);
    show(animation);
    // Freed only after show has replaced the graphics; on a state's first call it is null and
    // nothing happens.
    delete player;
    player = fresh;
    return animation;
}
