// The world's seeded random source.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { SetSeed(seed); }
    void SetSeed(uint64_t seed);
    uint32_t NextUInt();
    // [min, max): min when equal.
    int Range(int min, int max);
    // Both ends included.
    float Range(float min, float max);
    float Value();

private:
    uint64_t _state = 0;
};

}  // namespace engine
