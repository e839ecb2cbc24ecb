/*
 * Starts the explosion animation with the sheet that "Image" names in its property set, cut into
 * square frames.
 */
#include "game/entities/ShotEnemyHitExplosion.h"

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"

namespace {

const unsigned FrameSide = 10;

}

void ShotEnemyHitExplosion::init()
{
    const PropertySet set = *PropertySetManager::getInstance()->getPropertySet("shotenemyhitexplosion");
    start(set.getValue("Image"), FrameSide, FrameSide);
}
