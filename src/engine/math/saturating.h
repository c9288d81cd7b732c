// Whole-number sums that stop at the int limits instead of wrapping: a saved balance or score that wraps
// past the top turns negative and is lost.
#pragma once

#include <limits>

namespace engine {

inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace engine
