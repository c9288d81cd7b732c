#include "engine/math/random.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

// Xorshift128, seeded through a multiplicative congruence. Only integer arithmetic, +, * and sqrt reach the
// results, so they are the same on every IEEE machine; library sin and cos are avoided on purpose.

void Random::InitState(uint32_t seed) {
    uint32_t word = seed;
    for (uint32_t& w : _state.words) {
        w = word;
        word = 1812433253u * (word ^ (word >> 30)) + 1u;
    }
    if (_state == RandomState{}) _state.words[3] = 1u;
}

void Random::SetSeed(uint64_t seed) {
    InitState(static_cast<uint32_t>(seed));
    const auto high = static_cast<uint32_t>(seed >> 32);
    if (high == 0) return;
    _state.words[1] ^= high;
    _state.words[3] ^= high * 2654435761u;
    if (_state == RandomState{}) _state.words[3] = 1u;
}

uint32_t Random::NextBits() {
    auto& [x, y, z, w] = _state.words;
    const uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

float Random::Value() {
    // 24 bits fit a float exactly, so 0 and 1 are both reachable and every step is the same size.
    return static_cast<float>(NextBits() >> 8) / 16777215.0f;
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    const bool reversed = max < min;
    const int64_t low = reversed ? max : min;
    const uint64_t span = static_cast<uint64_t>(reversed ? int64_t{min} - max : int64_t{max} - min);
    const auto offset = static_cast<int64_t>((uint64_t{NextBits()} * span) >> 32);
    // Reversed ranges exclude the smaller end instead: (max, min].
    return static_cast<int>(reversed ? int64_t{min} - offset : low + offset);
}

float Random::Range(float min, float max) {
    const float t = Value();
    // This form gives min at t == 0 and max at t == 1 exactly.
    const float value = min * (1.0f - t) + max * t;
    return Clamp(value, std::fmin(min, max), std::fmax(min, max));
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrMagnitude(p) <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float sqrLength = SqrMagnitude(p);
        if (sqrLength > 1e-4f) return p / std::sqrt(sqrLength);
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrMagnitude(p) <= 1.0f) return p;
    }
}

Quaternion Random::RotationUniform() {
    // Points uniform in the 4D ball, pushed to its surface, are uniform rotations.
    for (;;) {
        const Quaternion q{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        const float sqrLength = Dot(q, q);
        if (sqrLength <= 1.0f && sqrLength > 1e-4f) return q / std::sqrt(sqrLength);
    }
}

}  // namespace engine
