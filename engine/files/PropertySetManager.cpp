/*
 * Fills a registry of named property sets from settings files: loadFile hands this manager to a
 * parser, which calls addPropertySet for each named section it handles. The sets live on the heap,
 * so a pointer from getPropertySet survives later additions.
 */
#include "engine/files/PropertySetManager.h"

#include "engine/files/PropertySet.h"
#include "engine/files/SettingsFileParser.h"

#include <memory>

PropertySetManager* PropertySetManager::s_instance = nullptr;

PropertySetManager::PropertySetManager() = default;

PropertySetManager::PropertySetManager(const std::string& fileName)
{
    loadFile(fileName);
}

PropertySetManager::~PropertySetManager() = default;

PropertySetManager* PropertySetManager::getInstance()
{
    if (!s_instance) {
        s_instance = new PropertySetManager();
    }
    return s_instance;
}

void PropertySetManager::destroy()
{
    delete s_instance;
    s_instance = nullptr;
}

void PropertySetManager::loadFile(const std::string& fileName)
{
    SettingsFileParser parser(this);
    parser.parse("Data\\" + fileName);
}

void PropertySetManager::addPropertySet(const PropertySet& set)
{
    // The unique_ptr owns the copy until push_back has succeeded; if growing the vector throws,
    // the copy is freed.
    std::unique_ptr<PropertySet> copy(new PropertySet(set));
    m_sets.push_back(copy.get());
    copy.release();
}

PropertySet* PropertySetManager::getPropertySet(const std::string& name)
{
    for (PropertySet* set : m_sets) {
        if (set->getName() == name) {
            return set;
        }
    }
    throw "Propertyset " + name + " does not exist!";
}

void PropertySetManager::clear()
{
    for (PropertySet* set : m_sets) {
        delete set;
    }
    // Swapping with an empty vector gives back the capacity and leaves no deleted pointers for a
    // later lookup.
    std::vector<PropertySet*>().swap(m_sets);
}
