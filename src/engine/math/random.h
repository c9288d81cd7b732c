// A small seeded generator that gives the same sequence on every machine and can be saved and restored.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

// The whole state of a Random; any value but all zeros is valid.
struct RandomState {
    std::array<uint32_t, 4> words{};

    friend bool operator==(const RandomState&, const RandomState&) = default;
};

class Random {
public:
    explicit Random(uint64_t seed = 1) { SetSeed(seed); }

    void InitState(uint32_t seed);
    // The same as InitState for seeds below 2^32; the high word varies the state further.
    void SetSeed(uint64_t seed);

    // 32 random bits.
    uint32_t NextBits();
    uint32_t NextUInt() { return NextBits(); }
    // In [0, 1], both ends included.
    float Value();
    // In [min, max): max is never returned. min when the two are equal; in (max, min] when max < min.
    int Range(int min, int max);
    // In [min, max], both ends included, either order.
    float Range(float min, float max);

    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Vector2 InsideUnitCircle();
    // Every orientation equally likely.
    Quaternion RotationUniform();

private:
    RandomState _state;
};

}  // namespace engine
