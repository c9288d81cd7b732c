/*
 * Measures a road by summing straight chords between evenly spaced values of t, and reads that
 * table backwards to find t for a distance. The lookup relies on distances that never fall from
 * one entry to the next.
 */
#include "geometry/track/road_distance_table.h"

#include <algorithm>

#include "engine/math/scalar.h"

using engine::Vector2;
using engine::Vector3;

std::vector<Vector2> SampleRoadDistances(const BezierSegment3DMeshGenerator& road, int count) {
    const int n = std::clamp(count, 2, 1 << 16);  // an authored count gone wrong allocates no more
    std::vector<Vector2> table;
    table.reserve(static_cast<size_t>(n));
    table.emplace_back(0.0f, 0.0f);
    Vector3 previous = road.GetPositionForT(0.0f);
    float distance = 0.0f;
    for (int k = 1; k < n; ++k) {
        // Dividing by n - 1 puts the last sample at t = 1: five samples give 0, 0.25, 0.5, 0.75
        // and 1.
        const float t = static_cast<float>(k) / static_cast<float>(n - 1);
        const Vector3 point = road.GetPositionForT(t);
        distance += engine::Distance(previous, point);
        table.emplace_back(t, distance);
        previous = point;
    }
    return table;
}

float RoadTForDistance(const std::vector<Vector2>& table, float distance) {
    if (distance < 0.0f) return 0.0f;
    for (size_t k = 0; k < table.size(); ++k) {
        // Being strict, this skips entries of equal distance, so the gap interpolated below is not
        // zero. Between (0.25, 3) and (0.5, 5), a distance of 4 gives t = 0.375.
        if (table[k].y > distance) {
            if (k == 0) return table[0].x;
            return engine::Lerp(table[k - 1].x, table[k].x,
                                engine::InverseLerp(table[k - 1].y, table[k].y, distance));
        }
    }
    return 1.0f;
}
