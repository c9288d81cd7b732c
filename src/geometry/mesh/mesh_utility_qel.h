// MeshUtilityQel: queries on flat meshes given as vertices and triangle indices.
#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

class MeshUtilityQel {
public:
    // True when `pos` lies inside (or on an edge of) any triangle formed by consecutive index triples over
    // `positions`; false with fewer than three indices. Triples naming a missing vertex are skipped.
    static bool IsPositionInArea(const engine::Vector2& pos, const std::vector<engine::Vector2>& positions,
                                 std::span<const int> indices);
};
