/*
 * Pins down the edge rules of intersectSegments and closestPointOnSegment: which ends of a segment
 * count, what degenerate or non-finite input gives, and when the output is written. The tests run
 * through tables of cases and set the output to a marker before a call, so a result of false can
 * be checked together with the promise that the output was left alone.
 */
#include "engine/math/Geometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Equals none of the points expected from a successful call, so finding it afterwards means
// nothing was written.
const Vector2 kUntouched(-99.0f, -99.0f);

}

// With the start included and the end excluded, segments laid end to end meet a wall at their
// common point once, in the segment that starts there.
TEST(IntersectSegments, StartIncludedEndExcluded)
{
    struct Case {
        const char* name;
        Vector2 b1;
        Vector2 b2;
        bool crosses;
        Vector2 point;
    };
    const Vector2 a1(0.0f, 0.0f);
    const Vector2 a2(10.0f, 0.0f);
    // Segment a runs 10 along the x axis, so t is x / 10: a crossing at x = 5 has t = 0.5. In the
    // last three cases the cross product of the directions is 0, so there is no single crossing.
    const Case cases[] = {
        {"through the middle", {5.0f, -5.0f}, {5.0f, 5.0f}, true, {5.0f, 0.0f}},
        {"at the end of a (t = 1)", {10.0f, -5.0f}, {10.0f, 5.0f}, false, kUntouched},
        {"at the start of a (t = 0)", {0.0f, -5.0f}, {0.0f, 5.0f}, true, {0.0f, 0.0f}},
        {"at the start of b (u = 0)", {5.0f, 0.0f}, {5.0f, 5.0f}, true, {5.0f, 0.0f}},
        {"at the end of b (u = 1)", {5.0f, -5.0f}, {5.0f, 0.0f}, false, kUntouched},
        {"beyond b", {5.0f, 1.0f}, {5.0f, 5.0f}, false, kUntouched},
        {"parallel apart", {0.0f, 1.0f}, {10.0f, 1.0f}, false, kUntouched},
        {"collinear overlap", {2.0f, 0.0f}, {8.0f, 0.0f}, false, kUntouched},
        {"degenerate b", {5.0f, 0.0f}, {5.0f, 0.0f}, false, kUntouched},
    };
    for (const Case& c : cases) {
        Vector2 out = kUntouched;
        EXPECT_EQ(intersectSegments(a1, a2, c.b1, c.b2, &out), c.crosses) << c.name;
        EXPECT_FLOAT_EQ(out.getX(), c.point.getX()) << c.name;
        EXPECT_FLOAT_EQ(out.getY(), c.point.getY()) << c.name;
    }
}

// A coordinate that is not a number or infinite, in any of the eight places, makes no crossing
// of segments that otherwise cross, and leaves the output alone.
TEST(IntersectSegments, NotANumberOrInfiniteCoordinateNeverCrosses)
{
    struct Crossing {
        const char* name;
        Vector2 ends[4];
    };
    const Crossing crossings[] = {
        {"square across", {{0.0f, 0.0f}, {10.0f, 0.0f}, {5.0f, -5.0f}, {5.0f, 5.0f}}},
        {"diagonals", {{0.0f, 0.0f}, {10.0f, 10.0f}, {0.0f, 10.0f}, {10.0f, 0.0f}}},
        {"at both starts", {{0.0f, 0.0f}, {10.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 10.0f}}},
        {"near the ends", {{0.0f, 0.0f}, {10.0f, 0.0f}, {9.9f, -0.1f}, {9.9f, 100.0f}}},
    };
    const float inf = std::numeric_limits<float>::infinity();
    // NaN fails every ordered comparison, so a test such as t < 0 or t >= 1 would not reject it. A
    // finite number divided by infinity is 0, which would pass for a crossing at the start.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), inf, -inf};
    for (const Crossing& c : crossings) {
        Vector2 out = kUntouched;
        // Without this the checks below could pass for segments that never cross at all.
        ASSERT_TRUE(intersectSegments(c.ends[0], c.ends[1], c.ends[2], c.ends[3], &out)) << c.name;
        for (int place = 0; place < 8; ++place) {
            for (float value : bad) {
                Vector2 ends[4] = {c.ends[0], c.ends[1], c.ends[2], c.ends[3]};
                // Place / 2 picks the end point and place % 2 the coordinate: place 5 is the y of
                // ends[2].
                if (place % 2 == 0) {
                    ends[place / 2].setX(value);
                } else {
                    ends[place / 2].setY(value);
                }
                out = kUntouched;
                EXPECT_FALSE(intersectSegments(ends[0], ends[1], ends[2], ends[3], &out))
                    << c.name << ", coordinate " << place << " = " << value;
                EXPECT_EQ(out.getX(), kUntouched.getX()) << c.name << ", coordinate " << place;
                EXPECT_EQ(out.getY(), kUntouched.getY()) << c.name << ", coordinate " << place;
            }
        }
    }
}

TEST(ClosestPointOnSegment, BothEndsIncluded)
{
    struct Case {
        Vector2 p;
        bool onSegment;
        Vector2 point;
    };
    const Vector2 a(0.0f, 0.0f);
    const Vector2 b(10.0f, 0.0f);
    // Here t = 1 still counts: x = 10 is accepted, while x = 11 (t = 1.1) and x = -0.5 (t = -0.05)
    // are not.
    const Case cases[] = {
        {{5.0f, 3.0f}, true, {5.0f, 0.0f}},
        {{10.0f, 3.0f}, true, {10.0f, 0.0f}},
        {{0.0f, -3.0f}, true, {0.0f, 0.0f}},
        {{11.0f, 3.0f}, false, kUntouched},
        {{-0.5f, 3.0f}, false, kUntouched},
    };
    for (const Case& c : cases) {
        Vector2 out = kUntouched;
        SCOPED_TRACE(c.p.getX());
        EXPECT_EQ(closestPointOnSegment(a, b, c.p, &out), c.onSegment);
        EXPECT_FLOAT_EQ(out.getX(), c.point.getX());
        EXPECT_FLOAT_EQ(out.getY(), c.point.getY());
    }
}

TEST(ClosestPointOnSegment, ZeroLengthSegmentGivesAPointNoDistanceIsBelow)
{
    const Vector2 a(4.0f, 4.0f);
    Vector2 out;
    EXPECT_TRUE(closestPointOnSegment(a, a, Vector2(4.0f, 5.0f), &out));
    // Written as "not below" because every comparison with NaN is false. A caller that looks for
    // the nearest point with < therefore never picks this one.
    EXPECT_FALSE((out - a).length() < 100.0f);
}
