/*
 * Checks the vector arithmetic against small examples worked out by hand, and the behaviour at the
 * edges: zero vectors, NaN, tolerances and text input and output. Failing operations throw a C
 * string, which thrownText() turns into a std::string that can be compared. Computed components go
 * through expectNear(), which allows for rounding.
 */
#include "engine/math/Vector2.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

const float kPi = 3.14159265f;

// The text a failing operation throws, or "" when it throws nothing.
template <typename F>
std::string thrownText(F operation)
{
    // Only C strings are caught; an exception of any other type escapes and fails the test.
    try {
        operation();
    } catch (const char* text) {
        return text;
    }
    return "";
}

void expectNear(const Vector2& actual, float x, float y)
{
    // The tolerance is absolute. The largest component compared here is 12.5, where neighbouring
    // floats lie about 1e-6 apart.
    EXPECT_NEAR(actual.getX(), x, 1e-5f);
    EXPECT_NEAR(actual.getY(), y, 1e-5f);
}

}

TEST(Vector2, LengthOfThreeFour)
{
    const Vector2 v(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(v.length(), 5.0f);
    EXPECT_FLOAT_EQ(v.lengthSquared(), 25.0f);
}

TEST(Vector2, SetLength)
{
    struct Case {
        float len;
        float x;
        float y;
    };
    // Length 10 doubles (3, 4), whose length is 5. A negative length gives the zero vector, not a
    // reversed one.
    const Case cases[] = {{10.0f, 6.0f, 8.0f}, {0.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        Vector2 v(3.0f, 4.0f);
        v.setLength(c.len);
        SCOPED_TRACE(c.len);
        expectNear(v, c.x, c.y);
    }
}

// Unlike normalize(), setLength() does not throw on a zero vector but leaves unusable components,
// so a caller has to rule that vector out first.
TEST(Vector2, SetLengthOfZeroVectorIsNotFinite)
{
    Vector2 v;
    v.setLength(3.0f);
    EXPECT_FALSE(std::isfinite(v.getX()));
}

TEST(Vector2, Normalize)
{
    Vector2 v(0.0f, 2.0f);
    Vector2& result = v.normalize();
    // The address shows that normalize() returns the object itself, changed in place, and not a
    // copy.
    EXPECT_EQ(&result, &v);
    expectNear(v, 0.0f, 1.0f);
}

TEST(Vector2, ZeroAndNotANumberMessages)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector2 zero;
    const Vector2 bad(nan, 1.0f);
    const Vector2 one(1.0f, 2.0f);
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    // The operations run while the table is built. Each message names the function that threw, not
    // the one called: mirrorOver() with a zero axis reports projectOf, and angle() reports
    // normalize. The temporaries are there because normalize() changes its object and the operands
    // are const.
    const Case cases[] = {
        {"normalize zero", thrownText([&] { Vector2(zero).normalize(); }),
            "Vector2::normalize>> division by zero!"},
        {"normalize nan", thrownText([&] { Vector2(bad).normalize(); }),
            "Vector2::normalize>> isNAN encountered!"},
        {"projectOf zero", thrownText([&] { zero.projectOf(one); }),
            "Vector2::projectOf>> division by zero!"},
        {"projectOf nan", thrownText([&] { bad.projectOf(one); }),
            "Vector2::projectOf>> isNAN encountered!"},
        {"mirrorOver zero axis", thrownText([&] { one.mirrorOver(zero); }),
            "Vector2::projectOf>> division by zero!"},
        {"mirrorOver nan axis", thrownText([&] { one.mirrorOver(bad); }),
            "Vector2::mirrorOver>> isNAN encountered!"},
        {"angle with zero", thrownText([&] { one.angle(zero); }),
            "Vector2::normalize>> division by zero!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected) << c.name;
    }
}

TEST(Vector2, MirrorOver)
{
    expectNear(Vector2(1.0f, 0.0f).mirrorOver(Vector2(1.0f, 1.0f)), 0.0f, 1.0f);
    // The part along the axis stays and the part across it flips: twice the projection (0, 2)
    // minus (1, 2) is (-1, 2).
    expectNear(Vector2(1.0f, 2.0f).mirrorOver(Vector2(0.0f, 1.0f)), -1.0f, 2.0f);
    // A wall axis of any length gives the same reflection.
    expectNear(Vector2(3.0f, -2.0f).mirrorOver(Vector2(0.0f, 64.0f)), -3.0f, -2.0f);
}

TEST(Vector2, ProjectOf)
{
    // The argument is projected onto the object, not the other way round: the dot product 6 over
    // the squared length 4 is 1.5, and 1.5 times (2, 0) is (3, 0).
    expectNear(Vector2(2.0f, 0.0f).projectOf(Vector2(3.0f, 7.0f)), 3.0f, 0.0f);
    expectNear(Vector2(1.0f, 1.0f).projectOf(Vector2(2.0f, 0.0f)), 1.0f, 1.0f);
}

TEST(Vector2, Angle)
{
    EXPECT_NEAR(Vector2(1.0f, 0.0f).angle(Vector2(0.0f, 5.0f)), kPi / 2.0f, 1e-5f);
    EXPECT_NEAR(Vector2(1.0f, 0.0f).angle(Vector2(-2.0f, 0.0f)), kPi, 1e-5f);
    // Near angle 0 a cosine hardly changes, so an error of 6e-8 in it already shifts the angle by
    // about 3.5e-4. That needs a wider tolerance than 1e-5.
    EXPECT_NEAR(Vector2(1.0f, 1.0f).angle(Vector2(3.0f, 3.0f)), 0.0f, 1e-3f);
}

// With y growing downwards, turning (1, 0) to (0, 1) is clockwise. perpendicular() turns the
// opposite way, taking (x, y) to (y, -x).
TEST(Vector2, RotateTurnsClockwiseOnScreen)
{
    Vector2 v(1.0f, 0.0f);
    v.rotate(kPi / 2.0f);
    expectNear(v, 0.0f, 1.0f);
    expectNear(Vector2(1.0f, 0.0f).perpendicular(), 0.0f, -1.0f);
    expectNear(Vector2(2.0f, 3.0f).perpendicular(), 3.0f, -2.0f);
}

// A difference of 0.00001 still counts as equal and ten times that does not; one component out of
// range is enough to fail. The overload with a number compares both components with it.
TEST(Vector2, ApproxEqualsIncludesTheTolerance)
{
    EXPECT_TRUE(Vector2(0.0f, 0.0f).approxEquals(Vector2(0.00001f, 0.0f)));
    EXPECT_FALSE(Vector2(0.0f, 0.0f).approxEquals(Vector2(0.0001f, 0.0f)));
    EXPECT_FALSE(Vector2(0.0f, 0.0f).approxEquals(Vector2(0.0f, 0.0001f)));
    EXPECT_TRUE(Vector2(0.00001f, -0.00001f).approxEquals(0.0f));
    EXPECT_FALSE(Vector2(0.0f, 0.0001f).approxEquals(0.0f));
}

// Zero counts as positive: it agrees with 5 but not with -0.1 or -3.
TEST(Vector2, HasSameSigns)
{
    EXPECT_TRUE(Vector2(0.0f, -1.0f).hasSameSigns(Vector2(5.0f, -0.5f)));
    EXPECT_FALSE(Vector2(0.0f, 1.0f).hasSameSigns(Vector2(-0.1f, 1.0f)));
    EXPECT_FALSE(Vector2(1.0f, 0.0f).hasSameSigns(Vector2(1.0f, -3.0f)));
}

TEST(Vector2, ArithmeticLeavesOperandsAlone)
{
    const Vector2 a(1.0f, 2.0f);
    const Vector2 b(3.0f, -4.0f);
    expectNear(a + b, 4.0f, -2.0f);
    expectNear(a - b, -2.0f, 6.0f);
    expectNear(a * 2.5f, 2.5f, 5.0f);
    EXPECT_FLOAT_EQ(a.dot(b), -5.0f);
    expectNear(a, 1.0f, 2.0f);
}

TEST(Vector2, StreamExtractionSkipsTheSeparator)
{
    // The separator between the components may be a colon or a comma; the blank lies between the
    // two vectors.
    std::istringstream in("12.5:-3 7,8");
    Vector2 first;
    Vector2 second;
    in >> first >> second;
    expectNear(first, 12.5f, -3.0f);
    expectNear(second, 7.0f, 8.0f);
}

TEST(Vector2, PrintWritesComponentsWithColon)
{
    // print() writes to standard output, which is captured until GetCapturedStdout() hands the
    // text over.
    testing::internal::CaptureStdout();
    Vector2(1.5f, -2.0f).print();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1.5:-2\n");
}
