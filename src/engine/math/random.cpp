#include "engine/math/random.h"

namespace engine {

void Random::SetSeed(uint64_t seed) { _state = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull; }

uint32_t Random::NextUInt() {
    // PCG-style output of a 64-bit LCG: the same sequence on every machine.
    const uint64_t old = _state;
    _state = old * 6364136223846793005ull + 1442695040888963407ull;
    const uint32_t shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rotation = static_cast<uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    const int64_t span = static_cast<int64_t>(max) - min;
    const uint64_t magnitude = static_cast<uint64_t>(span < 0 ? -span : span);
    const int64_t offset = static_cast<int64_t>(NextUInt() % magnitude);
    return span > 0 ? static_cast<int>(min + offset) : static_cast<int>(min - offset);
}

float Random::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
