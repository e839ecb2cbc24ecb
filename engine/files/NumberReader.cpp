/*
 * Turns text into numbers in two stages: a range check that throws, then a conversion that cannot
 * overflow. The property set readers look up the text and pass through the bounded() overloads,
 * apart from flag(), which takes the number unchecked. Readers that clamp instead of refusing give
 * infinite limits and leave the range to the conversion.
 */
#include "engine/files/NumberReader.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/files/PropertySet.h"

namespace {

const double kInfinity = std::numeric_limits<double>::infinity();

}

double NumberReader::number(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

long NumberReader::integer(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 0);
}

double NumberReader::bounded(const std::string& text, double lowest, double highest,
                             const std::string& what, const std::string& place)
{
    const double value = number(text);
    // Written as a negated test because each comparison with NaN is false: NaN is refused even
    // between infinite limits.
    if (!(value >= lowest && value <= highest)) {
        throw "Value " + text + " for " + what + " in " + place + " is out of range!";
    }
    return value;
}

double NumberReader::coordinate(const std::string& text, const std::string& what,
                                const std::string& place)
{
    return bounded(text, -LargestCoordinate, LargestCoordinate, what, place);
}

double NumberReader::bounded(const PropertySet& set, const std::string& key, double lowest,
                             double highest)
{
    return bounded(set.getValue(key), lowest, highest, "key " + key, "PropertySet " + set.getName());
}

double NumberReader::number(const PropertySet& set, const std::string& key)
{
    const double largest = std::numeric_limits<double>::max();
    return bounded(set, key, -largest, largest);
}

float NumberReader::real(const PropertySet& set, const std::string& key)
{
    const double largest = std::numeric_limits<float>::max();
    // The check comes first because converting a double beyond float's range is undefined.
    return static_cast<float>(bounded(set, key, -largest, largest));
}

int NumberReader::coordinate(const PropertySet& set, const std::string& key)
{
    return static_cast<int>(bounded(set, key, -LargestCoordinate, LargestCoordinate));
}

int NumberReader::whole(const PropertySet& set, const std::string& key)
{
    // Infinite limits let through everything but NaN; truncate() then clamps, so 1e12 gives the
    // largest int.
    return truncate(bounded(set, key, -kInfinity, kInfinity));
}

std::uint32_t NumberReader::count(const PropertySet& set, const std::string& key)
{
    const double value = bounded(set, key, -kInfinity, kInfinity);
    // Both ends are settled before the cast, which is undefined for values that do not fit: -3
    // gives 0, 5e9 gives 4294967295, 7.9 gives 7.
    if (value <= 0.0) {
        return 0;
    }
    const double largest = static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    if (value >= largest) {
        return std::numeric_limits<std::uint32_t>::max();
    }
    return static_cast<std::uint32_t>(value);
}

std::uint8_t NumberReader::channel(const PropertySet& set, const std::string& key)
{
    return channel(bounded(set, key, -kInfinity, kInfinity));
}

bool NumberReader::flag(const PropertySet& set, const std::string& key)
{
    // Compared before any truncation, so 0.5 is true; text that is not a number reads as 0 and is
    // false.
    return number(set.getValue(key)) != 0.0;
}

int NumberReader::truncate(double value)
{
    // NaN would fail both comparisons below and reach the cast, where the result is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

std::uint8_t NumberReader::channel(double value)
{
    // Wraps instead of clamping within int's range: 300 gives 44 and -1 gives 255.
    return static_cast<std::uint8_t>(truncate(value) & 0xFF);
}
