#include "engine/files/SettingsFileParser.h"

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"

SettingsFileParser::SettingsFileParser(PropertySetManager* target)
    : m_target(target)
{
}

void SettingsFileParser::handleSection(const std::vector<std::string>&,
                                       std::vector<std::string>::const_iterator begin,
                                       std::vector<std::string>::const_iterator end)
{
    auto token = begin + 1;
    if (token == end) {
        return; // a section without a name makes no set
    }
    PropertySet set;
    set.setName(*token++);
    // A last key without a value is dropped.
    while (end - token >= 2) {
        set.setValue(token[0], token[1]);
        token += 2;
    }
    m_target->addPropertySet(set);
}
