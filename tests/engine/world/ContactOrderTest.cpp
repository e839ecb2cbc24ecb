// The engine's wall, pair and trail tests against the plain loops of PlainPasses.h, over random
// worlds: both must make the same onCollision calls with the same arguments, bit for bit, in the
// same order, while the handlers kill, add, move, resize and reshape entities during the walk.
#include "WorldTestEntities.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "PlainPasses.h"
#include "game/level/Level.h"
#include "support/WorldReset.h"

namespace {

std::uint32_t bits(float f)
{
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// One onCollision call, or a failure thrown by a pass (self -1, the text in thrown).
struct Call {
    int self;
    int other;
    std::uint32_t px, py, ax, ay;
    bool bounce;
    std::string thrown;
};

bool operator==(const Call& l, const Call& r)
{
    return l.self == r.self && l.other == r.other && l.px == r.px && l.py == r.py && l.ax == r.ax
        && l.ay == r.ay && l.bounce == r.bounce && l.thrown == r.thrown;
}

std::string describe(const std::vector<Call>& calls, std::size_t i)
{
    if (i >= calls.size()) {
        return "nothing";
    }
    const Call& c = calls[i];
    std::ostringstream out;
    out << c.self << " told of " << c.other << std::hex << " point " << c.px << "," << c.py << " axis "
        << c.ax << "," << c.ay << std::dec << " bounce " << c.bounce << " " << c.thrown;
    return out.str();
}

std::string firstDifference(const std::vector<Call>& expected, const std::vector<Call>& actual)
{
    std::size_t i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) {
        ++i;
    }
    return "call " + std::to_string(i) + " of " + std::to_string(expected.size()) + ": expected "
        + describe(expected, i) + ", got " + describe(actual, i);
}

const char* const kGroups[] = {"Enemy", "EnemyShot", "Player", "PlayerShot"};

// What a member does when it is told of a contact, a few times at most.
enum class Reaction { None, Die, Join, MoveSelf, MoveOther, Resize, Regrow, Reshape, CutTrail };

class RandomWorld;

class Recorder : public Entity {
public:
    Recorder(RandomWorld* world, int id) : m_world(world), m_id(id)
    {
    }
    ~Recorder() override
    {
        setRenderable(nullptr);
    }
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;
    void resize(int width, int height)
    {
        m_sizes.push_back(std::make_unique<SizedRenderable>(width, height));
        setRenderable(m_sizes.back().get());
    }
    int id() const
    {
        return m_id;
    }

    Reaction m_reaction = Reaction::None;
    int m_budget = 0;
    // Only the player's side ("Player", "PlayerShot") carries outlines, as in the game.
    bool m_playerSide = false;
    std::deque<Vector2>* m_trail = nullptr;

private:
    RandomWorld* m_world;
    int m_id;
    std::vector<std::unique_ptr<SizedRenderable>> m_sizes;
};

// A world built from a seed, run either through the engine (the collision and entity managers)
// or through the plain loops. The same seed gives the same world and, as long as the calls agree,
// the same reactions.
class RandomWorld {
public:
    RandomWorld(unsigned seed, bool engine) : m_random(seed), m_engine(engine)
    {
        buildWalls();
        const int count = seed % 8 == 0 ? 400 : 20 + pick(100);
        for (int i = 0; i < 3; ++i) {
            m_hotspots.emplace_back(uniform(100.0f, 900.0f), uniform(100.0f, 700.0f));
        }
        for (int i = 0; i < count; ++i) {
            spawn();
        }
        registerPairs();
    }
    ~RandomWorld()
    {
        if (m_engine) {
            WorldReset::reset();
        }
    }
    RandomWorld(const RandomWorld&) = delete;
    RandomWorld& operator=(const RandomWorld&) = delete;

    std::vector<Call> run()
    {
        for (int frame = 0; frame < 3; ++frame) {
            collide();
            for (int i = 0; i < 2; ++i) {
                traceLine();
            }
            removeDead();
            drift();
        }
        return m_calls;
    }

    void record(const Recorder* self, const Entity* other, const Vector2& point, const Vector2& axis,
        bool bounce)
    {
        const int otherId = other ? static_cast<const Recorder*>(other)->id() : -1;
        m_calls.push_back({self->id(), otherId, bits(point.x), bits(point.y), bits(axis.x), bits(axis.y), bounce, ""});
    }

    void react(Recorder* self, Entity* other)
    {
        switch (self->m_reaction) {
        case Reaction::None:
            return;
        case Reaction::Die:
            self->setAlive(false);
            return;
        case Reaction::Join:
            if (m_joins < 60) {
                ++m_joins;
                spawn();
            }
            return;
        case Reaction::MoveSelf:
            self->setPosition(self->getPosition() + offset());
            return;
        case Reaction::MoveOther:
            if (other) {
                other->setPosition(other->getPosition() + offset());
            }
            return;
        case Reaction::Resize:
            self->resize(pick(70), pick(70));
            return;
        case Reaction::Regrow:
            self->setCollisionRadius(radius());
            return;
        case Reaction::Reshape:
            if (!self->getDots().empty()) {
                self->getDots().clear();
            } else if (self->m_playerSide) {
                addOutline(self);
            } else {
                self->addDot(1.0f, 2.0f);
            }
            return;
        case Reaction::CutTrail:
            if (self->m_trail && self->m_trail->size() > 2) {
                self->m_trail->pop_back();
            }
            return;
        }
    }

private:
    float uniform(float low, float high)
    {
        return std::uniform_real_distribution<float>(low, high)(m_random);
    }
    int pick(int n)
    {
        return std::uniform_int_distribution<int>(0, n - 1)(m_random);
    }
    bool chance(double p)
    {
        return std::bernoulli_distribution(p)(m_random);
    }
    Vector2 offset()
    {
        return chance(0.2) ? Vector2(uniform(-400.0f, 400.0f), uniform(-400.0f, 400.0f))
                           : Vector2(uniform(-30.0f, 30.0f), uniform(-30.0f, 30.0f));
    }

    // Now and then the level has scrolled so far that its tiles, at y of about 2^30, are
    // squeezed flat by rounding; the members are then placed as far down.
    void buildWalls()
    {
        const bool far = chance(0.06);
        const int rows = far ? 14 + pick(8) : pick(21);
        for (int i = 0; i < rows * 16; ++i) {
            int code = chance(0.55) ? 0 : 1 + pick(10);
            if (chance(0.0005)) {
                code = 11;
            }
            if (m_engine) {
                CollisionManager::getInstance()->addTile(code);
            } else {
                m_plain.tiles.push_front(code);
            }
        }
        Level::m_scroll = chance(0.1) ? 64.0f * static_cast<float>(pick(rows + 1)) : uniform(0.0f, 64.0f * rows);
        if (far) {
            Level::m_scroll += 0x1p30f;
            m_shift = Level::m_scroll;
        }
    }

    // A centre about the sum of the radii away from another member's, along x, along y or
    // across: just touching, just not, or right at the limit.
    void touchAlmost(Recorder* e)
    {
        if (m_all.empty()) {
            return;
        }
        Entity* other = m_all[static_cast<std::size_t>(pick(static_cast<int>(m_all.size())))];
        const float sum = e->getCollisionRadius() + other->getCollisionRadius();
        const float nudges[] = {0.0f, 1e-4f, -1e-4f, 0.01f, -0.01f};
        const float d = sum + nudges[pick(5)];
        const Vector2 directions[] = {Vector2(1.0f, 0.0f), Vector2(0.0f, -1.0f), Vector2(0.6f, 0.8f)};
        const Vector2 target = other->getCenter() + directions[pick(3)] * d;
        e->setPosition(e->getPosition() + (target - e->getCenter()));
    }

    // A centre on a line between two columns or two rows of tiles, as the wall test places them.
    void snap(Recorder* e)
    {
        const Vector2 c = e->getCenter();
        Vector2 on = c;
        if (chance(0.5)) {
            on.x = static_cast<float>(64 * pick(17));
        } else {
            const int scrolledRows = static_cast<int>(Level::m_scroll) / 64;
            const float part = Level::m_scroll - static_cast<float>(64 * scrolledRows);
            on.y = static_cast<float>(64 * (pick(14) - 1 + scrolledRows)) + part;
        }
        e->setPosition(e->getPosition() + (on - c));
    }

    void registerPairs()
    {
        std::vector<std::pair<std::string, std::string>> pairs = {
            {"Player", "Enemy"}, {"Player", "EnemyShot"}, {"Enemy", "PlayerShot"}};
        if (chance(0.3)) {
            // The outlines stay on the player's side, so that few pairs throw.
            const char* names[] = {"Enemy", "EnemyShot", "Missing", "Player", "PlayerShot"};
            pairs.insert(pairs.begin() + pick(4), {names[pick(5)], names[pick(3)]});
        }
        for (const auto& p : pairs) {
            if (m_engine) {
                CollisionManager::getInstance()->addGroupPair(p.first, p.second);
            } else {
                m_plain.pairs.push_back(p);
            }
        }
    }

    float radius()
    {
        const float inf = std::numeric_limits<float>::infinity();
        const float values[] = {0.0f, 1.0f, 1.0f, 3.0f, 4.9f, 5.0f, 8.0f, 12.5f, 20.0f, 20.0f, 35.0f, 64.0f,
            150.0f, -3.0f, std::nanf(""), inf, 1e-30f, 1e7f};
        const int common = 14;
        return values[chance(0.05) ? common + pick(4) : pick(common)];
    }

    Vector2 place()
    {
        const float nan = std::nanf("");
        const float inf = std::numeric_limits<float>::infinity();
        const int kind = pick(100);
        if (kind < 50) {
            return Vector2(uniform(-50.0f, 1074.0f), uniform(-50.0f, 818.0f) + m_shift);
        }
        if (kind < 70 && !m_all.empty()) {
            const Vector2 near = m_all[static_cast<std::size_t>(pick(static_cast<int>(m_all.size())))]->getPosition();
            return chance(0.5) ? near : near + Vector2(uniform(-25.0f, 25.0f), uniform(-25.0f, 25.0f));
        }
        if (kind < 85) {
            const Vector2& spot = m_hotspots[static_cast<std::size_t>(pick(3))];
            return spot + Vector2(uniform(-40.0f, 40.0f), uniform(-40.0f, 40.0f) + m_shift);
        }
        if (kind < 92) {
            const float far[] = {1e6f, -3e5f, 1e30f, -1e30f, 5000.0f};
            return Vector2(far[pick(5)], chance(0.5) ? far[pick(5)] : uniform(0.0f, 768.0f));
        }
        const float odd = kind < 96 ? nan : (chance(0.5) ? inf : -inf);
        return chance(0.5) ? Vector2(odd, uniform(0.0f, 768.0f)) : Vector2(uniform(0.0f, 1024.0f), odd);
    }

    void addOutline(Recorder* e)
    {
        const int dots = 2 + pick(4);
        for (int i = 0; i < dots; ++i) {
            e->addDot(uniform(-40.0f, 40.0f), uniform(-40.0f, 40.0f));
        }
    }

    Reaction reaction()
    {
        const Reaction kinds[] = {Reaction::Die, Reaction::Join, Reaction::Join, Reaction::MoveSelf,
            Reaction::MoveOther, Reaction::Resize, Reaction::Regrow, Reaction::Reshape};
        return chance(0.45) ? Reaction::None : kinds[pick(8)];
    }

    void addToGroup(Recorder* e, const std::string& group)
    {
        if (m_engine) {
            CollisionManager::getInstance()->add(e, group);
        } else {
            m_plain.groups[group].push_back(e);
        }
    }

    // A new member with its size, place, radius, outline, movement, reaction and groups drawn at
    // random; each group is more often a shooter's or a target's than a mix.
    void spawn()
    {
        auto owned = std::make_unique<Recorder>(this, m_nextId++);
        Recorder* e = owned.get();
        if (chance(0.7)) {
            const int sizes[] = {0, 1, 7, 16, 33, 64};
            e->resize(sizes[pick(6)], sizes[pick(6)]);
        }
        e->setPosition(place());
        e->setCollisionRadius(radius());
        if (chance(0.1)) {
            snap(e);
        } else if (chance(0.15)) {
            touchAlmost(e);
        }
        const int group = pick(4);
        e->m_playerSide = group >= 2;
        const bool outlined = e->m_playerSide ? chance(0.15) : chance(0.002);
        if (outlined) {
            addOutline(e);
        } else if (chance(0.05)) {
            e->addDot(uniform(-10.0f, 10.0f), uniform(-10.0f, 10.0f));
        }
        const float moves[] = {0.0f, 0.5f, 3.0f, 12.0f, 90.0f};
        const float move = moves[pick(5)];
        Vector2 step(uniform(-move, move), uniform(-move, move));
        // Along one axis only, now and then, as along a wall.
        if (chance(0.2)) {
            (chance(0.5) ? step.x : step.y) = 0.0f;
        }
        e->setPreviousPosition(e->getPosition() + step);
        e->m_reaction = reaction();
        e->m_budget = 1 + pick(3);

        const int layer = pick(3);
        if (m_engine) {
            EntityManager::getInstance()->add(owned.release(), static_cast<std::uint8_t>(layer));
        } else {
            m_owned.push_back(std::move(owned));
        }
        m_all.push_back(e);
        addToGroup(e, kGroups[group]);
        if (chance(0.08)) {
            addToGroup(e, kGroups[e->m_playerSide ? 2 + pick(2) : pick(4)]);
        }
    }

    void collide()
    {
        try {
            if (m_engine) {
                CollisionManager::getInstance()->update(0.02f);
            } else {
                plain::update(m_plain);
            }
        } catch (const char* text) {
            m_calls.push_back({-1, -1, 0, 0, 0, 0, false, text});
        }
    }

    // A trail of a few corners near a member or a hot spot, against a group, told to a source
    // that shortens its trail when touched.
    void traceLine()
    {
        std::deque<Vector2> trail;
        Vector2 at = m_hotspots[static_cast<std::size_t>(pick(3))] + Vector2(0.0f, m_shift);
        if (chance(0.5) && !m_all.empty()) {
            at = m_all[static_cast<std::size_t>(pick(static_cast<int>(m_all.size())))]->getCenter();
        }
        const int points = pick(6);
        for (int i = 0; i < points; ++i) {
            trail.push_back(at);
            at = at + Vector2(uniform(-60.0f, 60.0f), uniform(-60.0f, 60.0f));
        }
        auto source = std::make_unique<Recorder>(this, m_nextId++);
        source->m_reaction = Reaction::CutTrail;
        source->m_budget = 1000;
        source->m_trail = &trail;
        const std::string group = kGroups[pick(4)];
        if (m_engine) {
            CollisionManager::getInstance()->checkLine(trail, source.get(), group);
        } else {
            auto found = m_plain.groups.find(group);
            if (found != m_plain.groups.end()) {
                plain::checkLine(found->second, trail, source.get());
            }
        }
        m_owned.push_back(std::move(source));
    }

    void removeDead()
    {
        std::vector<Recorder*> alive;
        for (Recorder* e : m_all) {
            if (e->isAlive()) {
                alive.push_back(e);
            } else if (!m_engine) {
                for (auto& group : m_plain.groups) {
                    group.second.remove(e);
                }
            }
        }
        m_all = alive;
        if (m_engine) {
            EntityManager::getInstance()->removeDead();
        }
    }

    void drift()
    {
        for (Recorder* e : m_all) {
            e->setPreviousPosition(e->getPosition());
            e->setPosition(e->getPosition() + Vector2(uniform(-8.0f, 8.0f), uniform(-8.0f, 8.0f)));
        }
        Level::m_scroll += uniform(0.0f, 40.0f);
    }

    std::mt19937 m_random;
    bool m_engine;
    plain::World m_plain;
    std::vector<std::unique_ptr<Recorder>> m_owned;
    std::vector<Recorder*> m_all;
    std::vector<Vector2> m_hotspots;
    // How far down the members stand, to follow a huge scroll.
    float m_shift = 0.0f;
    std::vector<Call> m_calls;
    int m_nextId = 0;
    int m_joins = 0;
};

void Recorder::onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce)
{
    m_world->record(this, other, point, axis, bounce);
    if (m_budget > 0) {
        --m_budget;
        m_world->react(this, other);
    }
}

class ContactOrderTest : public WorldTest {
};

}

TEST_F(ContactOrderTest, EnginePassesMakeTheCallsOfThePlainLoops)
{
    std::size_t calls = 0;
    std::size_t failures = 0;
    for (unsigned seed = 1; seed <= 240; ++seed) {
        const std::vector<Call> expected = RandomWorld(seed, false).run();
        const std::vector<Call> actual = RandomWorld(seed, true).run();
        ASSERT_TRUE(expected == actual) << "seed " << seed << ", " << firstDifference(expected, actual);
        calls += expected.size();
        for (const Call& c : expected) {
            failures += c.thrown.empty() ? 0 : 1;
        }
    }
    // The worlds are busy enough to say something, and some of them reach both failures.
    EXPECT_GT(calls, 20000u);
    EXPECT_GT(failures, 2u);
}
