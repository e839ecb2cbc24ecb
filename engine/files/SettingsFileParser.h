#pragma once

#include "engine/files/FileParser.h"

class PropertySetManager;

// Turns each section into a property set: the first token names the set, the rest are
// key/value pairs.
class SettingsFileParser : public FileParser {
public:
    explicit SettingsFileParser(PropertySetManager* target);

    void handleSection(const std::vector<std::string>& tokens,
                       std::vector<std::string>::const_iterator begin,
                       std::vector<std::string>::const_iterator end) override;

private:
    PropertySetManager* m_target;
};
