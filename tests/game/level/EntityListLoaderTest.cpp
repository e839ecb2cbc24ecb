#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/EntityListLoader.h"
#include "support/CaseName.h"
#include "tests/game/level/ScratchFolder.h"

namespace {

std::vector<SpawnInfo> recordsOf(const std::string& list)
{
    ScratchFolder folder;
    folder.write("Data/entities.txt", list);
    return EntityListLoader::readRecords();
}

struct TriggerCase {
    const char* name;
    const char* record;
    float trigger;
};

class TriggerValueTest : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerValueTest, IsRowHeightPlusOffsetLessOneScreen)
{
    const std::vector<SpawnInfo> records = recordsOf(GetParam().record);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FLOAT_EQ(records[0].getY(), GetParam().trigger);
}

INSTANTIATE_TEST_SUITE_P(Rows, TriggerValueTest, ::testing::Values(
    TriggerCase{"Row12", "enemy 12 0 0", 0.0f},
    TriggerCase{"FractionalOffset", "enemy 20 32.5 0", 20 * 64 + 32.5f - 768},
    TriggerCase{"Row0", "enemy 0 0 0", -768.0f},
    TriggerCase{"JustBelowOneScreen", "enemy 11 63 0", -1.0f},
    // The row is read in base 0: octal, hexadecimal, and digits up to the first stray one.
    TriggerCase{"OctalRow", "enemy 010 0 0", 8 * 64 - 768.0f},
    TriggerCase{"HexadecimalRow", "enemy 0x10 0 0", 16 * 64 - 768.0f},
    TriggerCase{"StrayOctalDigit", "enemy 08 0 0", -768.0f},
    TriggerCase{"LettersAfterTheDigits", "enemy 15rows 0 0", 15 * 64 - 768.0f},
    TriggerCase{"NoDigits", "enemy many 0 0", -768.0f},
    TriggerCase{"NegativeRow", "enemy -2 0 0", -2 * 64 - 768.0f},
    // A row too large for 32 bits must not overflow while it is multiplied.
    TriggerCase{"RowBeyond32Bits", "enemy 100000000000 0 0", 100000000000.0f * 64 - 768},
    // Beyond long's range the row is its nearest end: the record waits for ever, or is due at once.
    TriggerCase{"RowAboveLong", "enemy 99999999999999999999 0 0", 9223372036854775807.0f * 64 - 768},
    TriggerCase{"RowBelowLong", "enemy -99999999999999999999 0 0", -9223372036854775808.0f * 64 - 768},
    // Offsets and x up to the largest coordinate either way.
    TriggerCase{"LargestOffset", "enemy 12 16777216 -16777216", 16777216.0f},
    TriggerCase{"LargestNegativeOffset", "enemy 12 -16777216 16777216", -16777216.0f}),
    CaseName());

TEST(EntityListLoader, ReadsRecordsOfFourTokensInFileOrder)
{
    const std::vector<SpawnInfo> records = recordsOf(
        "enemy 12 0 100\n"
        "#wave\tstandardTower 14 -32 640.5\n"
        "   fline 13\n 16 0\n");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].getName(), "enemy");
    EXPECT_FLOAT_EQ(records[0].getX(), 100.0f);
    EXPECT_EQ(records[1].getName(), "standardTower");
    EXPECT_FLOAT_EQ(records[1].getY(), 14 * 64 - 32 - 768.0f);
    EXPECT_FLOAT_EQ(records[1].getX(), 640.5f);
    EXPECT_EQ(records[2].getName(), "fline");
    EXPECT_FLOAT_EQ(records[2].getY(), 13 * 64 + 16 - 768.0f);
}

TEST(EntityListLoader, DropsOnlyTheTokenThatBeginsWithHash)
{
    // "# a" drops the "#" alone: "a" becomes the type of the record.
    const std::vector<SpawnInfo> records = recordsOf("# a 12 0 0 #x");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getName(), "a");
}

TEST(EntityListLoader, KeepsNoEqualsSignOrSectionMeaning)
{
    const std::vector<SpawnInfo> records = recordsOf(";begin = 12 0");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getName(), ";begin");
    EXPECT_FLOAT_EQ(records[0].getY(), 12 - 768.0f);
}

TEST(EntityListLoader, IgnoresAnIncompleteLastRecord)
{
    EXPECT_EQ(recordsOf("enemy 12 0 0 turbogo 13 0").size(), 1u);
    EXPECT_EQ(recordsOf("enemy 12 0 0 turbogo 13 0\n").size(), 1u);
}

TEST(EntityListLoader, MissingOrEmptyListHasNoRecords)
{
    ScratchFolder folder;
    EXPECT_TRUE(EntityListLoader::readRecords().empty());
    EXPECT_TRUE(recordsOf("").empty());
    EXPECT_TRUE(recordsOf("#only #comments\n").empty());
}

}
