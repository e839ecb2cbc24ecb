#include "game/controllers/MegaphoonSettings.h"

#include <cstdlib>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"

std::string MegaphoonSettings::text(const std::string& key)
{
    return PropertySetManager::getInstance()->getPropertySet("megaphoon")->getValue(key);
}

float MegaphoonSettings::number(const std::string& key)
{
    return static_cast<float>(std::strtod(text(key).c_str(), nullptr));
}
