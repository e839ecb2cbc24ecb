#include "engine/files/NumberReader.h"

#include <cstdlib>
#include <limits>

#include "engine/files/PropertySet.h"

double NumberReader::number(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

long NumberReader::integer(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 0);
}

double NumberReader::number(const PropertySet& set, const std::string& key)
{
    return number(set.getValue(key));
}

float NumberReader::real(const PropertySet& set, const std::string& key)
{
    return static_cast<float>(number(set, key));
}

int NumberReader::whole(const PropertySet& set, const std::string& key)
{
    return static_cast<int>(number(set, key));
}

std::uint32_t NumberReader::count(const PropertySet& set, const std::string& key)
{
    const double value = number(set, key);
    if (!(value > 0.0)) {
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
    return channel(number(set, key));
}

bool NumberReader::flag(const PropertySet& set, const std::string& key)
{
    return number(set, key) != 0.0;
}

std::uint8_t NumberReader::channel(double value)
{
    return static_cast<std::uint8_t>(static_cast<long long>(value) & 0xFF);
}
