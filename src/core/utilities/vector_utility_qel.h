// Vector helpers: integer-to-float conversions, ranges written as 2D vectors, an angle as a direction.
#pragma once

#include "engine/math/vector.h"

class VectorUtilityQel {
public:
    static engine::Vector3 ToVector3XZ(engine::Vector2Int v) {
        return {static_cast<float>(v.x), 0.0f, static_cast<float>(v.y)};
    }
    static engine::Vector2 ToVector2(engine::Vector2Int v) {
        return {static_cast<float>(v.x), static_cast<float>(v.y)};
    }
    // An integer in [x, y), or [x, y] when inclusive.
    static int Random(engine::Vector2Int v, bool isEndRangeInclusive);
    // A float in [x, y].
    static float Random(engine::Vector2 v);
    // Degrees; 0 points along +x, 90 along -z.
    static engine::Vector3 AngleTOXZVector(float angle);
    static float Lerp(engine::Vector2 v, float t);
    // 0 for an empty range.
    static float InverseLerp(engine::Vector2 v, float t);
};

class RandomUtilityQel {
public:
    static bool RandomBoolean();
    static int RandomSign();
    static int RandomExclusiveFromZeroToMe(int i);
    static int RandomInclusiveFromZeroToMe(int i);
    static int RandomExclusiveFromMeTo(int i, int other);
    static int RandomInclusiveFromMeTo(int i, int other);
    static float RandomAngleDegrees();
    static float RandomAngleRadians();
};
