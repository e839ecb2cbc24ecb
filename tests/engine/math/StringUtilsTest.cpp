/*
 * Pins down which pieces splitString appends to its output, empty ones included, and that
 * eraseChar changes its text in place.
 */
#include "engine/math/StringUtils.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(SplitString, PiecesBetweenBlanks)
{
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    // Two separators in a row enclose an empty piece, but nothing is added after a final one: "one
    // " gives one piece, "one  " gives two.
    const Case cases[] = {
        {"one two", {"one", "two"}},
        {"one  two", {"one", "", "two"}},
        {"one ", {"one"}},
        {"one  ", {"one", ""}},
        {" one", {"", "one"}},
        {" ", {""}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> tokens;
        splitString(c.text, ' ', tokens);
        EXPECT_EQ(tokens, c.pieces) << '"' << c.text << '"';
    }
}

TEST(SplitString, AppendsToWhatIsThere)
{
    std::vector<std::string> tokens = {"kept"};
    splitString("a,b", ',', tokens);
    EXPECT_EQ(tokens, (std::vector<std::string>{"kept", "a", "b"}));
}

TEST(EraseChar, RemovesEveryOccurrence)
{
    std::string text = "\"a\"b\"";
    eraseChar('"', text);
    EXPECT_EQ(text, "ab");
}
