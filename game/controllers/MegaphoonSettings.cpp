/*
 * Forwards a key to the shared property set manager; text comes back as stored, numbers go through
 * NumberReader, and nothing is cached between calls.
 */
#include "game/controllers/MegaphoonSettings.h"

#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"

std::string MegaphoonSettings::text(const std::string& key)
{
    return PropertySetManager::getInstance()->getPropertySet("megaphoon")->getValue(key);
}

float MegaphoonSettings::number(const std::string& key)
{
    return NumberReader::real(*PropertySetManager::getInstance()->getPropertySet("megaphoon"), key);
}
