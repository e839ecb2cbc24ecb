/*
 * Checks how settings text becomes named sets of key and value strings, and how lookups in those
 * sets answer or fail. Most tests hand a string to the fixture's parse(), which writes it to a
 * file and lets a SettingsFileParser fill the fixture's manager; value() and failure() then read
 * the outcome back through the manager. The loading tests go through loadFile() and the working
 * folder instead. The last test uses the shared instance, so it does without the fixture.
 */
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/files/SettingsFileParser.h"

#include "tests/platform/TempFolder.h"

#include <string>

#include <gtest/gtest.h>

namespace {

class PropertySetManagerTest : public ::testing::Test {
protected:
    ~PropertySetManagerTest() override { m_manager.clear(); }

    // The parser lives only for this call; what it read stays in m_manager, so a test can look
    // sets up afterwards.
    void parse(const std::string& text)
    {
        SettingsFileParser parser(&m_manager);
        parser.parse(m_folder.write("settings.txt", text));
    }

    std::string value(const std::string& set, const std::string& key)
    {
        return m_manager.getPropertySet(set)->getValue(key);
    }

    // Only a std::string is caught, so an exception of another type escapes and fails the test. A
    // lookup that succeeds gives "no failure", which matches none of the expected messages.
    std::string failure(const std::string& set, const std::string& key)
    {
        try {
            value(set, key);
        } catch (const std::string& message) {
            return message;
        }
        return "no failure";
    }

    TempFolder m_folder;
    PropertySetManager m_manager;
};

}

TEST_F(PropertySetManagerTest, SectionBecomesNamedSetOfPairs)
{
    // Blanks, line breaks and "=" only separate tokens, so StartY takes its 600 from the following
    // line.
    parse("# player tuning\n;begin player\n  CollisionRadius 20\n  StartX = 480\n  StartY =\n 600 ;end");
    EXPECT_EQ(m_manager.getPropertySet("player")->getName(), "player");
    EXPECT_EQ(value("player", "CollisionRadius"), "20");
    EXPECT_EQ(value("player", "StartX"), "480");
    EXPECT_EQ(value("player", "StartY"), "600");
}

TEST_F(PropertySetManagerTest, LaterValueOfAKeyReplacesEarlier)
{
    parse(";begin s Speed 1 Speed 2 ;end");
    EXPECT_EQ(value("s", "Speed"), "2");
}

TEST_F(PropertySetManagerTest, FirstSetOfANameAnswers)
{
    // Sets of one name are not merged: B exists only in the second set and cannot be reached by
    // the name s.
    parse(";begin s A 1 ;end ;begin s A 2 B 3 ;end");
    EXPECT_EQ(value("s", "A"), "1");
    EXPECT_EQ(failure("s", "B"), "Value for key B not in PropertySet s!");
}

TEST_F(PropertySetManagerTest, RepeatedEndAddsASecondSetBehindTheFirst)
{
    // The stray x and the second ;end must neither change A nor turn ;end into a key of the set
    // that answers to s.
    parse(";begin s A 1 ;end x ;end");
    EXPECT_EQ(value("s", "A"), "1");
    EXPECT_EQ(failure("s", ";end"), "Value for key ;end not in PropertySet s!");
}

TEST_F(PropertySetManagerTest, CommentWithBlankShiftsThePairing)
{
    // Only the "#" itself is dropped. The remaining tokens pair up as A=note and 1=B, and the 2 is
    // left without a value.
    parse(";begin s A # note 1 B 2 ;end");
    EXPECT_EQ(value("s", "A"), "note");
    EXPECT_EQ(value("s", "1"), "B");
    EXPECT_EQ(failure("s", "B"), "Value for key B not in PropertySet s!");
}

TEST_F(PropertySetManagerTest, IncompleteSectionsReadOnlyTheirOwnTokens)
{
    // Three incomplete sections: one without a name, one whose last key has no value, and one that
    // the text ends before closing. Only the pair A=1 survives.
    parse(";begin ;end ;begin s A 1 Dangling ;end ;begin t");
    EXPECT_EQ(value("s", "A"), "1");
    EXPECT_EQ(failure("s", "Dangling"), "Value for key Dangling not in PropertySet s!");
    EXPECT_EQ(failure("t", "A"), "Propertyset t does not exist!");
    EXPECT_EQ(failure("", "A"), "Propertyset  does not exist!");
}

TEST_F(PropertySetManagerTest, NamesAndKeysAreCaseSensitive)
{
    parse(";begin standardtower Image tower.png ;end");
    EXPECT_EQ(failure("standardTower", "Image"), "Propertyset standardTower does not exist!");
    EXPECT_EQ(failure("standardtower", "image"), "Value for key image not in PropertySet standardtower!");
}

TEST_F(PropertySetManagerTest, ValuesStayAsWritten)
{
    // Values are kept as text, so 0.30 keeps its final zero. The token #x is dropped, which leaves
    // H without a value.
    parse(";begin s F 0.30 N -5 E 1e2 W abc H #x ;end");
    EXPECT_EQ(value("s", "F"), "0.30");
    EXPECT_EQ(value("s", "N"), "-5");
    EXPECT_EQ(value("s", "E"), "1e2");
    EXPECT_EQ(value("s", "W"), "abc");
    EXPECT_EQ(failure("s", "H"), "Value for key H not in PropertySet s!");
}

TEST_F(PropertySetManagerTest, StoresACopyOfAnAddedSet)
{
    PropertySet set;
    set.setName("s");
    set.setValue("A", "1");
    m_manager.addPropertySet(set);
    set.setValue("A", "2");
    EXPECT_EQ(value("s", "A"), "1");
}

TEST_F(PropertySetManagerTest, ClearEmptiesTheManager)
{
    parse(";begin s A 1 ;end");
    m_manager.clear();
    EXPECT_EQ(failure("s", "A"), "Propertyset s does not exist!");
}

TEST_F(PropertySetManagerTest, LoadFileReadsUnderDataFolder)
{
    m_folder.write("data/Settings.txt", ";begin screenMode fullscreen 0 ;end");
    WorkingFolder inFolder(m_folder.path());
    // Both spellings must return without throwing. The value is there as long as one of them finds
    // the file.
    m_manager.loadFile("settings.txt");
    m_manager.loadFile("Settings.txt");
    EXPECT_EQ(value("screenMode", "fullscreen"), "0");
}

TEST_F(PropertySetManagerTest, LoadingTwiceKeepsFirstAnswers)
{
    m_folder.write("Data/data.txt", ";begin s A 1 ;end");
    WorkingFolder inFolder(m_folder.path());
    m_manager.loadFile("data.txt");
    PropertySet* first = m_manager.getPropertySet("s");
    m_manager.loadFile("data.txt");
    // Compares addresses, since both loads bring the same A=1 and equal values could not show
    // which set answered.
    EXPECT_EQ(m_manager.getPropertySet("s"), first);
}

TEST_F(PropertySetManagerTest, MissingFileAddsNothing)
{
    WorkingFolder inFolder(m_folder.path());
    EXPECT_NO_THROW(m_manager.loadFile("data.txt"));
    EXPECT_EQ(failure("screenMode", "fullscreen"), "Propertyset screenMode does not exist!");
}

TEST(PropertySetManagerInstance, CreatedOnFirstUseAndDestroyed)
{
    PropertySetManager* instance = PropertySetManager::getInstance();
    EXPECT_EQ(PropertySetManager::getInstance(), instance);
    PropertySet set;
    set.setName("s");
    instance->addPropertySet(set);
    instance->clear();
    PropertySetManager::destroy();
    // With no instance left, a second destroy() has to do nothing.
    PropertySetManager::destroy();
    // getInstance() after destroy() has to give a usable manager again, which is then destroyed so
    // that nothing is left for other tests.
    EXPECT_THROW(PropertySetManager::getInstance()->getPropertySet("s"), std::string);
    PropertySetManager::destroy();
}
