#include <cstddef>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "tests/game/entities/LineShotWorld.h"

namespace {

struct PolygonCase {
    const char* name;
    std::vector<Vector2> own;
    std::vector<Vector2> other;  // empty: the own trail alone
    std::vector<Vector2> expected;
};

class LineShotPolygon : public LineShotWorld, public ::testing::WithParamInterface<PolygonCase> {
protected:
    static LineShot* lineWith(const std::vector<Vector2>& trail)
    {
        LineShot* line = makeLine(trail.back(), Vector2(1, 0));
        line->getTrail().assign(trail.begin(), trail.end());
        return line;
    }
};

TEST_P(LineShotPolygon, FindsTheClosedShape)
{
    const PolygonCase& c = GetParam();
    LineShot* own = lineWith(c.own);
    LineShot* other = c.other.empty() ? nullptr : lineWith(c.other);
    std::vector<Vector2> corners;

    own->findPolygon(other, corners);

    ASSERT_EQ(corners.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_TRUE(nearPoint(corners[i], c.expected[i])) << c.name << " corner " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Own, LineShotPolygon,
    ::testing::Values(
        // The newest segment crosses the first one at (0, 0).
        PolygonCase{"triangle", {{-20, 0}, {100, 0}, {100, 100}, {-10, -10}}, {},
                    {{100, 100}, {100, 0}, {0, 0}}},
        PolygonCase{"three_points_never_close", {{0, 0}, {100, 0}, {-10, -10}}, {}, {}},
        PolygonCase{"no_crossing", {{-20, 0}, {100, 0}, {100, 100}, {50, 120}}, {}, {}},
        // The newest segment starts exactly on the first one's older end: parameter 1 there.
        PolygonCase{"crossing_at_the_older_end_does_not_count",
                    {{0, 0}, {100, 0}, {100, 100}, {0, 0}}, {}, {}},
        // The newest segment meets the segment from (0, 0) back to (-50, 0) at its newer end,
        // which the loop already holds as a corner.
        PolygonCase{"crossing_at_the_newer_end_counts",
                    {{-50, 0}, {0, 0}, {100, 0}, {100, 100}, {-20, -20}}, {},
                    {{100, 100}, {100, 0}, {0, 0}, {0, 0}}},
        // The newest segment closes a five-cornered loop, then a triangle further back: the
        // loop with fewer corners wins.
        PolygonCase{"fewest_corners_win",
                    {{-40, -60}, {-40, -20}, {60, -20}, {60, 20}, {100, 20}, {100, 100}, {-100, -100}},
                    {},
                    {{-20, -20}, {-40, -20}, {-40, -40}}},
        // Two triangles: the older one wins the tie.
        PolygonCase{"older_of_equal_loops_wins",
                    {{-40, -80}, {-40, 20}, {100, 20}, {100, 100}, {-100, -100}},
                    {},
                    {{20, 20}, {-40, 20}, {-40, -40}}}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Both, LineShotPolygon,
    ::testing::Values(
        // The other trail crosses the own at (0, 50), then at (0, 150): a 100 x 100 square.
        PolygonCase{"square", {{0, 200}, {0, 0}}, {{-50, 150}, {100, 150}, {100, 50}, {-50, 50}},
                    {{100, 50}, {100, 150}, {0, 150}, {0, 50}}},
        PolygonCase{"one_crossing_is_not_enough", {{0, 200}, {0, 0}}, {{100, 50}, {-50, 50}}, {}},
        PolygonCase{"other_of_one_point", {{0, 200}, {0, 0}}, {{-50, 50}}, {}},
        PolygonCase{"own_of_one_point", {{0, 0}}, {{-50, 150}, {100, 150}, {100, 50}, {-50, 50}}, {}}),
    CaseName());

}
