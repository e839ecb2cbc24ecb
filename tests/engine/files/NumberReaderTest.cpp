/*
 * Checks how NumberReader turns the text of a property into numbers of several kinds, and what it
 * does at the edges of each range. Most tests run a table of texts and expected values through
 * setWith(), which wraps the text in a PropertySet as the readers expect it. Refusals are thrown
 * as std::string, and refusal() turns them into a return value so that refused and accepted texts
 * can share one loop.
 */
#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The decimal limits written out in the tables below suppose a 32-bit int.
const int kIntMax = std::numeric_limits<int>::max();
const int kIntMin = std::numeric_limits<int>::min();
const std::uint32_t kCountMax = std::numeric_limits<std::uint32_t>::max();

PropertySet setWith(const std::string& text)
{
    PropertySet set;
    // The set name "s" and key "K" reappear in the expected messages, so change them together.
    set.setName("s");
    set.setValue("K", text);
    return set;
}

// What the reader refused the text with; empty when it was read.
std::string refusal(const std::function<void(const PropertySet&)>& read, const std::string& text)
{
    try {
        // Only std::string is caught; an exception of another type escapes and fails the test.
        read(setWith(text));
    } catch (const std::string& message) {
        return message;
    }
    return std::string();
}

template <typename T>
struct Case {
    const char* text;
    T expected;
};

}

TEST(NumberReader, ReadsTextAsStrtod)
{
    // As with strtod, the longest numeric start counts: "12abc" gives 12, and text without one
    // gives 0 instead of a failure.
    const Case<double> cases[] = {{"40", 40.0},  {"2.5e1", 25.0}, {"-0.5", -0.5}, {"0x10", 16.0},
                                  {"12abc", 12.0}, {"abc", 0.0},  {"", 0.0}};
    for (const Case<double>& c : cases) {
        EXPECT_EQ(NumberReader::number(c.text), c.expected) << c.text;
        EXPECT_EQ(NumberReader::number(setWith(c.text), "K"), c.expected) << c.text;
        EXPECT_EQ(NumberReader::real(setWith(c.text), "K"), static_cast<float>(c.expected)) << c.text;
    }
}

TEST(NumberReader, ReadsIntegersInBaseZero)
{
    // Base 0 lets the prefix choose the base: "010" is octal 8, and "08" stops after its 0 because
    // 8 is no octal digit. Values too large for long stop at its ends.
    const Case<long> cases[] = {{"12", 12},   {"-3", -3}, {"010", 8},  {"0x10", 16},
                                {"08", 0},    {"abc", 0},
                                {"99999999999999999999", std::numeric_limits<long>::max()},
                                {"-99999999999999999999", std::numeric_limits<long>::min()}};
    for (const Case<long>& c : cases) {
        EXPECT_EQ(NumberReader::integer(c.text), c.expected) << c.text;
    }
}

// Every reader refuses what it cannot hold, naming the set and the key.
TEST(NumberReader, RefusesNumbersThatDoNotFit)
{
    struct Reader {
        const char* name;
        std::function<void(const PropertySet&)> read;
        std::vector<const char*> refused;
        std::vector<const char*> accepted;
    };
    // The limits differ by target type. 1e39 fits a double but not a float, so "number" takes it
    // and "real" refuses it, while 1e-50 merely shrinks to zero. Coordinates stop at 16777216,
    // which is 2^24, the end of the range where a float holds each whole number. The clamping
    // readers refuse only NaN, which has no nearest end.
    const Reader readers[] = {
        {"number", [](const PropertySet& s) { NumberReader::number(s, "K"); },
         {"nan", "-nan", "inf", "-inf", "infinity"}, {"1e39", "-1e300"}},
        {"real", [](const PropertySet& s) { NumberReader::real(s, "K"); },
         {"nan", "inf", "-inf", "1e39", "-1e39"}, {"3.4e38", "-1e20", "1e-50"}},
        {"coordinate", [](const PropertySet& s) { NumberReader::coordinate(s, "K"); },
         {"nan", "inf", "-inf", "1e20", "-1e20", "16777217", "-16777217"}, {"16777216", "-16777216"}},
        {"whole", [](const PropertySet& s) { NumberReader::whole(s, "K"); }, {"nan"}, {"inf", "-1e20"}},
        {"count", [](const PropertySet& s) { NumberReader::count(s, "K"); }, {"nan"}, {"inf", "1e39"}},
        {"channel", [](const PropertySet& s) { NumberReader::channel(s, "K"); }, {"nan"}, {"-inf", "1e20"}},
    };
    for (const Reader& reader : readers) {
        for (const char* text : reader.refused) {
            // The message repeats the text as it was written, not the parsed number.
            EXPECT_EQ(refusal(reader.read, text),
                      std::string("Value ") + text + " for key K in PropertySet s is out of range!")
                << reader.name;
        }
        for (const char* text : reader.accepted) {
            EXPECT_EQ(refusal(reader.read, text), "") << reader.name << " " << text;
        }
    }
}

TEST(NumberReader, CoordinatesAreTruncatedTowardZero)
{
    // Toward zero means that -2.9 becomes -2, where rounding down would give -3. The limit
    // 16777216 itself is still accepted.
    const Case<int> cases[] = {{"2.9", 2}, {"-2.9", -2}, {"abc", 0}, {"16777216", 16777216}};
    for (const Case<int>& c : cases) {
        EXPECT_EQ(NumberReader::coordinate(setWith(c.text), "K"), c.expected) << c.text;
    }
}

// Truncated toward zero; beyond int's range the nearest end of it.
TEST(NumberReader, WholeNumbersAreTruncatedAndClampedToInt)
{
    // The fraction in 2147483647.9 is simply cut off, while 1e20 and the infinities are clamped.
    const Case<int> cases[] = {{"2.9", 2},         {"-2.9", -2},        {"0.9", 0},
                               {"abc", 0},         {"2147483647.9", kIntMax},
                               {"1e20", kIntMax},  {"inf", kIntMax},    {"-2147483648.9", kIntMin},
                               {"-1e20", kIntMin}, {"-inf", kIntMin}};
    for (const Case<int>& c : cases) {
        EXPECT_EQ(NumberReader::whole(setWith(c.text), "K"), c.expected) << c.text;
    }
}

TEST(NumberReader, CountsAreClampedToTheUnsignedRange)
{
    // Negative counts become 0 instead of wrapping round, and 1e12 stops at 4294967295.
    const Case<std::uint32_t> cases[] = {{"3.9", 3u},       {"-2", 0u},        {"abc", 0u},
                                         {"-inf", 0u},      {"1e12", kCountMax}, {"1e39", kCountMax},
                                         {"inf", kCountMax}};
    for (const Case<std::uint32_t>& c : cases) {
        EXPECT_EQ(NumberReader::count(setWith(c.text), "K"), c.expected) << c.text;
    }
}

// The low byte of the truncated value; beyond int's range that is 255 above and 0 below.
TEST(NumberReader, ChannelIsTheLowByteOfTheTruncatedValue)
{
    // 300 is 256 + 44, so 44 remains; -1 has all bits set and gives 255. 1e20 is first clamped to
    // 0x7FFFFFFF, whose low byte is 255, and -1e20 to 0x80000000, whose low byte is 0.
    const Case<int> cases[] = {{"255", 255},   {"255.9", 255},     {"256", 0},   {"300", 44},
                               {"-1", 255},    {"-0.5", 0},        {"abc", 0},   {"2147483647", 255},
                               {"1e20", 255},  {"inf", 255},       {"-2147483648", 0},
                               {"-1e20", 0},   {"-inf", 0}};
    for (const Case<int>& c : cases) {
        EXPECT_EQ(NumberReader::channel(setWith(c.text), "K"), c.expected) << c.text;
    }
}

TEST(NumberReader, TruncationSaturatesAndTakesNaNAsZero)
{
    const Case<int> cases[] = {{"2.9", 2},        {"-2.9", -2},       {"1e30", kIntMax},
                               {"-1e30", kIntMin}, {"inf", kIntMax},  {"-inf", kIntMin},
                               {"nan", 0}};
    for (const Case<int>& c : cases) {
        // number() with the bare text lets "nan" through, unlike the form that takes a set and a
        // key, so truncate() has to cope with it.
        EXPECT_EQ(NumberReader::truncate(NumberReader::number(c.text)), c.expected) << c.text;
    }
    EXPECT_EQ(NumberReader::channel(std::nan("")), 0);
}

TEST(NumberReader, FlagIsTrueForAnyNumberButZero)
{
    // 0.001 counts as true, so the value is tested before any truncation, which would make it 0.
    // Negative zero equals zero and is false.
    const Case<bool> cases[] = {{"0", false}, {"0.0", false}, {"-0", false}, {"abc", false},
                                {"1", true},  {"0.001", true}, {"-1", true}};
    for (const Case<bool>& c : cases) {
        EXPECT_EQ(NumberReader::flag(setWith(c.text), "K"), c.expected) << c.text;
    }
}

TEST(NumberReader, BoundedTextNamesWhatAndWhere)
{
    // The caller supplies both the description and the place, so the message also works for values
    // that come from no PropertySet.
    EXPECT_EQ(NumberReader::bounded("7", 0.0, 10.0, "key Speed", "levels\\a.lvl"), 7.0);
    try {
        NumberReader::bounded("-1", 0.0, 10.0, "key Speed", "levels\\a.lvl");
        FAIL() << "no failure";
    } catch (const std::string& message) {
        EXPECT_EQ(message, "Value -1 for key Speed in levels\\a.lvl is out of range!");
    }
}

TEST(NumberReader, MissingKeyThrowsThePropertySetMessage)
{
    try {
        // The set holds only "K", so the lookup fails before there is any text to parse.
        NumberReader::real(setWith("1"), "Other");
        FAIL() << "no failure";
    } catch (const std::string& message) {
        EXPECT_EQ(message, "Value for key Other not in PropertySet s!");
    }
}
