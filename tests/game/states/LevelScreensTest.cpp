// From the menu into a level and out again, in the real game on a short level of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/Entity.h"
#include "engine/world/EntityManager.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundCache.h"
#include "game/entities/Player.h"
#include "game/entities/PlayerChain.h"
#include "game/entities/PlayerTrailer.h"
#include "game/level/Level.h"
#include "game/states/CreditState.h"
#include "game/states/GameOverState.h"
#include "game/states/GetReadyState.h"
#include "game/states/RunningState.h"
#include "game/states/StartMenuState.h"
#include "support/CaseName.h"
#include "support/HeadlessGame.h"
#include "support/ScreenCheck.h"
#include "support/TempGameFolder.h"
#include "support/EntityLayers.h"

namespace {

// 16 rows scroll 128 pixels before the end; at 320 pixels a second that is 0.4 s of play.
const int kRows = 16;
const float kScrollSpeed = 320.0f;
const float kPlayableScroll = 128.0f;

std::string shortLevel()
{
    std::ostringstream level;
    level << ":Levelinfo\nMapScrollingSpeed " << kScrollSpeed
          << "\nCreateBackgroundLayer ground.png\nCreateCollisionLayer walls.png\n";
    for (int tile : {1, 0}) {
        level << ":Layer\n";
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < 16; ++column) {
                level << tile << (column < 15 ? " " : "\n");
            }
        }
    }
    level << ":End\n";
    return level.str();
}

// An entity that counts its contacts with the player and notes its own deletion.
class Probe : public Entity {
public:
    explicit Probe(bool& deleted) : m_deleted(deleted)
    {
        m_deleted = false;
        setCollisionRadius(30.0f);
    }
    ~Probe() override
    {
        m_deleted = true;
    }
    void onCollision(Entity* other, const Vector2&, const Vector2&, bool) override
    {
        if (other != nullptr && other->isPlayer()) {
            ++m_playerContacts;
        }
    }

    int m_playerContacts = 0;

private:
    bool& m_deleted;
};

// Puts a probe in the group "Enemy" over the player's ship.
Probe* addProbeOnPlayer(bool& deleted)
{
    auto* probe = new Probe(deleted);
    const Vector2 ship = EntityManager::getInstance()->getPlayerPosition();
    probe->setPosition(Vector2(ship.getX() + 27.0f, ship.getY() + 27.0f));
    EntityManager::getInstance()->add(probe, 0);
    CollisionManager::getInstance()->add(probe, "Enemy");
    return probe;
}

Player* findShip()
{
    for (Entity* entity : entityLayer(2)) {
        if (Player* ship = dynamic_cast<Player*>(entity)) {
            return ship;
        }
    }
    return nullptr;
}

// Whether the latest play of the level's music is still going.
bool musicPlaying()
{
    bool playing = false;
    SoundCache::getInstance()->getSound("Lumo 4 beta 4.mp3")->getChannel().isPlaying(&playing);
    return playing;
}

class LevelScreens : public testing::Test {
protected:
    explicit LevelScreens(const std::string& level = shortLevel()) : m_folder({"levels", "Data/entities.txt"})
    {
        if (!level.empty()) {
            m_folder.write("levels/level01.lvl", level);
        }
        m_folder.write("Data/entities.txt", "#nothing_waits\n");
        m_folder.enter();
        m_game = std::make_unique<HeadlessGame>();
    }

    ~LevelScreens() override
    {
        m_game.reset();
        m_folder.leave();
    }

    HeadlessGame& game()
    {
        return *m_game;
    }

    // From the splash or the menu to the first frame of the get-ready pause.
    void startGame()
    {
        game().frame();
        if (!game().isIn<StartMenuState>()) {
            game().tap(SDLK_SPACE);
        }
        ASSERT_TRUE(game().isIn<StartMenuState>());
        game().tap(SDLK_RETURN);
        game().frame();
        ASSERT_TRUE(game().isIn<GetReadyState>());
    }

    void startPlay()
    {
        startGame();
        ASSERT_TRUE(game().runUntil([this] { return game().isIn<RunningState>(); }, 400, 0.02));
    }

    TempGameFolder m_folder;
    std::unique_ptr<HeadlessGame> m_game;
};

TEST_F(LevelScreens, GetReadyShowsTheFrozenLevelForJustOverThreeSeconds)
{
    Level::m_scroll = 99.0f;
    startGame();
    EXPECT_EQ(Level::m_scroll, 0.0f) << "every game starts at the bottom of the level";
    const Vector2 start = EntityManager::getInstance()->getPlayerPosition();

    PropertySet set = *PropertySetManager::getInstance()->getPropertySet("getready");
    const platform::Pixels picture = loadPicture("Data/" + set.getValue("Image"));
    EXPECT_TRUE(showsPicture(game().screen(), picture, std::stoi(set.getValue("StartX")),
                             std::stoi(set.getValue("StartY"))));

    game().keyDown(SDLK_LEFT);
    game().runFor(2.9, 0.02);
    game().keyUp(SDLK_LEFT);
    game().frame(0.05);
    EXPECT_TRUE(game().isIn<GetReadyState>());
    EXPECT_EQ(Level::m_scroll, 0.0f);
    const Vector2 now = EntityManager::getInstance()->getPlayerPosition();
    EXPECT_EQ(now.getX(), start.getX()) << "nothing moves during the pause";
    EXPECT_EQ(now.getY(), start.getY());

    game().frame(0.1);
    EXPECT_TRUE(game().isIn<RunningState>());
    game().frames(3, 0.02);
    EXPECT_GT(Level::m_scroll, 0.0f);
}

// The pause shows the ship, its two links and its trailer alone: the spawn list is read only
// when play starts, so a type it names wrongly fails then and not before.
TEST_F(LevelScreens, TheSpawnListIsReadWhenPlayStarts)
{
    m_folder.write("Data/entities.txt", "Enemy 12 0 0\n");
    startGame();
    std::vector<std::string> classes;
    for (std::uint8_t layer = 0; layer < 3; ++layer) {
        for (Entity* entity : entityLayer(layer)) {
            // The trailer is a chain part too.
            classes.push_back(dynamic_cast<Player*>(entity) ? "ship"
                              : dynamic_cast<PlayerTrailer*>(entity) ? "trailer"
                              : dynamic_cast<PlayerChain*>(entity) ? "link" : "other");
        }
    }
    std::sort(classes.begin(), classes.end());
    EXPECT_EQ(classes, (std::vector<std::string>{"link", "link", "ship", "trailer"}));

    game().runFor(2.9, 0.02);
    EXPECT_TRUE(game().isIn<GetReadyState>());
    try {
        game().frame(0.2);
        ADD_FAILURE() << "play started with an unknown type in the spawn list";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Entity Enemy does not exist and could not be created!");
    }
}

// A record that could never be reached, since its offset is no number, would hold back every
// record behind it: it is refused when play starts, naming it.
TEST_F(LevelScreens, ASpawnRecordWithoutANumberForItsOffsetIsRefused)
{
    m_folder.write("Data/entities.txt", "standard 12 0 100\nstandard 12 nan 200\nstandard 13 0 300\n");
    startGame();
    try {
        game().runFor(3.2, 0.02);
        ADD_FAILURE() << "play started with a spawn record offset by nan";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Value nan for the offset of record 2 in Data\\entities.txt is out of range!");
    }
}

TEST_F(LevelScreens, EscapeLeavesPlayForTheMenuAndEmptiesTheWorld)
{
    startPlay();
    bool probeDeleted = false;
    addProbeOnPlayer(probeDeleted);
    game().frames(2, 0.02);

    EXPECT_TRUE(musicPlaying());

    game().tap(SDLK_ESCAPE);
    EXPECT_TRUE(game().isIn<StartMenuState>());
    EXPECT_TRUE(probeDeleted) << "the entities of the world are deleted";
    EXPECT_FALSE(musicPlaying()) << "the music stops with the level";
}

// Closing the window during play leaves the running screen from the game's teardown.
TEST_F(LevelScreens, ClosingTheGameDuringPlayEmptiesTheWorld)
{
    startPlay();
    bool probeDeleted = false;
    addProbeOnPlayer(probeDeleted);
    game().frame(0.02);
    game().destroy();
    EXPECT_TRUE(probeDeleted);
}

enum class Screen { Running, Menu, GameOver, Credits };

// What happens between the frames: the ship destroyed before the first, the scroll put at
// the level's end and Escape released before frame 1 or 2 (0: never).
struct ChangeCase {
    const char* name;
    bool shipDestroyed;
    int endBefore;
    int escapeBefore;
    Screen afterFirst;
    Screen afterSecond;
};

class ScreenChangeOrder : public LevelScreens, public testing::WithParamInterface<ChangeCase> {};

// Escape goes before game over, game over before the end; the end of the level is noticed
// in its frame, the ship's death only in the frame after.
TEST_P(ScreenChangeOrder, FollowsTheFrameOfPlay)
{
    const ChangeCase& change = GetParam();
    startPlay();
    game().frames(2, 0.02);
    if (change.shipDestroyed) {
        Player* ship = findShip();
        ASSERT_NE(ship, nullptr);
        ship->setAlive(false);
    }
    const Screen expected[2] = {change.afterFirst, change.afterSecond};
    for (int frame = 1; frame <= 2; ++frame) {
        if (change.endBefore == frame) {
            Level::m_scroll = kPlayableScroll;
        }
        if (change.escapeBefore == frame) {
            game().keyDown(SDLK_ESCAPE);
            game().keyUp(SDLK_ESCAPE);
        }
        game().frame(0.02);
        Screen now = Screen::Running;
        if (game().isIn<StartMenuState>()) {
            now = Screen::Menu;
        } else if (game().isIn<GameOverState>()) {
            now = Screen::GameOver;
        } else if (game().isIn<CreditState>()) {
            now = Screen::Credits;
        }
        ASSERT_EQ(now, expected[frame - 1]) << "after frame " << frame;
        if (now != Screen::Running) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenChangeOrder, testing::Values(
    ChangeCase{"EscapeAtTheEnd", false, 1, 1, Screen::Menu, Screen::Menu},
    ChangeCase{"End", false, 1, 0, Screen::Credits, Screen::Credits},
    ChangeCase{"Death", true, 0, 0, Screen::Running, Screen::GameOver},
    ChangeCase{"EndRightAfterDeath", true, 1, 0, Screen::Credits, Screen::Credits},
    ChangeCase{"EndWhenDeathIsKnown", true, 2, 0, Screen::Running, Screen::GameOver},
    ChangeCase{"EscapeWhenDeathIsKnown", true, 0, 2, Screen::Running, Screen::Menu}),
    CaseName());

TEST_F(LevelScreens, TheEndOfTheLevelLeadsToTheCredits)
{
    startPlay();
    ASSERT_TRUE(game().runUntil([this] { return !game().isIn<RunningState>(); }, 200, 0.02));
    EXPECT_TRUE(game().isIn<CreditState>());
    EXPECT_GE(Level::m_scroll, kPlayableScroll);
    EXPECT_LT(Level::m_scroll, kPlayableScroll + kScrollSpeed * 0.02f + 0.01f) << "the scroll stops at the end";

    PropertySet set = *PropertySetManager::getInstance()->getPropertySet("credits");
    EXPECT_TRUE(showsPicture(game().screen(), loadPicture("Data/" + set.getValue("Image")), 0, 0));
    game().tap(SDLK_ESCAPE);
    EXPECT_TRUE(game().isIn<StartMenuState>());
}

// The second game builds a new world: scroll 0, and each pair of groups reports a contact once.
TEST_F(LevelScreens, ASecondGameStartsAfresh)
{
    for (int round = 0; round < 2; ++round) {
        startPlay();
        EXPECT_LT(Level::m_scroll, 10.0f) << "game " << round + 1;
        EXPECT_TRUE(musicPlaying()) << "game " << round + 1;
        bool probeDeleted = false;
        Probe* probe = addProbeOnPlayer(probeDeleted);
        game().frame(0.02);
        EXPECT_EQ(probe->m_playerContacts, 1) << "game " << round + 1;
        game().frame(0.02);
        EXPECT_EQ(probe->m_playerContacts, 2) << "game " << round + 1;

        game().tap(SDLK_ESCAPE);
        ASSERT_TRUE(game().isIn<StartMenuState>());
        EXPECT_TRUE(probeDeleted);
    }
}

// A level too short to scroll ends at once instead of never.
class OneRowLevel : public LevelScreens {
protected:
    OneRowLevel()
        : LevelScreens(":Levelinfo\nMapScrollingSpeed 40\nCreateBackgroundLayer ground.png\n"
                       ":Layer\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n:End\n")
    {
    }
};

TEST_F(OneRowLevel, EndsInTheFirstFrameOfPlay)
{
    startPlay();
    game().frame(0.02);
    EXPECT_TRUE(game().isIn<CreditState>());
}

// Without its level file the game has nothing to play: it fails naming the file when the
// level loads, and the credits never show.
class MissingLevel : public LevelScreens {
protected:
    MissingLevel() : LevelScreens("")
    {
    }
};

TEST_F(MissingLevel, FailsNamingTheFileInsteadOfShowingTheCredits)
{
    game().frame();
    game().tap(SDLK_SPACE);
    ASSERT_TRUE(game().isIn<StartMenuState>());
    try {
        game().tap(SDLK_RETURN);
        game().runFor(3.2, 0.02);
        ADD_FAILURE() << "the game went on without a level";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Level::load>> Unable to open level file levels\\level01.lvl");
    }
    EXPECT_FALSE(game().isIn<CreditState>());
    EXPECT_FALSE(game().isIn<RunningState>());
}

}
