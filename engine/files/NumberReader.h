#pragma once

#include <cstdint>
#include <string>

class PropertySet;

// The numbers of the data files: text converted with strtod (text that is not a number gives
// 0), truncated toward zero where an integer is needed. A number that cannot go where it is
// needed is refused with the std::string
// "Value " + text + " for " + what + " in " + place + " is out of range!",
// for a property set "for key " + key + " in PropertySet " + name. A missing key throws as
// PropertySet::getValue does.
class NumberReader {
public:
    // Up to this size a float holds every whole number: the limit of the pixel coordinates and
    // of the scroll speed read from files.
    static constexpr double LargestCoordinate = 16777216.0;

    // strtod of the text.
    static double number(const std::string& text);
    // strtol of the text in base 0: decimal, hexadecimal after 0x, octal after a leading 0.
    static long integer(const std::string& text);
    // The text's number, refused unless it lies within [lowest, highest]; NaN never does.
    static double bounded(const std::string& text, double lowest, double highest,
                          const std::string& what, const std::string& place);
    // A pixel coordinate: the text's number, refused beyond LargestCoordinate on either side.
    static double coordinate(const std::string& text, const std::string& what,
                             const std::string& place);

    // The key's number; NaN and infinities are refused.
    static double number(const PropertySet& set, const std::string& key);
    // The key's number as a float; NaN, infinities and numbers beyond a float are refused.
    static float real(const PropertySet& set, const std::string& key);
    // A whole pixel coordinate: the key's coordinate truncated toward zero.
    static int coordinate(const PropertySet& set, const std::string& key);
    // The key's number truncated toward zero, clamped into int's range; NaN is refused.
    static int whole(const PropertySet& set, const std::string& key);
    // The key's number truncated toward zero, clamped into [0, 2^32 - 1]; NaN is refused.
    static std::uint32_t count(const PropertySet& set, const std::string& key);
    // The key's number as a colour channel; NaN is refused.
    static std::uint8_t channel(const PropertySet& set, const std::string& key);
    // True when the key's number is not 0.
    static bool flag(const PropertySet& set, const std::string& key);

    // Truncated toward zero to an int; beyond int's range its nearest end; NaN gives 0.
    static int truncate(double value);
    // A colour channel: the low 8 bits of the value truncated to an int (so beyond int's range
    // 255 above and 0 below).
    static std::uint8_t channel(double value);

private:
    // The key's number within [lowest, highest], refused naming the set and the key.
    static double bounded(const PropertySet& set, const std::string& key, double lowest,
                          double highest);
};
