#include "WorldTestEntities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/world/ContactGrid.h"

namespace {

// The circle test of the pair tests, as it reads the two entities.
bool touches(Entity* a, Entity* b)
{
    return a->getCollisionRadius() + b->getCollisionRadius() > (a->getCenter() - b->getCenter()).length();
}

class ContactGridTest : public WorldTest {
protected:
    TestEntity* make(Vector2 centre, float radius)
    {
        m_owned.push_back(std::make_unique<TestEntity>(&m_log, "m", centre.x, centre.y, radius));
        return m_owned.back().get();
    }
    TestEntity* member(Vector2 centre, float radius)
    {
        m_members.push_back(make(centre, radius));
        return m_owned.back().get();
    }

    // Every member that the circle test finds touching the probe is a candidate from `from` on,
    // and the candidates come in list order.
    void expectComplete(Entity* probe, std::size_t from = 0)
    {
        const ContactGrid grid(m_members);
        std::vector<std::size_t> found;
        grid.candidates(ContactGrid::circleOf(probe), from, found);
        for (std::size_t k = 1; k < found.size(); ++k) {
            EXPECT_LT(found[k - 1], found[k]);
        }
        for (std::size_t i = from; i < m_members.size(); ++i) {
            if (touches(probe, m_members[i])) {
                EXPECT_NE(std::find(found.begin(), found.end(), i), found.end())
                    << "member " << i << " at " << m_members[i]->getX() << "," << m_members[i]->getY()
                    << " for a probe at " << probe->getX() << "," << probe->getY();
            }
        }
        for (std::size_t i : found) {
            EXPECT_GE(i, from);
        }
    }

    std::vector<std::unique_ptr<TestEntity>> m_owned;
    std::vector<Entity*> m_members;
};

}

TEST_F(ContactGridTest, FindsEveryMemberJustWithinReachAlongEitherAxis)
{
    // Members of one radius strewn over the screen; probes at the sum of the radii from one of
    // them, give or take a little, so that some sit across the edge of a cell from it.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, 199);
    std::uniform_real_distribution<float> nudge(-3.0f, 0.5f);
    std::uniform_real_distribution<float> x(0.0f, 1024.0f);
    std::uniform_real_distribution<float> y(0.0f, 768.0f);
    for (int i = 0; i < 200; ++i) {
        member(Vector2(x(random), y(random)), 20.0f);
    }
    for (int n = 0; n < 2000; ++n) {
        const Vector2 at = m_members[static_cast<std::size_t>(pick(random))]->getCenter();
        const float d = 32.0f + nudge(random);
        const Vector2 offsets[] = {Vector2(d, 0.0f), Vector2(-d, 0.0f), Vector2(0.0f, d), Vector2(0.0f, -d)};
        Entity* probe = make(at + offsets[n % 4], 12.0f);
        expectComplete(probe);
        expectComplete(probe, static_cast<std::size_t>(pick(random)));
    }
}

TEST_F(ContactGridTest, ReadsTheLengthAsTheCircleTestComputesIt)
{
    // Differences below about 1e-19 square to nothing, so such members touch even when one
    // component exceeds the sum of the radii.
    struct Case {
        const char* what;
        Vector2 probe;
        float probeRadius;
        Vector2 other;
        float otherRadius;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"tiny radii, the difference beyond their sum", {0.0f, 0.0f}, 1e-30f, {3e-30f, 0.0f}, 1e-30f},
        {"tiny radii across", {0.0f, 0.0f}, 1e-30f, {3e-30f, -3e-30f}, 1e-30f},
        {"an endless radius", {0.0f, 0.0f}, 1.0f, {5e6f, -7e5f}, inf},
        {"an endless radius asking", {3e4f, 1.0f}, inf, {-2e4f, 9e3f}, 0.0f},
        {"far off together", {1e30f, 1e30f}, 5.0f, {1e30f, 1e30f}, 5.0f},
        {"far off, one pixel apart", {-7e6f, 3e6f}, 1.0f, {-7e6f + 1.0f, 3e6f}, 1.0f},
    };
    for (const Case& c : cases) {
        m_members.clear();
        member({10.0f, 10.0f}, 3.0f);
        Entity* other = member(c.other, c.otherRadius);
        member({500.0f, 300.0f}, 1.0f);
        Entity* probe = make(c.probe, c.probeRadius);
        ASSERT_TRUE(touches(probe, other)) << c.what;
        expectComplete(probe);
    }
}

TEST_F(ContactGridTest, MembersThatTouchNothingAreNoCandidates)
{
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    member({nan, 10.0f}, 20.0f);
    member({10.0f, inf}, 20.0f);
    member({10.0f, 10.0f}, nan);
    member({10.0f, 10.0f}, -inf);
    const ContactGrid grid(m_members);
    std::vector<std::size_t> found;
    grid.candidates(ContactGrid::circleOf(make({10.0f, 10.0f}, inf)), 0, found);
    EXPECT_TRUE(found.empty());
}
