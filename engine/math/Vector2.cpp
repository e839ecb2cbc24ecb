/*
 * Holds the longer vector operations. The ones that throw on a bad length, normalize, projectOf
 * and mirrorOver, check it before they change or return anything, and angle throws through
 * normalize.
 */
#include "engine/math/Vector2.h"

#include <cmath>
#include <iostream>

namespace {

const float kTolerance = 0.00001f;

bool within(float a, float b)
{
    return std::fabs(a - b) <= kTolerance;
}

}

void Vector2::set(float newX, float newY)
{
    x = newX;
    y = newY;
}

void Vector2::setX(float newX)
{
    x = newX;
}

void Vector2::setY(float newY)
{
    y = newY;
}

void Vector2::setLength(float len)
{
    if (len > 0.0f) {
        // (3, 4) set to length 10 gives k = 2 and becomes (6, 8).
        const float k = len / length();
        x *= k;
        y *= k;
    } else {
        set(0.0f, 0.0f);
    }
}

Vector2& Vector2::normalize()
{
    const float len = length();
    if (len == 0.0f) {
        throw "Vector2::normalize>> division by zero!";
    }
    // Not-a-number compares unequal to zero, so it gets past the check above.
    if (std::isnan(len)) {
        throw "Vector2::normalize>> isNAN encountered!";
    }
    const float k = 1.0f / len;
    x *= k;
    y *= k;
    return *this;
}

void Vector2::rotate(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Both results come from the old x and y; storing x first would spoil newY.
    const float newX = x * c - y * s;
    const float newY = y * c + x * s;
    x = newX;
    y = newY;
}

Vector2 Vector2::projectOf(const Vector2& v) const
{
    const float s = x * x + y * y;
    if (s == 0.0f) {
        throw "Vector2::projectOf>> division by zero!";
    }
    if (std::isnan(s)) {
        throw "Vector2::projectOf>> isNAN encountered!";
    }
    // Dividing by the squared length saves a square root: (3, 4) projected onto (2, 0) gives k = 6
    // / 4 = 1.5 and the result (3, 0).
    const float k = (v.x * x + v.y * y) / s;
    return Vector2(k * x, k * y);
}

Vector2 Vector2::mirrorOver(const Vector2& axis) const
{
    const float s = axis.x * axis.x + axis.y * axis.y;
    if (s == 0.0f) {
        throw "Vector2::projectOf>> division by zero!";
    }
    if (std::isnan(s)) {
        throw "Vector2::mirrorOver>> isNAN encountered!";
    }
    const float k = (axis.x * x + axis.y * y) / s;
    // Twice the projection onto the axis minus the vector: (3, 4) over (1, 0) has k = 3 and gives
    // (3, -4).
    return Vector2(2.0f * axis.x * k - x, 2.0f * axis.y * k - y);
}

float Vector2::angle(const Vector2& v) const
{
    // Copies, because normalize changes its object.
    Vector2 a(*this);
    Vector2 b(v);
    a.normalize();
    b.normalize();
    return std::acos(a.dot(b));
}

bool Vector2::approxEquals(const Vector2& v) const
{
    return within(x, v.x) && within(y, v.y);
}

bool Vector2::approxEquals(float value) const
{
    return within(x, value) && within(y, value);
}

bool Vector2::hasSameSigns(const Vector2& v) const
{
    // Zero counts as positive, so 0 matches 3 but not -3.
    const bool sameX = (x >= 0.0f) == (v.x >= 0.0f);
    const bool sameY = (y >= 0.0f) == (v.y >= 0.0f);
    return sameX && sameY;
}

void Vector2::print() const
{
    std::cout << x << ":" << y << std::endl;
}

std::istream& operator>>(std::istream& in, Vector2& v)
{
    // Any one non-blank character will do, so the "3:4" that print writes reads back.
    char separator = 0;
    in >> v.x >> separator >> v.y;
    return in;
}
