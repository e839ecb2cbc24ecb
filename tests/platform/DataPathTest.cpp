/*
 * Checks that data paths written with either separator and in any letter case find the real file,
 * and that whole files are read through the same lookup. The fixture builds a small folder tree
 * and works from inside it, so relative paths are resolved against known names. It needs a
 * case-sensitive file system.
 */
#include "platform/DataPath.h"

#include "tests/platform/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::DataPath;

namespace {

// A game folder holding files whose names differ only in case, made the working folder.
class DataPathTest : public ::testing::Test {
protected:
    DataPathTest()
    {
        m_folder.write("Data/data.txt", "settings");
        m_folder.write("Data/tilemaps/ground.png", "png");
        // The two contents tell the files apart when read. Where case is ignored, the second write
        // would replace the first.
        m_folder.write("Data/Fill.png", "upper");
        m_folder.write("Data/fill.png", "lower");
        m_folder.write("levels/level01.lvl", "level");
        m_folder.write("Sound/sound.pk", "pack");
        m_inFolder.reset(new WorkingFolder(m_folder.path()));
    }

    TempFolder m_folder;
    // Declared after the folder so that it is destroyed first, while the folder still exists.
    std::unique_ptr<WorkingFolder> m_inFolder;
};

}

TEST_F(DataPathTest, ResolvesWindowsPaths)
{
    // One missing part undoes the matching of those before it: DATA alone could match Data, yet
    // with nothere behind it the path keeps DATA.
    struct Case {
        std::string path;
        std::string resolved;
    };
    const Case cases[] = {
        {"Data\\data.txt", "Data/data.txt"},
        {"Data/data.txt", "Data/data.txt"},
        {"Data\\tilemaps/ground.png", "Data/tilemaps/ground.png"},
        {"Data\\\\data.txt", "Data/data.txt"},
        {"levels\\level01.lvl", "levels/level01.lvl"},
        // a name whose exact spelling is absent matches regardless of case
        {"data\\DATA.TXT", "Data/data.txt"},
        {"data/tilemaps/Ground.png", "Data/tilemaps/ground.png"},
        {"sound\\Sound.PK", "Sound/sound.pk"},
        // the exact spelling wins when it exists
        {"Data\\Fill.png", "Data/Fill.png"},
        {"Data\\fill.png", "Data/fill.png"},
        {".\\Data\\data.txt", "./Data/data.txt"},
        {"Data\\tilemaps\\..\\data.txt", "Data/tilemaps/../data.txt"},
        {"Data", "Data"},
        // missing: the path as written, with '/' separators
        {"Data\\missing.txt", "Data/missing.txt"},
        {"DATA\\nothere\\data.txt", "DATA/nothere/data.txt"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataPath::resolve(c.path), c.resolved) << c.path;
    }
}

TEST_F(DataPathTest, ResolvesAbsolutePaths)
{
    const std::string base = m_folder.path();
    EXPECT_EQ(DataPath::resolve(base + "\\data\\data.TXT"), base + "/Data/data.txt");
    EXPECT_EQ(DataPath::resolve(base + "/Data/absent"), base + "/Data/absent");
}

TEST_F(DataPathTest, ReadsWholeFilesByDataPath)
{
    // The length is given because the text holds a zero byte, where a plain literal would end
    // after "a". The line ending must also arrive unchanged.
    const std::string bytes("a\0b\r\nc", 6);
    m_folder.write("Data/binary.bin", bytes);
    m_folder.write("Data/empty.txt", "");
    // Starts filled so that bytes left over from before would show; each successful read replaces
    // the contents.
    std::vector<unsigned char> out = {1, 2, 3};
    ASSERT_TRUE(DataPath::readAll("data\\BINARY.bin", out));
    EXPECT_EQ(std::string(out.begin(), out.end()), bytes);
    ASSERT_TRUE(DataPath::readAll("Data\\empty.txt", out));
    EXPECT_TRUE(out.empty());
    ASSERT_TRUE(DataPath::readAll("Data\\fill.png", out));
    EXPECT_EQ(std::string(out.begin(), out.end()), "lower");
    EXPECT_FALSE(DataPath::readAll("Data\\missing.txt", out));
    // The name matches the folder Data, and a folder cannot be read as a file.
    EXPECT_FALSE(DataPath::readAll("data", out));
}
