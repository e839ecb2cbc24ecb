#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/level/FormationFileParser.h"
#include "support/CaseName.h"

namespace {

struct SectionCase {
    const char* name;
    const char* section;  // the tokens between ";begin" and ";end"
    const char* type;
    float x;
    float y;
};

class FormationSectionTest : public ::testing::TestWithParam<SectionCase> {};

// Placed under a record at x 100 with trigger value 500.
TEST_P(FormationSectionTest, PlacesItsEntityRelativeToTheRecord)
{
    std::vector<std::string> tokens{"before", ";begin"};
    std::istringstream words(GetParam().section);
    for (std::string word; words >> word;) {
        tokens.push_back(word);
    }
    tokens.push_back(";end");
    tokens.push_back("StartX");
    tokens.push_back("7");

    const FormationFileParser parser(nullptr, 500.0f, 100.0f);
    const SpawnInfo info = parser.place(tokens.cbegin() + 1, tokens.cend() - 3);
    EXPECT_EQ(info.getName(), GetParam().type);
    EXPECT_FLOAT_EQ(info.getX(), GetParam().x);
    EXPECT_FLOAT_EQ(info.getY(), GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Sections, FormationSectionTest, ::testing::Values(
    SectionCase{"BothKeys", "enemy StartX 32 StartY 128", "enemy", 132.0f, 628.0f},
    SectionCase{"NegativeKeysYFirst", "enemy StartY -40.5 StartX -100", "enemy", 0.0f, 459.5f},
    // A missing key leaves the coordinate at 0, without the record's offset.
    SectionCase{"OnlyStartY", "turbogo StartY 128", "turbogo", 0.0f, 628.0f},
    SectionCase{"OnlyStartX", "turbogo StartX 32", "turbogo", 132.0f, 0.0f},
    SectionCase{"NoKeys", "turbogo", "turbogo", 0.0f, 0.0f},
    // The last of a repeated key counts; other keys are ignored.
    SectionCase{"RepeatedKey", "enemy StartX 1 Speed 9 StartX 2", "enemy", 102.0f, 0.0f},
    // A formation name is not expanded inside a formation.
    SectionCase{"FormationName", "fother StartX 0", "fother", 100.0f, 0.0f},
    // A key without its value is left unread, never paired with a token past the section.
    SectionCase{"KeyWithoutValue", "enemy StartY 8 StartX", "enemy", 0.0f, 508.0f},
    SectionCase{"Empty", "", "", 0.0f, 0.0f}),
    CaseName());

}
