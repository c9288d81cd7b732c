// Comparisons shared by the maths tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

// Measures the length of the difference, not each axis, so errors on several axes add up. A NaN
// anywhere fails the comparison.
inline testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                     float tolerance = 1e-5f) {
    if (Magnitude(actual - expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

// Two rotations that turn every vector alike, whatever their signs.
inline testing::AssertionResult SameTurn(const Quaternion& actual, const Quaternion& expected,
                                         float tolerance = 1e-4f) {
    // Rotation is linear, so agreeing on three perpendicular axes means agreeing on any vector.
    // Comparing components instead would reject q against -q.
    for (const Vector3& v : {kForward, kUp, kRight}) {
        if (auto result = Near(actual * v, expected * v, tolerance); !result) return result;
    }
    return testing::AssertionSuccess();
}

}  // namespace engine
