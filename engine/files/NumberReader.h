#pragma once

#include <cstdint>
#include <string>

class PropertySet;

// The numbers of the data files: text converted with strtod (text that is not a number gives
// 0), truncated toward zero where an integer is needed. A missing key throws as
// PropertySet::getValue does.
class NumberReader {
public:
    // strtod of the text.
    static double number(const std::string& text);
    // strtol of the text in base 0: decimal, hexadecimal after 0x, octal after a leading 0.
    static long integer(const std::string& text);

    // The key's number.
    static double number(const PropertySet& set, const std::string& key);
    // The key's number as a float.
    static float real(const PropertySet& set, const std::string& key);
    // The key's number truncated toward zero.
    static int whole(const PropertySet& set, const std::string& key);
    // The key's number truncated toward zero; below 0 gives 0, beyond the range its largest.
    static std::uint32_t count(const PropertySet& set, const std::string& key);
    // The key's number as a colour channel.
    static std::uint8_t channel(const PropertySet& set, const std::string& key);
    // True when the key's number is not 0.
    static bool flag(const PropertySet& set, const std::string& key);

    // A colour channel: the value truncated toward zero, of which the low 8 bits count.
    static std::uint8_t channel(double value);
};
