#pragma once

#include <string>
#include <vector>

class PropertySet;

// The registry of property sets, in the order they were added; lookups answer with the first
// set of a name.
class PropertySetManager {
public:
    PropertySetManager();
    explicit PropertySetManager(const std::string& fileName);
    // Frees only the vector: clear() deletes the sets.
    ~PropertySetManager();

    PropertySetManager(const PropertySetManager&) = delete;
    PropertySetManager& operator=(const PropertySetManager&) = delete;

    static PropertySetManager* getInstance();
    static void destroy();

    // Reads the file "Data\" + fileName.
    void loadFile(const std::string& fileName);
    // Stores a copy of the set.
    void addPropertySet(const PropertySet& set);
    // Throws a std::string when no set has that name. Valid until clear().
    PropertySet* getPropertySet(const std::string& name);
    void clear();

private:
    std::vector<PropertySet*> m_sets;

    static PropertySetManager* s_instance;
};
