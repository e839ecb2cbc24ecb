#include "engine/math/Geometry.h"

bool intersectSegments(const Vector2& a1, const Vector2& a2, const Vector2& b1, const Vector2& b2,
    Vector2* out)
{
    const Vector2 a = a2 - a1;
    const Vector2 b = b2 - b1;
    const float d = a.x * b.y - a.y * b.x;
    if (d == 0.0f) {
        return false;
    }
    const float t = (b.x * (a1.y - b1.y) - b.y * (a1.x - b1.x)) / d;
    const float u = (a.x * (a1.y - b1.y) - a.y * (a1.x - b1.x)) / d;
    // Written as an acceptance, so that a not-a-number t or u, from a coordinate that is not a
    // number or is infinite, makes no crossing.
    const bool crosses = t >= 0.0f && t < 1.0f && u >= 0.0f && u < 1.0f;
    if (!crosses) {
        return false;
    }
    *out = a1 + a * t;
    return true;
}

bool closestPointOnSegment(const Vector2& a, const Vector2& b, const Vector2& p, Vector2* out)
{
    const Vector2 ab = b - a;
    const float t = (p - a).dot(ab) / ab.lengthSquared();
    // Written as a rejection so that the not-a-number t of a zero-length segment passes.
    if (t < 0.0f || t > 1.0f) {
        return false;
    }
    *out = a + ab * t;
    return true;
}
