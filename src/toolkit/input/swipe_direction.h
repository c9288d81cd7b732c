// The four swipe directions and their tables of vectors and turns.
#pragma once

#include <string_view>

#include "engine/math/vector.h"
#include "engine/reflect/serializer.h"

enum class SwipeDirection { Up, Down, Right, Left };
ENUM_NAMES(SwipeDirection, Up, Down, Right, Left)

namespace SwipeDirectionUtilities {
engine::Vector2Int ToVector2Int(SwipeDirection direction);
engine::Vector3 ToVector3XZ(SwipeDirection direction);
// Euler degrees.
engine::Vector3 ToVector3RotationEuler(SwipeDirection direction);
// "up", "down" and "left", exactly; every other text is Right.
SwipeDirection ToSwipeDirection(std::string_view text);
}  // namespace SwipeDirectionUtilities
