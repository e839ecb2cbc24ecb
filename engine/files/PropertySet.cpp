/*
 * Keeps string pairs in a map under a set name, which also identifies the set in the missing-key
 * error.
 */
#include "engine/files/PropertySet.h"

std::string PropertySet::getName() const
{
    return m_name;
}

void PropertySet::setName(const std::string& name)
{
    m_name = name;
}

std::string PropertySet::getValue(const std::string& key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        throw "Value for key " + key + " not in PropertySet " + m_name + "!";
    }
    return found->second;
}

void PropertySet::setValue(const std::string& key, const std::string& value)
{
    // Adds the key or replaces its earlier value, so the last one set wins.
    m_values[key] = value;
}
