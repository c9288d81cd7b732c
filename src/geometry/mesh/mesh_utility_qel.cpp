#include "geometry/mesh/mesh_utility_qel.h"

namespace {

float Side(const engine::Vector2& p, const engine::Vector2& a, const engine::Vector2& b) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

bool InTriangle(const engine::Vector2& p, const engine::Vector2& a, const engine::Vector2& b,
                const engine::Vector2& c) {
    const float d1 = Side(p, a, b);
    const float d2 = Side(p, b, c);
    const float d3 = Side(p, c, a);
    const bool hasNegative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPositive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNegative && hasPositive);
}

}  // namespace

bool MeshUtilityQel::IsPositionInArea(const engine::Vector2& pos,
                                      const std::vector<engine::Vector2>& positions,
                                      std::span<const int> indices) {
    const auto valid = [&](int index) { return index >= 0 && static_cast<size_t>(index) < positions.size(); };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (!valid(indices[i]) || !valid(indices[i + 1]) || !valid(indices[i + 2])) continue;
        if (InTriangle(pos, positions[indices[i]], positions[indices[i + 1]], positions[indices[i + 2]]))
            return true;
    }
    return false;
}
