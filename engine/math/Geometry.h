#pragma once

#include "engine/math/Vector2.h"

// Whether segment a1-a2 crosses segment b1-b2, each including its start and excluding its end;
// parallel segments never cross, nor do segments with a coordinate that is not a number or is
// infinite. On true, out receives the crossing point; on false it is left alone.
bool intersectSegments(const Vector2& a1, const Vector2& a2, const Vector2& b1, const Vector2& b2,
    Vector2* out);

// Whether the foot of the perpendicular from p onto the line a-b lies on the segment, both ends
// included. On true, out receives it. A zero-length segment yields true with a not-a-number point.
bool closestPointOnSegment(const Vector2& a, const Vector2& b, const Vector2& p, Vector2* out);
