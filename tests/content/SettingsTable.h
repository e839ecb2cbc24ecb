#pragma once

#include <string>
#include <vector>

// Every set and key the game reads from the settings file, with the kind of its value.
struct SettingsKey
{
    enum class Kind
    {
        Flag,   // 0 or 1
        Number, // any number strtod reads wholly
        Int,    // a whole number (the game truncates)
        Image,  // a picture under Data
        Sound   // an entry of the sound pack
    };
    std::string set;
    std::string key;
    Kind kind;
};

const std::vector<SettingsKey>& settingsTable();
