// A road's global t by distance from its start: a coarse polyline table and its lookup.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "geometry/track/bezier_segment_3d_mesh_generator.h"

// count entries (k / (count - 1), polyline distance to the road's point at that t), from (0, 0); count is
// kept within 2..65536.
std::vector<engine::Vector2> SampleRoadDistances(const BezierSegment3DMeshGenerator& road, int count);
// The first entry farther than distance gives the t between it and the one before; none gives 1, and a
// distance below 0 gives 0.
float RoadTForDistance(const std::vector<engine::Vector2>& table, float distance);
