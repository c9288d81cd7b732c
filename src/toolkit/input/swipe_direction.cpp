/*
 * Converts a swipe direction to a grid step, an XZ vector or Euler angles through one shared
 * table, and parses a direction from text.
 */
#include "toolkit/input/swipe_direction.h"

#include <array>

using engine::Vector2Int;
using engine::Vector3;

namespace {

struct DirectionRow {
    Vector2Int grid;
    Vector3 xz;
    Vector3 euler;
};

// Rows stand in the enumerator order Up, Down, Right, Left, since RowOf indexes by the enum value:
// Left is 3 and must find {-1, 0}.
constexpr std::array<DirectionRow, 4> kRows = {{
    {{0, 1}, {0, 0, 1}, {180, 0, 0}},
    {{0, -1}, {0, 0, -1}, {-180, 0, 0}},
    {{1, 0}, {1, 0, 0}, {0, 0, -180}},
    {{-1, 0}, {-1, 0, 0}, {0, 0, 180}},
}};

// at() throws for a value outside the four rows instead of reading past the table.
const DirectionRow& RowOf(SwipeDirection direction) { return kRows.at(static_cast<size_t>(direction)); }

}  // namespace

namespace SwipeDirectionUtilities {

Vector2Int ToVector2Int(SwipeDirection direction) { return RowOf(direction).grid; }
Vector3 ToVector3XZ(SwipeDirection direction) { return RowOf(direction).xz; }
Vector3 ToVector3RotationEuler(SwipeDirection direction) { return RowOf(direction).euler; }

SwipeDirection ToSwipeDirection(std::string_view text) {
    if (text == "up") return SwipeDirection::Up;
    if (text == "down") return SwipeDirection::Down;
    if (text == "left") return SwipeDirection::Left;
    return SwipeDirection::Right;
}

}  // namespace SwipeDirectionUtilities
