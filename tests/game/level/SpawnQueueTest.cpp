/*
 * Tests the spawn queue in two ways. Some tests insert entities by hand and log their ids as they
 * enter the world or are deleted; others write a spawn list and formation files into a temporary
 * working folder and then construct a queue, which reads Data/entities.txt in its constructor. The
 * folder and its files therefore have to exist before the queue does. Failures arrive as thrown
 * std::string messages, which are compared word for word.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/Entity.h"
#include "game/level/SpawnQueue.h"
#include "support/CaseName.h"
#include "tests/game/level/ScratchFolder.h"

namespace {

// Records when it enters the world and when it is deleted.
class TracedEntity : public Entity {
public:
    // Both logs are held by reference and written to as late as the destructor, so they must
    // outlive the entity.
    TracedEntity(int id, std::vector<int>& entered, std::vector<int>& deleted)
        : m_id(id), m_entered(entered), m_deleted(deleted)
    {
    }
    ~TracedEntity() override { m_deleted.push_back(m_id); }
    void addToWorld() override { m_entered.push_back(m_id); }
    int id() const { return m_id; }

private:
    int m_id;
    std::vector<int>& m_entered;
    std::vector<int>& m_deleted;
};

// Ownership is split: the queue frees what still waits in it, while the fixture frees what has
// left it, because TracedEntity only logs its entry and no world takes it over.
class SpawnQueueTest : public ::testing::Test {
protected:
    // An empty queue: the scratch folder holds no spawn list.
    SpawnQueueTest() : m_queue(new SpawnQueue) {}

    ~SpawnQueueTest() override
    {
        // The queue goes first and deletes its waiting entities. Those in m_released are no longer
        // in it, so nothing is deleted twice, and the logs still exist for both steps.
        m_queue.reset();
        for (Entity* entity : m_released) {
            delete entity;
        }
    }

    void queue(int id, float y, float x = 0.0f)
    {
        // The trigger y comes before x here, the reverse of the usual coordinate order.
        m_queue->insert(new TracedEntity(id, m_entered, m_deleted), y, x);
    }

    std::vector<int> waitingIds() const
    {
        std::vector<int> ids;
        for (const Entity* entity : m_queue->getEntities()) {
            // The cast holds because the tests that call this fill the queue through queue()
            // alone, so each entry is a TracedEntity.
            ids.push_back(static_cast<const TracedEntity*>(entity)->id());
        }
        return ids;
    }

    // One frame: the queue's update at the scroll; keeps what entered the world for deletion.
    void frame(float scroll)
    {
        // The front has to be noted before the update, since afterwards the queue no longer knows
        // it. A smaller size then shows that this entity left, which relies on update removing at
        // most one entity, from the front.
        const std::size_t before = m_queue->getEntities().size();
        Entity* front = before > 0 ? m_queue->getEntities().front() : nullptr;
        m_queue->update(scroll);
        if (m_queue->getEntities().size() < before) {
            m_released.push_back(front);
        }
    }

    // Declared before m_queue on purpose: members are built in this order, so the working folder
    // is already the empty scratch folder when the queue looks for its list, and the logs outlive
    // the queue.
    ScratchFolder m_folder;
    std::vector<int> m_entered;
    std::vector<int> m_deleted;
    std::vector<Entity*> m_released;
    std::unique_ptr<SpawnQueue> m_queue;
};

TEST_F(SpawnQueueTest, KeepsEntitiesSortedByTriggerWithTheLaterOfEqualTriggersFirst)
{
    // By trigger the order is -3 (id 2), 0 (id 4), 5 (ids 1, 3 and 6) and 9 (id 5). Each new 5
    // goes in front of the earlier ones, which gives 6, 3, 1.
    queue(1, 5.0f);
    queue(2, -3.0f);
    queue(3, 5.0f);
    queue(4, 0.0f);
    queue(5, 9.0f);
    queue(6, 5.0f);
    EXPECT_EQ(waitingIds(), (std::vector<int>{2, 4, 6, 3, 1, 5}));
}

TEST_F(SpawnQueueTest, SpawnsOnlyOnceTheScrollIsStrictlyPastTheTrigger)
{
    queue(1, 0.0f, 320.0f);
    // A scroll equal to the trigger of 0 is not enough; 0.25 is past it. The entity then stands at
    // y -64, while x keeps the inserted 320.
    frame(0.0f);
    EXPECT_TRUE(m_entered.empty());
    frame(0.25f);
    ASSERT_EQ(m_entered, std::vector<int>{1});
    ASSERT_EQ(m_released.size(), 1u);
    EXPECT_FLOAT_EQ(m_released[0]->getY(), -64.0f);
    EXPECT_FLOAT_EQ(m_released[0]->getX(), 320.0f);
    EXPECT_TRUE(m_queue->getEntities().empty());
}

TEST_F(SpawnQueueTest, BringsAtMostOneEntityPerFrameInTriggerOrder)
{
    queue(1, -100.0f);
    queue(2, -768.0f);
    queue(3, -100.0f);
    queue(4, 50.0f);
    // At scroll 0 the frames bring id 2 (-768), then 3 and 1, which share -100 with the later one
    // first. The fourth frame brings nothing, as id 4 waits for a scroll past 50.
    for (int i = 0; i < 4; ++i) {
        frame(0.0f);
    }
    EXPECT_EQ(m_entered, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(waitingIds(), std::vector<int>{4});
}

TEST_F(SpawnQueueTest, WaitingEntitiesAreFreedWithTheQueue)
{
    queue(1, 10.0f);
    queue(2, -10.0f);
    queue(3, 20.0f);
    frame(0.0f);
    // Only id 2, with trigger -10, has left at scroll 0, so the queue deletes 1 and 3. Resetting
    // here lets the log be checked before the fixture's destructor deletes id 2 as well.
    m_queue.reset();
    EXPECT_EQ(m_entered, std::vector<int>{2});
    EXPECT_EQ(m_deleted, (std::vector<int>{1, 3}));
}

TEST_F(SpawnQueueTest, UnknownTypeThrowsTheFactoryFailure)
{
    for (const std::string type : {"Enemy", "standardtower", ""}) {
        try {
            m_queue->add(type, 0.0f, 0.0f);
            // Reached only if add returns without throwing.
            ADD_FAILURE() << type << " was accepted";
        } catch (const std::string& message) {
            EXPECT_EQ(message, "Entity " + type + " does not exist and could not be created!");
        }
    }
    // A refused type must leave no entry behind.
    EXPECT_TRUE(m_queue->getEntities().empty());
}

// Types that enter the world by themselves (or never) would be owned twice (or by nobody).
TEST_F(SpawnQueueTest, RefusesTypesThatDoNotEnterTheWorldFromTheQueue)
{
    for (const std::string type : {"player", "playerchain", "playertrailer", "explosion",
                                   "shotenemyhitexplosion", "stump", "cabrioletTree"}) {
        try {
            m_queue->add(type, 0.0f, 0.0f);
            ADD_FAILURE() << type << " was accepted";
        } catch (const std::string& message) {
            EXPECT_EQ(message, "Entity " + type + " cannot be spawned from the spawn list!");
        }
    }
    EXPECT_TRUE(m_queue->getEntities().empty());
}

// The failure text is the whole expected message, not a part of it.
struct ListCase {
    const char* name;
    const char* list;
    const char* formation;  // written as "Data/wave" when set
    const char* failure;
};

class SpawnListFileTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(SpawnListFileTest, FailsWhileTheQueueIsFilled)
{
    ScratchFolder folder;
    folder.write("Data/entities.txt", GetParam().list);
    if (GetParam().formation != nullptr) {
        folder.write("Data/wave", GetParam().formation);
    }
    try {
        // The constructor reads the list, so the exception has to come from this line; no update
        // is needed to find a bad record.
        SpawnQueue queue;
        ADD_FAILURE() << "the spawn list was accepted";
    } catch (const std::string& message) {
        EXPECT_EQ(message, GetParam().failure);
    }
}

// In a record the offset is the third field and x the fourth; a leading word with "#" is not taken
// as the type. 1e39 exceeds the largest float, about 3.4e38, whereas 1e20 would fit one and is
// still refused, so the coordinates' range is narrower than a float's. Inside a formation "fwave"
// is looked up as a plain type, so formations do not nest.
INSTANTIATE_TEST_SUITE_P(Lists, SpawnListFileTest, ::testing::Values(
    ListCase{"Unknown", "Enemy 12 0 0", nullptr,
             "Entity Enemy does not exist and could not be created!"},
    ListCase{"Refused", "#tower stump 12 0 0", nullptr,
             "Entity stump cannot be spawned from the spawn list!"},
    // The formation file is "Data\" + the record's type without its "f".
    ListCase{"InFormation", "fwave 12 0 100", ";begin cabrioletTree StartX = 32 ;end",
             "Entity cabrioletTree cannot be spawned from the spawn list!"},
    ListCase{"FormationTypeIsNotExpanded", "fwave 12 0 100", ";begin fwave ;end",
             "Entity fwave does not exist and could not be created!"},
    // Offsets and x that are no number in the coordinates' range are refused, naming the record
    // (from 1) or the formation file and its key.
    ListCase{"NaNOffset", "standard 12 0 0\nstandard 12 nan 0", nullptr,
             "Value nan for the offset of record 2 in Data\\entities.txt is out of range!"},
    ListCase{"InfiniteOffset", "standard 12 inf 0", nullptr,
             "Value inf for the offset of record 1 in Data\\entities.txt is out of range!"},
    ListCase{"NegativeInfiniteOffset", "standard 12 -inf 0", nullptr,
             "Value -inf for the offset of record 1 in Data\\entities.txt is out of range!"},
    ListCase{"OffsetBeyondAFloat", "standard 12 1e39 0", nullptr,
             "Value 1e39 for the offset of record 1 in Data\\entities.txt is out of range!"},
    ListCase{"FarX", "standard 12 0 -1e20", nullptr,
             "Value -1e20 for the x of record 1 in Data\\entities.txt is out of range!"},
    ListCase{"NaNX", "standard 12 0 nan", nullptr,
             "Value nan for the x of record 1 in Data\\entities.txt is out of range!"},
    ListCase{"NaNInFormation", "fwave 12 0 100", ";begin standard StartX 32 StartY nan ;end",
             "Value nan for key StartY in Data\\wave is out of range!"},
    ListCase{"FarInFormation", "fwave 12 0 100", ";begin standard StartX 1e20 ;end",
             "Value 1e20 for key StartX in Data\\wave is out of range!"}),
    CaseName());

TEST(SpawnQueue, MissingListOrFormationFileGivesNothingToSpawn)
{
    ScratchFolder folder;
    // First even the Data folder is absent; then the list exists but names a formation file that
    // does not. Neither case throws.
    EXPECT_TRUE(SpawnQueue().getEntities().empty());
    folder.write("Data/entities.txt", "fnowhere 12 0 0\n");
    EXPECT_TRUE(SpawnQueue().getEntities().empty());
}

}

namespace {

// The flag read tells whether the formation file is expected to be opened and parsed.
struct FormationName {
    const char* name;
    const char* record;
    bool read;
};

// A game folder inside the scratch folder, with a formation file in its Data folder, one in a
// folder below it, one beside Data and one outside the game folder. Each names a type that does
// not exist, so a formation that is read fails the queue with the factory's message.
class FormationNameTest : public ::testing::TestWithParam<FormationName> {};

TEST_P(FormationNameTest, IsReadOnlyInsideTheDataFolder)
{
    ScratchFolder folder;
    const std::string formation = ";begin probe ;end";
    folder.write("outside.frm", formation);
    folder.write("game/beside.frm", formation);
    folder.write("game/Data/inner.frm", formation);
    folder.write("game/Data/sub/inner.frm", formation);
    folder.write("game/Data/entities.txt", GetParam().record);
    // Data now resolves inside game, with outside.frm one level above it. The ScratchFolder
    // destructor restores the earlier working folder, so this change needs no undoing.
    std::filesystem::current_path(folder.path() / "game");
    // Kept when the constructor does not throw, so one comparison covers both outcomes.
    std::string failure = "nothing read";
    try {
        SpawnQueue queue;
        EXPECT_TRUE(queue.getEntities().empty());
    } catch (const std::string& message) {
        failure = message;
    }
    EXPECT_EQ(failure, GetParam().read ? "Entity probe does not exist and could not be created!" : "nothing read");
}

// The leading "f" marks a formation and is not part of the path. "fsub/../../beside.frm" leads
// from Data/sub up to game/beside.frm, a file that exists, so an empty queue there shows that the
// path was refused, not that the file was absent.
INSTANTIATE_TEST_SUITE_P(Names, FormationNameTest, ::testing::Values(
    FormationName{"InData", "finner.frm 12 0 0", true},
    FormationName{"BelowData", "fsub/inner.frm 12 0 0", true},
    FormationName{"BelowDataByBackslash", "fsub\\inner.frm 12 0 0", true},
    FormationName{"BelowDataThroughDot", "f./sub/./inner.frm 12 0 0", true},
    FormationName{"BesideData", "f../beside.frm 12 0 0", false},
    FormationName{"OutsideTheGame", "f../../outside.frm 12 0 0", false},
    FormationName{"OutsideByBackslashes", "f..\\..\\outside.frm 12 0 0", false},
    FormationName{"OutThroughAFolder", "fsub/../../beside.frm 12 0 0", false},
    FormationName{"DotsLast", "fsub/.. 12 0 0", false},
    FormationName{"Absolute", "f/outside.frm 12 0 0", false},
    FormationName{"AbsoluteByBackslash", "f\\outside.frm 12 0 0", false}),
    CaseName());

}
