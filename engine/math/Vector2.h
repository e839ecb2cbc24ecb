#pragma once

#include <cmath>
#include <istream>

// A 2D vector of two floats in screen pixels, y growing downwards.
class Vector2 {
public:
    Vector2();
    Vector2(float x, float y);

    void set(float x, float y);
    float getX() const;
    float getY() const;
    void setX(float x);
    void setY(float y);

    Vector2 operator+(const Vector2& v) const;
    Vector2 operator-(const Vector2& v) const;
    Vector2 operator*(float f) const;

    float dot(const Vector2& v) const;
    float lengthSquared() const;
    float length() const;
    // Scales to len when len > 0; otherwise becomes (0, 0). A zero vector is not guarded.
    void setLength(float len);
    // Divides by the length; throws on a zero or not-a-number length.
    Vector2& normalize();
    // Turns clockwise on the screen for a positive angle (y points down).
    void rotate(float radians);
    // (y, -x): the vector turned a quarter counter-clockwise on the screen.
    Vector2 perpendicular() const;
    // The projection of v onto this vector's direction.
    Vector2 projectOf(const Vector2& v) const;
    // This vector reflected about the line through the origin along axis.
    Vector2 mirrorOver(const Vector2& axis) const;
    // The unsigned angle between the two vectors, 0 to pi.
    float angle(const Vector2& v) const;
    bool approxEquals(const Vector2& v) const;
    bool approxEquals(float value) const;
    bool hasSameSigns(const Vector2& v) const;
    void print() const;

    float x;
    float y;
};

// Reads x, one separator character and y.
std::istream& operator>>(std::istream& in, Vector2& v);

inline Vector2::Vector2() : x(0.0f), y(0.0f)
{
}

inline Vector2::Vector2(float x, float y) : x(x), y(y)
{
}

inline float Vector2::getX() const
{
    return x;
}

inline float Vector2::getY() const
{
    return y;
}

inline Vector2 Vector2::operator+(const Vector2& v) const
{
    return Vector2(x + v.x, y + v.y);
}

inline Vector2 Vector2::operator-(const Vector2& v) const
{
    return Vector2(x - v.x, y - v.y);
}

inline Vector2 Vector2::operator*(float f) const
{
    return Vector2(x * f, y * f);
}

inline float Vector2::dot(const Vector2& v) const
{
    return x * v.x + y * v.y;
}

inline float Vector2::lengthSquared() const
{
    return x * x + y * y;
}

inline float Vector2::length() const
{
    return std::sqrt(lengthSquared());
}

inline Vector2 Vector2::perpendicular() const
{
    return Vector2(y, -x);
}
