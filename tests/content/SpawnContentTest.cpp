#include "content/LevelFile.h"
#include "content/SettingsFile.h"
#include "content/TextFile.h"
#include "content/WallMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>

namespace
{
// Types that enter the world when the queue releases them, with their width on screen.
// Others either add themselves to the world on creation (a double owner) or never appear.
const std::map<std::string, double> kSpawnableWidths = {
    {"enemy", 40}, {"standardEnemyDeluxe", 40}, {"megaphoon", 60},
    {"turbogo", 40}, {"cabriolet", 80}, {"standardTower", 120},
};

struct Spawn
{
    std::string type;
    double trigger;
    double x;
    std::string origin;
};

bool plainDecimal(const std::string& s)
{
    const std::size_t digits = (s[0] == '-') ? 1 : 0;
    return s.size() > digits && std::all_of(s.begin() + digits, s.end(), [](unsigned char c) { return std::isdigit(c); }) &&
           !(s.size() > digits + 1 && s[digits] == '0');
}

bool wholeNumber(const std::string& s)
{
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return end != s.c_str() && *end == '\0';
}

struct FormationMember {
    std::string type;
    float startX;
    float startY;
};

// The sections of a formation file in file order; sections may share a type.
std::vector<FormationMember> formationMembers(const std::string& text)
{
    std::vector<FormationMember> members;
    const std::vector<std::string> t = SettingsFile::tokens(text);
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != ";begin") {
            continue;
        }
        FormationMember member{t[i + 1], 0.0f, 0.0f};
        for (std::size_t k = i + 2; k + 1 < t.size() && t[k] != ";end"; k += 2) {
            float* coordinate = t[k] == "StartX" ? &member.startX : t[k] == "StartY" ? &member.startY : nullptr;
            if (coordinate) {
                *coordinate = std::strtof(t[k + 1].c_str(), nullptr);
            }
        }
        members.push_back(member);
    }
    return members;
}

// Every entity the spawn list brings in, formations expanded, as the game computes them.
std::vector<Spawn> readSpawns()
{
    std::vector<Spawn> spawns;
    const std::optional<std::string> text = TextFile::read("Data/entities.txt");
    if (!text) {
        ADD_FAILURE() << "Data/entities.txt is missing: the level would have no enemies";
        return spawns;
    }
    for (const std::string& problem : TextFile::formatProblems(*text)) {
        ADD_FAILURE() << "entities.txt: " << problem;
    }
    const std::vector<std::string> t = SettingsFile::tokens(*text);
    EXPECT_EQ(t.size() % 4, 0u) << "records are four tokens";
    for (std::size_t i = 0; i + 3 < t.size(); i += 4) {
        const std::string where = "record " + std::to_string(i / 4) + " (" + t[i] + ")";
        EXPECT_TRUE(plainDecimal(t[i + 1])) << where << ": row " << t[i + 1] << " is read in base 0";
        EXPECT_TRUE(wholeNumber(t[i + 2]) && wholeNumber(t[i + 3])) << where;
        const float trigger = static_cast<float>(std::strtol(t[i + 1].c_str(), nullptr, 0) * 64) +
                              std::strtof(t[i + 2].c_str(), nullptr) - 768.0f;
        const float x = std::strtof(t[i + 3].c_str(), nullptr);
        if (t[i][0] != 'f') {
            spawns.push_back({t[i], trigger, x, where});
            continue;
        }
        const std::optional<std::string> formation = TextFile::read(TextFile::dataPath(t[i].substr(1)));
        EXPECT_TRUE(formation.has_value()) << where << ": no formation file";
        for (const FormationMember& member : formationMembers(formation.value_or(""))) {
            spawns.push_back({member.type, trigger + member.startY, x + member.startX, where});
        }
    }
    return spawns;
}
}

TEST(SpawnContent, FormationsPlaceSpawnableTypesWithBothCoordinates)
{
    for (const auto& entry : std::filesystem::directory_iterator("Data")) {
        if (entry.path().extension() != ".frm") {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        const std::optional<std::string> text = TextFile::read(entry.path().string());
        ASSERT_TRUE(text.has_value());
        // Sections may share a type, so walk the tokens rather than the merged sets.
        const std::vector<std::string> t = SettingsFile::tokens(*text);
        std::size_t sections = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] != ";begin") {
                continue;
            }
            const std::size_t end = std::find(t.begin() + i, t.end(), ";end") - t.begin();
            ASSERT_LT(end, t.size()) << "section without \";end\"";
            ASSERT_GT(end, i + 1) << "section without a type";
            ++sections;
            EXPECT_TRUE(kSpawnableWidths.count(t[i + 1])) << "cannot be spawned: " << t[i + 1];
            std::vector<std::string> keys;
            for (std::size_t k = i + 2; k + 1 < end; k += 2) {
                keys.push_back(t[k]);
                EXPECT_TRUE(wholeNumber(t[k + 1])) << t[k] << " " << t[k + 1];
            }
            std::sort(keys.begin(), keys.end());
            EXPECT_EQ(keys, (std::vector<std::string>{"StartX", "StartY"}))
                << "a missing key places the entity at 0, not beside the record";
            i = end;
        }
        EXPECT_GT(sections, 0u);
    }
}

TEST(SpawnContent, EveryListedEntityCanBeSpawnedAndStaysOnScreen)
{
    for (const Spawn& s : readSpawns()) {
        SCOPED_TRACE(s.origin);
        const auto width = kSpawnableWidths.find(s.type);
        ASSERT_TRUE(width != kSpawnableWidths.end()) << "cannot be spawned: " << s.type;
        EXPECT_GE(s.x, 0.0);
        EXPECT_LE(s.x + width->second, 1024.0);
        EXPECT_GT(s.trigger, 0.0) << "enters in the start burst, not at its place in the level";
    }
}

TEST(SpawnContent, EveryRecordIsReachedBeforeTheLevelEnds)
{
    const LevelFile level = LevelFile::load("levels/level01.lvl");
    if (!level.exists()) {
        GTEST_SKIP() << "levels/level01.lvl is not made yet";
    }
    std::vector<Spawn> spawns = readSpawns();
    std::sort(spawns.begin(), spawns.end(), [](const Spawn& a, const Spawn& b) { return a.trigger < b.trigger; });
    // Play ends once this distance is scrolled; at most one entity enters per frame of up to 0.02 s.
    const double end = 64.0 * (static_cast<double>(level.rowCount()) - 14.0);
    const double perFrame = 0.02 * level.scrollSpeed();
    for (std::size_t j = 0; j < spawns.size(); ++j) {
        const double waiting = static_cast<double>(spawns.size() - 1 - j);
        EXPECT_LT(spawns[j].trigger, end - waiting * perFrame) << spawns[j].origin << " " << spawns[j].type;
    }
}

namespace
{
// How a kind must sit against the walls from the moment it enters play; the image size gives
// the centre of its circle (radius 20 for every enemy) from its top left corner.
enum class Clearance { Circle, ColumnBelow, Footprint };

struct Placement
{
    const char* type;
    Clearance clearance;
    double width;
    double height;
    // Circle: the radius kept clear; ColumnBelow: the circle's radius.
    double radius;
    // ColumnBelow: how far down the map the column must be clear.
    double reach;
};

const Placement kPlacements[] = {
    // Lies still on the ground; touching a wall would hold it in its hit pause for good.
    {"megaphoon", Clearance::Circle, 60, 45, 20 + 8, 0},
    // Walks, then runs down; touching a wall kills it. On screen it never covers more of
    // the map than the screen is high.
    {"turbogo", Clearance::ColumnBelow, 40, 40, 20, 768},
    // Stands still on the ground.
    {"standardTower", Clearance::Footprint, 120, 80, 0, 0},
    // Plants its tree where it enters and stays there.
    {"cabriolet", Clearance::Footprint, 80, 80, 0, 0},
};

// The latest scroll at which each spawn enters: the queue lets in one entity per frame once
// the scroll exceeds its trigger, later records first on equal triggers; frames of 0.02 s.
std::vector<double> latestEntries(const std::vector<Spawn>& spawns, double scrollSpeed)
{
    std::vector<std::size_t> order(spawns.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&spawns](std::size_t a, std::size_t b) {
        return spawns[a].trigger < spawns[b].trigger || (spawns[a].trigger == spawns[b].trigger && a > b);
    });
    std::vector<double> entries(spawns.size(), 0.0);
    const double step = 0.02 * scrollSpeed;
    double scroll = 0.0;
    for (std::size_t index : order) {
        scroll += step;
        while (!(spawns[index].trigger < scroll)) {
            scroll += step;
        }
        entries[index] = scroll;
    }
    return entries;
}

// The walls a spawn would meet, its top edge entering at a height above the level's bottom
// edge somewhere from low to high.
std::vector<std::string> wallsMet(const WallMap& walls, const Placement& p, double x, double low, double high)
{
    const double centreX = x + p.width / 2.0;
    const double below = p.height / 2.0;
    switch (p.clearance) {
    case Clearance::Circle:
        return walls.wallsNearSegment(centreX, low - below, high - below, p.radius);
    case Clearance::ColumnBelow:
        return walls.wallsNearSegment(centreX, low - below - p.reach, high - below, p.radius);
    case Clearance::Footprint:
        return walls.wallsUnder(x, x + p.width, low - p.height, high);
    }
    return {};
}

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}
}

TEST(SpawnContent, EveryEnemyKindIsListed)
{
    std::set<std::string> listed;
    for (const Spawn& s : readSpawns()) {
        listed.insert(s.type);
    }
    for (const auto& kind : kSpawnableWidths) {
        EXPECT_TRUE(listed.count(kind.first)) << "never met in the level: " << kind.first;
    }
}

TEST(SpawnContent, KindsThatMeetWallsEnterWhereTheyFit)
{
    const LevelFile level = LevelFile::load("levels/level01.lvl");
    if (!level.exists()) {
        GTEST_SKIP() << "levels/level01.lvl is not made yet";
    }
    const WallMap walls = WallMap::load(level);
    ASSERT_FALSE(walls.empty()) << "no collision layer with its wall table";
    const std::vector<Spawn> spawns = readSpawns();
    const std::vector<double> latest = latestEntries(spawns, level.scrollSpeed());
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        const Spawn& s = spawns[i];
        for (const Placement& p : kPlacements) {
            if (s.type != p.type) {
                continue;
            }
            // Entering, the top edge is at screen y -64: 832 px above the bottom of the
            // screen, which is as high above the level's bottom edge as the scroll.
            const std::vector<std::string> met = wallsMet(walls, p, s.x, 832.0 + s.trigger, 832.0 + latest[i]);
            EXPECT_TRUE(met.empty()) << s.origin << " " << s.type << " at x " << s.x << " meets " << joined(met);
        }
    }
}

TEST(SpawnContent, PlacementChecksFindWallsTheyShould)
{
    // Three rows of four tiles with one wall, row 1 column 1: x 64..128, height 64..128.
    const WallMap walls({{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}}, {5});
    const Placement& megaphoon = kPlacements[0];
    const Placement& turbogo = kPlacements[1];
    const Placement& tower = kPlacements[2];
    struct Case
    {
        const char* what;
        const Placement& placement;
        double x;
        double top;
        bool meets;
    };
    const Case cases[] = {
        {"circle beside the wall with room to spare", megaphoon, 160, 118.5, false},
        {"circle off the wall's side, but within its margin", megaphoon, 120, 118.5, true},
        {"circle off the wall's corner, but within its margin", megaphoon, 120, 165, true},
        {"circle clear of the wall's corner", megaphoon, 125, 180, false},
        {"column with the wall far below", turbogo, 76, 192, true},
        {"column beside the wall", turbogo, 128, 192, false},
        {"column circle just touching the wall's side", turbogo, 127, 192, true},
        {"footprint over the wall", tower, 0, 150, true},
        {"footprint resting on the wall's top edge", tower, 0, 208, false},
        {"footprint beside the wall's right edge", tower, 128, 192, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!wallsMet(walls, c.placement, c.x, c.top, c.top).empty(), c.meets) << c.what;
    }
}
