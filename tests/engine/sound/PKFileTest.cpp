/*
 * Feeds hand-built pack files to PKFile and checks which entries can be found, how many file bytes
 * stay in memory and which packs are refused. A pack is a count, then 136-byte records of name,
 * offset and size, then data, with offsets counted from the start of the file. Tests write the
 * bytes to a temporary folder, load that path and look entries up by name. Repeated loads add to
 * the same pack, so entries from several files can be live together.
 */
#include "engine/sound/PKFile.h"

#include "tests/engine/sound/PackBytes.h"
#include "tests/platform/TempFolder.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

using namespace packbytes;

namespace {

class PKFileTest : public ::testing::Test {
protected:
    std::string write(const std::string& bytes) { return m_folder.write("test.pk", bytes); }

    // Uses the stored size rather than a terminator, so data with zero bytes compares in full. A
    // missing entry becomes "(none)", which shows up in the failure text instead of crashing the
    // test.
    static std::string contents(PKEntry* entry)
    {
        return entry ? std::string(reinterpret_cast<const char*>(entry->data), entry->size) : "(none)";
    }

    TempFolder m_folder;
    PKFile m_pack;
};

}

TEST_F(PKFileTest, FindsEveryEntryByExactName)
{
    m_pack.load(write(wellFormed({{"fire.wav", "FIRE"}, {"Lumo 4 beta 4.mp3", "MUSIC!"},
                                   {"Fire.wav", "other"}, {"empty.wav", ""}})));
    EXPECT_EQ(contents(m_pack.find("fire.wav")), "FIRE");
    EXPECT_EQ(contents(m_pack.find("Lumo 4 beta 4.mp3")), "MUSIC!");
    EXPECT_EQ(contents(m_pack.find("Fire.wav")), "other");
    // An entry of size 0 is still found; only an unknown name gives null.
    ASSERT_NE(m_pack.find("empty.wav"), nullptr);
    EXPECT_EQ(m_pack.find("empty.wav")->size, 0u);
    // Upper and lower case are distinct, and no name is treated as a pattern or default.
    EXPECT_EQ(m_pack.find("FIRE.WAV"), nullptr);
    EXPECT_EQ(m_pack.find(""), nullptr);
}

TEST_F(PKFileTest, EmptyPackHoldsNothing)
{
    // The file is just the four bytes of a zero count. It loads without error, and since no entry
    // points into it, none of it is held.
    m_pack.load(write(uint32(0)));
    EXPECT_EQ(m_pack.find("fire.wav"), nullptr);
    EXPECT_EQ(m_pack.getBytesHeld(), 0u);
}

TEST_F(PKFileTest, LaterRecordOfANameWins)
{
    // Both "a.wav" records are valid and have their own data, so the order in the directory alone
    // decides.
    m_pack.load(write(wellFormed({{"a.wav", "first"}, {"b.wav", "b"}, {"a.wav", "second"}})));
    EXPECT_EQ(contents(m_pack.find("a.wav")), "second");
    EXPECT_EQ(contents(m_pack.find("b.wav")), "b");
}

TEST_F(PKFileTest, OverlappingBlocksAndBlocksBeforeTheDirectoryAreRead)
{
    // "whole" covers the count and the first record; "part" lies inside it.
    const std::string bytes = uint32(2) + record(std::string("whole") + '\0', 0, 140)
        + record(std::string("part") + '\0', 4, 5);
    m_pack.load(write(bytes));
    EXPECT_EQ(contents(m_pack.find("whole")), bytes.substr(0, 140));
    // The first record's name field begins at byte 4, so five bytes from there spell the name
    // "whole" itself.
    EXPECT_EQ(contents(m_pack.find("part")), "whole");
}

TEST_F(PKFileTest, RecordsThatAllCoverTheWholeFileHoldItOnce)
{
    const std::uint32_t fileSize = 256 * 1024;
    // (262144 - 4) / 136 gives 1927 whole records, with 68 bytes left over that the resize below
    // fills.
    const std::uint32_t count = (fileSize - DirectoryStart) / RecordSize;
    std::string bytes = uint32(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        bytes += record("r" + std::to_string(i) + '\0', 0, fileSize);
    }
    bytes.resize(fileSize, 'x');
    m_pack.load(write(bytes));

    // A copy for each of the 1927 records would take over 480 MiB; the entries share the file's
    // one 256 KiB block instead.
    EXPECT_EQ(m_pack.getBytesHeld(), fileSize);
    EXPECT_EQ(contents(m_pack.find("r0")), bytes);
    EXPECT_EQ(contents(m_pack.find("r" + std::to_string(count - 1))), bytes);
}

TEST_F(PKFileTest, AFileIsHeldWhileAnEntryPointsIntoIt)
{
    const std::string first = wellFormed({{"a.wav", "first a"}, {"b.wav", "first b"}});
    const std::string second = wellFormed({{"a.wav", "second a"}, {"b.wav", "second b"}});
    const std::string third = wellFormed({{"a.wav", "third a"}});
    m_pack.load(m_folder.write("first.pk", first));
    EXPECT_EQ(m_pack.getBytesHeld(), first.size());

    m_pack.load(m_folder.write("second.pk", second));
    // The second pack replaces both names, so nothing points into the first file and its bytes are
    // let go.
    EXPECT_EQ(m_pack.getBytesHeld(), second.size());

    m_pack.load(m_folder.write("third.pk", third));
    // The third pack replaces only "a.wav". "b.wav" still points into the second file, so that
    // file is held whole alongside the third.
    EXPECT_EQ(m_pack.getBytesHeld(), second.size() + third.size());
    EXPECT_EQ(contents(m_pack.find("a.wav")), "third a");
    EXPECT_EQ(contents(m_pack.find("b.wav")), "second b");
}

TEST_F(PKFileTest, NameEndsAtItsZeroByte)
{
    // 127 characters plus the zero byte fill the 128-byte field exactly, the longest name a record
    // can carry.
    const std::string longest(127, 'n');
    const std::string bytes = uint32(2) + record(longest + '\0', 0, 4)
        + record(std::string("short") + '\0' + "garbage", 0, 4);
    m_pack.load(write(bytes));
    EXPECT_EQ(contents(m_pack.find(longest)), uint32(2));
    EXPECT_NE(m_pack.find("short"), nullptr);
    // Bytes after the first zero are not part of the stored name, so a lookup that includes them
    // finds nothing.
    EXPECT_EQ(m_pack.find(std::string("short") + '\0' + "garbage"), nullptr);
}

TEST_F(PKFileTest, BlockMayEndExactlyAtTheEndOfTheFile)
{
    // One record puts the data at 4 + 136 = 140, and 140 + 3 is exactly the file's length, which
    // is still allowed.
    const std::string bytes = uint32(1) + record(std::string("tail") + '\0', 140, 3) + "end";
    m_pack.load(write(bytes));
    EXPECT_EQ(contents(m_pack.find("tail")), "end");
}

TEST_F(PKFileTest, OpensWindowsPathInTheWorkingFolder)
{
    // The file on disk differs from the requested path in letter case and separator, and must be
    // found all the same.
    m_folder.write("sound/Sound.pk", wellFormed({{"fire.wav", "FIRE"}}));
    WorkingFolder inFolder(m_folder.path());
    m_pack.load("Sound\\sound.pk");
    EXPECT_EQ(contents(m_pack.find("fire.wav")), "FIRE");
}

TEST_F(PKFileTest, PathConstructorLoads)
{
    PKFile pack(write(wellFormed({{"fire.wav", "FIRE"}})));
    EXPECT_EQ(contents(pack.find("fire.wav")), "FIRE");
}

TEST_F(PKFileTest, MissingFileFails)
{
    WorkingFolder inFolder(m_folder.path());
    try {
        m_pack.load("Sound\\sound.pk");
        FAIL() << "loaded a missing pack";
    } catch (const std::runtime_error& failure) {
        // The message repeats the path as the caller gave it, backslash included.
        EXPECT_STREQ(failure.what(), "PKFile: Unable to load Sound\\sound.pk");
    }
}

TEST_F(PKFileTest, PackPromisingMoreThanItHoldsFails)
{
    const std::string name = std::string("x.wav") + '\0';
    // The valid pack the cases are cut from or compared with: 4 + 136 + 4 = 144 bytes, with the
    // data at 140.
    const std::string fine = uint32(1) + record(name, 140, 4) + "DATA";
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Several cases miss by a single byte. "count one too large" has 275 bytes where two records
    // need 276, and "size past the end" reaches 145 of 144. Offset 145 is refused even with size
    // 0. In the wrapping case 0xFFFFFFF0 + 0x20 is 0x10 in 32 bits, which would look valid if the
    // sum were checked without widening. "later record bad" starts with a valid record, so it
    // needs the whole directory checked before anything is kept.
    const Case cases[] = {
        {"empty file", ""},
        {"count cut short", uint32(1).substr(0, 3)},
        {"no directory", uint32(1)},
        {"directory cut short", fine.substr(0, 100)},
        {"record without its numbers", fine.substr(0, 4 + 130)},
        {"second record missing", uint32(2) + record(name, 0, 4)},
        {"count far too large", uint32(0xFFFFFFFFu) + record(name, 0, 4)},
        {"count one too large", uint32(2) + record(name, 0, 4) + std::string(135, 'x')},
        {"offset past the end", uint32(1) + record(name, 145, 0) + "DATA"},
        {"size past the end", uint32(1) + record(name, 140, 5) + "DATA"},
        {"offset and size wrap around", uint32(1) + record(name, 0xFFFFFFF0u, 0x20) + "DATA"},
        {"size far too large", uint32(1) + record(name, 140, 0xFFFFFFFFu) + "DATA"},
        {"name without zero byte", uint32(1) + record(std::string(128, 'n'), 140, 4) + "DATA"},
        {"later record bad", uint32(2) + record(name, 276, 4) + record(std::string(128, 'n'), 276, 4) + "DATA"},
    };
    for (const Case& c : cases) {
        const std::string path = m_folder.write(std::string(c.what) + ".pk", c.bytes);
        // A new pack for each case, so an entry found below could only come from the refused file.
        PKFile pack;
        try {
            pack.load(path);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(failure.what(), "PKFile: Unable to load " + path) << c.what;
        }
        EXPECT_EQ(pack.find("x.wav"), nullptr) << c.what;
    }
}

TEST_F(PKFileTest, FailedLoadLeavesLoadedEntries)
{
    m_pack.load(write(wellFormed({{"x.wav", "kept"}})));
    // The bad file is 140 bytes long and its record claims 141. It uses the name already loaded,
    // so replacing entries before the check would lose "kept".
    EXPECT_THROW(m_pack.load(m_folder.write("bad.pk", uint32(1) + record("x.wav", 0, 141))),
                 std::runtime_error);
    EXPECT_EQ(contents(m_pack.find("x.wav")), "kept");
    // The refused file adds nothing to the bytes held.
    EXPECT_EQ(m_pack.getBytesHeld(), wellFormed({{"x.wav", "kept"}}).size());
}

TEST_F(PKFileTest, LoadingAgainReplacesEntriesOfTheSameName)
{
    m_pack.load(write(wellFormed({{"a.wav", "old"}, {"b.wav", "b"}})));
    m_pack.load(m_folder.write("second.pk", wellFormed({{"a.wav", "new"}})));
    EXPECT_EQ(contents(m_pack.find("a.wav")), "new");
    // Loading merges by name: entries the second pack does not mention stay.
    EXPECT_EQ(contents(m_pack.find("b.wav")), "b");
}
