/*
 * Turns loose triangles into one serialised Detour tile. Mesh and Box bring each source into a
 * shared space; Bake joins the usable ones into flat arrays, runs Recast from voxels through
 * regions and contours to polygons, and keeps the bytes Detour builds from them. The Recast stages
 * must run in this order, as later ones read what earlier ones wrote. The old tile is cleared
 * first, so a failed bake leaves the data empty.
 */
#include "engine/navigation/nav_mesh_data.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/log/log.h"
#include "engine/math/vector.h"

namespace engine {

DESCRIBE_RECORD(NavMeshBuildSettings) { FIELDS(agentRadius, agentHeight, maxSlope, stepHeight, cellSize); }
DESCRIBE(NavMeshData, Asset) { FIELDS(_settings); }

NavMeshBuildSource NavMeshBuildSource::Mesh(const Matrix4& localToWorld, std::span<const Vector3> vertices,
                                            std::span<const uint32_t> indices) {
    NavMeshBuildSource source;
    source.vertices.reserve(vertices.size());
    for (const Vector3& v : vertices) source.vertices.push_back(MultiplyPoint3x4(localToWorld, v));
    // Copied unchecked; Bake tests the indices against the vertices.
    source.indices.assign(indices.begin(), indices.end());
    return source;
}

NavMeshBuildSource NavMeshBuildSource::Box(const Matrix4& localToWorld, const Vector3& center,
                                           const Vector3& size) {
    const Vector3 h = size * 0.5f;
    std::vector<Vector3> corners;
    corners.reserve(8);
    // Bit 0 of i picks the x side, bit 1 y and bit 2 z: corner 5, binary 101, is at +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        corners.push_back(center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
    }
    // Each face's two triangles face outwards by cross(b - a, c - a).
    static constexpr uint32_t kFaces[] = {
        2, 6, 7, 2, 7, 3,  // top (+y)
        0, 1, 5, 0, 5, 4,  // bottom
        1, 3, 7, 1, 7, 5,  // +x
        0, 4, 6, 0, 6, 2,  // -x
        4, 5, 7, 4, 7, 6,  // +z
        0, 2, 3, 0, 3, 1,  // -z
    };
    // For half size h, triangle 2, 6, 7 has edges (0, 0, 2h) and (2h, 0, 2h) from corner 2. Their
    // cross product is (0, 4h*h, 0), straight up, which the slope test needs to count the top as
    // walkable.
    return Mesh(localToWorld, corners, kFaces);
}

namespace {

// The free function is a template argument, so the deleter holds no state and the early returns in
// Bake still release the Recast objects.
template <class T, void (*Free)(T*)>
struct RecastFree {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastFree<T, Free>>;

}  // namespace

bool NavMeshData::Bake(std::span<const NavMeshBuildSource> sources, const NavMeshBuildSettings& settings) {
    _settings = settings;
    _tile.clear();
    _polygonCount = 0;

    std::vector<float> vertices;
    std::vector<int> triangles;
    for (const NavMeshBuildSource& source : sources) {
        const bool finite = std::all_of(source.vertices.begin(), source.vertices.end(),
                                        [](const Vector3& v) { return Finite(v); });
        const bool inside = std::all_of(source.indices.begin(), source.indices.end(),
                                        [&](uint32_t i) { return i < source.vertices.size(); });
        // A bad source is skipped alone; the others are still baked.
        if (!finite || !inside || source.indices.size() % 3 != 0) {
            Log::Error(fmt::format("navigation bake of '{}': a source has {}; it is left out", Name(),
                                   finite ? "indices outside its vertices" : "non-finite vertices"));
            continue;
        }
        // Taken before this source's vertices are appended. After a first source of 8 vertices the
        // base is 8, so index 3 of the second becomes 11.
        const int base = static_cast<int>(vertices.size() / 3);
        for (const Vector3& v : source.vertices) vertices.insert(vertices.end(), {v.x, v.y, v.z});
        for (uint32_t i : source.indices) triangles.push_back(base + static_cast<int>(i));
    }
    // One isfinite on the sum covers all five settings, since a NaN or infinity in one carries
    // through. maxSlope has no range test because it is clamped below.
    const bool sane = settings.agentRadius >= 0.0f && settings.agentHeight > 0.0f &&
                      settings.stepHeight >= 0.0f && settings.cellSize >= 0.0f &&
                      std::isfinite(settings.agentRadius + settings.agentHeight + settings.stepHeight +
                                    settings.maxSlope + settings.cellSize);
    if (triangles.empty() || !sane) {
        Log::Error(fmt::format("navigation bake of '{}': {}", Name(),
                               sane ? "no geometry to bake" : "the agent's settings are not usable"));
        return false;
    }
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);

    rcConfig config{};
    // A radius of 0.5 gives cells of about 0.167 and height voxels of about 0.083. The 0.05 floor
    // keeps a tiny or zero radius from asking for an enormous grid.
    config.cs = settings.cellSize > 0.0f ? settings.cellSize : std::max(0.05f, settings.agentRadius / 3.0f);
    config.ch = config.cs * 0.5f;
    config.walkableSlopeAngle = std::clamp(settings.maxSlope, 0.0f, 89.0f);
    // Height and radius round up and climb rounds down, so voxel rounding does not let the agent
    // fit or climb where its settings would not. A step of 0.4 over voxels of 0.083 is 4.8, which
    // becomes 4. Recast needs a height of at least 3.
    config.walkableHeight = std::max(3, static_cast<int>(std::ceil(settings.agentHeight / config.ch)));
    config.walkableClimb = static_cast<int>(std::floor(settings.stepHeight / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Both region limits are counts of cells, so their size in the world changes with the cell
    // size.
    config.minRegionArea = 4;
    config.mergeRegionArea = 400;
    // Detour's own limit on vertices per polygon; a larger value would make the tile build fail.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(vertices.data(), vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Multiplied in 64 bits because a huge level could overflow int: 70000 by 70000 cells is 4.9
    // billion. The limit is checked before the heightfield is allocated.
    if (static_cast<int64_t>(config.width) * config.height > int64_t{4096} * 4096) {
        Log::Error(fmt::format("navigation bake of '{}': {}x{} cells is too large; raise the cell size",
                               Name(), config.width, config.height));
        return false;
    }

    rcContext context(false);
    RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    RecastPtr<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Zero means not walkable. Only triangles within the slope limit are marked; the steeper ones
    // are still rasterised and act as obstacles.
    std::vector<unsigned char> areas(triangleCount, 0);

    bool built = rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                     config.cs, config.ch);
    if (built) {
        rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount,
                                triangles.data(), triangleCount, areas.data());
        built = rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(), areas.data(),
                                     triangleCount, *solid, config.walkableClimb);
    }
    if (built) {
        // First lets low obstacles within climbing height be walked on, then the next two take
        // away ledges and spots without headroom. All three must come before the compact
        // heightfield, which copies the resulting areas.
        rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
        rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
        // The chain stops at the first failure. Erosion comes before regions so that the polygons
        // keep a radius away from walls and ledges, which lets path queries treat the agent as a
        // point.
        built = rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid,
                                          *compact) &&
                rcErodeWalkableArea(&context, config.walkableRadius, *compact) &&
                rcBuildDistanceField(&context, *compact) &&
                rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
                rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen,
                                *contours) &&
                rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
                rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                      config.detailSampleMaxError, *detail);
    }
    // The stages can succeed and still yield no polygons, so the count is tested as well.
    if (!built || polygons->npolys == 0) {
        Log::Error(fmt::format("navigation bake of '{}': nothing is walkable for the agent", Name()));
        return false;
    }
    // Detour's default filter passes only polygons that share a flag bit with it, so one left at 0
    // would never be found or crossed.
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the voxel counts of the same names in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.stepHeight;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* tile = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tile, &tileSize)) {
        Log::Error(
            fmt::format("navigation bake of '{}': the mesh has too many vertices for one tile", Name()));
        return false;
    }
    // Detour allocated the buffer, so the bytes are copied out and the buffer goes back through
    // dtFree.
    _tile.assign(tile, tile + tileSize);
    dtFree(tile);
    // Set only on success, so the count stays 0 while the tile is empty.
    _polygonCount = polygons->npolys;
    return true;
}

}  // namespace engine
