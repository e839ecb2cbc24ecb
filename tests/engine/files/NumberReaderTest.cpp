#include "engine/files/NumberReader.h"
#include "engine/files/PropertySet.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

PropertySet setWith(const std::string& text)
{
    PropertySet set;
    set.setName("s");
    set.setValue("K", text);
    return set;
}

template <typename T>
struct Case {
    const char* text;
    T expected;
};

}

TEST(NumberReader, ReadsTextAsStrtod)
{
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
    const Case<long> cases[] = {{"12", 12}, {"-3", -3}, {"010", 8}, {"0x10", 16}, {"08", 0}, {"abc", 0}};
    for (const Case<long>& c : cases) {
        EXPECT_EQ(NumberReader::integer(c.text), c.expected) << c.text;
    }
}

TEST(NumberReader, TruncatesWholeNumbersTowardZero)
{
    const Case<int> cases[] = {{"2.9", 2}, {"-2.9", -2}, {"0.9", 0}, {"abc", 0}};
    for (const Case<int>& c : cases) {
        EXPECT_EQ(NumberReader::whole(setWith(c.text), "K"), c.expected) << c.text;
    }
}

TEST(NumberReader, CountsStayWithinTheUnsignedRange)
{
    const Case<std::uint32_t> cases[] = {{"3.9", 3u}, {"-2", 0u}, {"abc", 0u}, {"1e12", 4294967295u}};
    for (const Case<std::uint32_t>& c : cases) {
        EXPECT_EQ(NumberReader::count(setWith(c.text), "K"), c.expected) << c.text;
    }
}

TEST(NumberReader, ChannelIsTheLowByteOfTheTruncatedValue)
{
    const Case<int> cases[] = {{"255", 255}, {"255.9", 255}, {"256", 0}, {"300", 44},
                               {"-1", 255},  {"-0.5", 0},    {"abc", 0}};
    for (const Case<int>& c : cases) {
        EXPECT_EQ(NumberReader::channel(setWith(c.text), "K"), c.expected) << c.text;
    }
}

TEST(NumberReader, FlagIsTrueForAnyNumberButZero)
{
    const Case<bool> cases[] = {{"0", false}, {"0.0", false}, {"-0", false}, {"abc", false},
                                {"1", true},  {"0.001", true}, {"-1", true}};
    for (const Case<bool>& c : cases) {
        EXPECT_EQ(NumberReader::flag(setWith(c.text), "K"), c.expected) << c.text;
    }
}

TEST(NumberReader, MissingKeyThrowsThePropertySetMessage)
{
    try {
        NumberReader::real(setWith("1"), "Other");
        FAIL() << "no failure";
    } catch (const std::string& message) {
        EXPECT_EQ(message, "Value for key Other not in PropertySet s!");
    }
}
