/*
 * Number helpers in which a 2D vector stands for a range from x to y. All random draws go through
 * Source, the current world's generator, so they share and advance one sequence.
 */
#include "core/utilities/vector_utility_qel.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/world/world.h"

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
engine::Random& Source() { return engine::World::Current().GetRandom(); }
}  // namespace

int VectorUtilityQel::Random(engine::Vector2Int v, bool isEndRangeInclusive) {
    // The integer Range leaves out its upper end, hence the extra one: (1, 3) inclusive asks for
    // Range(1, 4).
    return Source().Range(v.x, isEndRangeInclusive ? v.y + 1 : v.y);
}

float VectorUtilityQel::Random(engine::Vector2 v) { return Source().Range(v.x, v.y); }

engine::Vector3 VectorUtilityQel::AngleTOXZVector(float angle) {
    const float a = angle * kDegreesToRadians;
    return {std::cos(a), 0.0f, -std::sin(a)};
}

float VectorUtilityQel::Lerp(engine::Vector2 v, float t) {
    // Clamping t keeps the result inside the range: (2, 6) at 0.25 gives 3, and at 2 gives 6.
    return v.x + (v.y - v.x) * std::clamp(t, 0.0f, 1.0f);
}

float VectorUtilityQel::InverseLerp(engine::Vector2 v, float t) {
    // Avoids dividing by zero. A reversed range still works: (6, 2) with value 5 gives 0.25.
    if (v.x == v.y) return 0.0f;
    return std::clamp((t - v.x) / (v.y - v.x), 0.0f, 1.0f);
}

bool RandomUtilityQel::RandomBoolean() { return Source().Value() < 0.5f; }
int RandomUtilityQel::RandomSign() { return Source().Value() < 0.5f ? -1 : 1; }
int RandomUtilityQel::RandomExclusiveFromZeroToMe(int i) { return Source().Range(0, i); }
int RandomUtilityQel::RandomInclusiveFromZeroToMe(int i) { return Source().Range(0, i + 1); }
int RandomUtilityQel::RandomExclusiveFromMeTo(int i, int other) { return Source().Range(i, other); }
int RandomUtilityQel::RandomInclusiveFromMeTo(int i, int other) { return Source().Range(i, other + 1); }
float RandomUtilityQel::RandomAngleDegrees() { return Source().Range(0.0f, 360.0f); }
float RandomUtilityQel::RandomAngleRadians() { return Source().Range(0.0f, 360.0f) * kDegreesToRadians; }
