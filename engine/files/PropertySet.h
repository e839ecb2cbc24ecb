#pragma once

#include <map>
#include <string>

// A named set of key/value strings; keys are case-sensitive, one value per key.
class PropertySet {
public:
    std::string getName() const;
    void setName(const std::string& name);

    // Throws a std::string when the key is missing.
    std::string getValue(const std::string& key) const;
    void setValue(const std::string& key, const std::string& value);

private:
    std::string m_name;
    std::map<std::string, std::string> m_values;
};
