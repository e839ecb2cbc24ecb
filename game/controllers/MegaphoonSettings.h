#pragma once

#include <string>

// Reads the megaphoon's property set "megaphoon" at the moment a value is needed.
class MegaphoonSettings {
public:
    // Every sheet of the megaphoon is cut into frames of this size.
    static constexpr unsigned FrameWidth = 60;
    static constexpr unsigned FrameHeight = 45;

    // A missing set or key throws a std::string.
    static std::string text(const std::string& key);
    // The value converted with strtod; text that is not a number gives 0.
    static float number(const std::string& key);
};
