// Walkable surfaces baked from level geometry into a navigation mesh that agents can path over.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/math/vector.h"
#include "engine/object/asset.h"

namespace engine {

struct NavMeshBuildSettings {
    static void Describe(Type<NavMeshBuildSettings>& type);

    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxSlope = 45.0f;   // degrees from level ground that still walk
    float stepHeight = 0.4f;  // ledges this high are climbed
    // Voxel size across; 0 picks a third of the agent's radius. Height voxels are half as tall.
    float cellSize = 0.0f;
};

// Triangles in world space that the bake rasterises: a mesh's, or a box collider's faces.
struct NavMeshBuildSource {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;  // three per triangle, facing cross(b - a, c - a)

    static NavMeshBuildSource Mesh(const Matrix4& localToWorld, std::span<const Vector3> vertices,
                                   std::span<const uint32_t> indices);
    // A box of full extents `size` around `center`, both in the object's own space.
    static NavMeshBuildSource Box(const Matrix4& localToWorld, const Vector3& center, const Vector3& size);
};

class NavMeshData : public Asset {
public:
    static void Describe(Type<NavMeshData>& type);

    // Replaces the contents with a bake of the sources. Sources with indices outside their vertices or with
    // non-finite vertices are refused; a bake that finds nothing walkable is an error and leaves the data
    // empty. Returns whether walkable data was made.
    bool Bake(std::span<const NavMeshBuildSource> sources, const NavMeshBuildSettings& settings);
    bool IsEmpty() const { return _tile.empty(); }
    const NavMeshBuildSettings& Settings() const { return _settings; }
    int PolygonCount() const { return _polygonCount; }
    // The baked tile as the runtime loads it.
    const std::vector<uint8_t>& Tile() const { return _tile; }

private:
    NavMeshBuildSettings _settings;
    std::vector<uint8_t> _tile;
    int _polygonCount = 0;
};

}  // namespace engine
