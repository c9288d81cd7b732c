/*
 * Keeps a registry of navigation meshes and finds paths over them with Detour. AddData turns a
 * baked tile into a mesh with its own query and registers the pair under a new id, which the
 * returned handle carries. CalculatePath picks the mesh nearest to the start, searches it for a
 * corridor of polygons and straightens that into corners, so a path stays within one mesh. The
 * registry is reached through the current world, and its revision goes up whenever a mesh is added
 * or removed.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourAlloc.h>

#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_mesh_registry.h"
#include "engine/object/world_base.h"

namespace engine {

namespace {

// Caps both the polygons in a corridor and the corners of the straightened path.
constexpr int kMaxPathPolygons = 512;

}  // namespace

NavMeshRegistry& NavMeshRegistry::Current() { return WorldBase::Current().Statics<NavMeshRegistry>(); }

NavMeshInstanceState* NavMeshRegistry::Find(uint32_t id) {
    for (auto& instance : instances) {
        if (instance->id == id) return instance.get();
    }
    return nullptr;
}

NavMeshRegistry::Nearest NavMeshRegistry::FindNearest(const Vector3& point, const Vector3& halfExtents) {
    Nearest best;
    float bestDistance = kInfinity;
    for (auto& instance : instances) {
        dtPolyRef polygon = 0;
        Vector3 nearest{0.0f};
        // Detour reports success with polygon 0 when nothing lies inside the search box, so the
        // status alone does not show a hit.
        if (dtStatusFailed(instance->query->findNearestPoly(Floats(point), Floats(halfExtents), &filter,
                                                            &polygon, Floats(nearest))) ||
            polygon == 0) {
            continue;
        }
        const float distance = Distance(point, nearest);
        // On a tie the mesh added earlier wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = {instance.get(), polygon, nearest};
        }
    }
    return best;
}

void NavMeshPath::Clear() {
    _status = NavMeshPathStatus::Invalid;
    _corners.clear();
    _polygons.clear();
    _instance = 0;
}

NavMeshDataInstance NavMesh::AddData(const NavMeshData& data) {
    if (data.IsEmpty()) {
        Log::Error(fmt::format("navigation data '{}' is empty; bake it before adding it", data.Name()));
        return {};
    }
    auto state = std::make_unique<NavMeshInstanceState>();
    state->mesh.reset(dtAllocNavMesh());
    state->query.reset(dtAllocNavMeshQuery());
    // Detour frees the copy with the mesh.
    auto* tile = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.Tile().size()), DT_ALLOC_PERM));
    // The mesh needs a writable copy because Detour stores polygon links inside the tile.
    std::copy(data.Tile().begin(), data.Tile().end(), tile);
    if (dtStatusFailed(state->mesh->init(tile, static_cast<int>(data.Tile().size()), DT_TILE_FREE_DATA))) {
        // A failed init has not taken ownership of the tile, so it is freed by hand here. After
        // success the mesh owns it, and the next error return must not free it again.
        dtFree(tile);
        Log::Error(fmt::format("navigation data '{}' is damaged and was not added", data.Name()));
        return {};
    }
    // The second argument sizes the query's pool of search nodes; a search that runs out of them
    // ends with a partial result.
    if (dtStatusFailed(state->query->init(state->mesh.get(), 2048))) {
        Log::Error(fmt::format("navigation data '{}' could not be queried", data.Name()));
        return {};
    }
    NavMeshRegistry& registry = NavMeshRegistry::Current();
    // Removing meshes leaves nextId alone, so an old handle does not match the meshes added next.
    state->id = ++registry.nextId;
    registry.instances.push_back(std::move(state));
    ++registry.revision;
    return {registry.nextId};
}

void NavMesh::RemoveData(NavMeshDataInstance instance) {
    NavMeshRegistry& registry = NavMeshRegistry::Current();
    const auto before = registry.instances.size();
    std::erase_if(registry.instances, [&](const auto& state) { return state->id == instance.id; });
    // An id that matches nothing leaves the revision as it was, so anything comparing revisions
    // sees no change.
    if (registry.instances.size() != before) ++registry.revision;
}

void NavMesh::RemoveAllData() {
    NavMeshRegistry& registry = NavMeshRegistry::Current();
    if (registry.instances.empty()) return;
    registry.instances.clear();
    ++registry.revision;
}

int NavMesh::LoadedCount() { return static_cast<int>(NavMeshRegistry::Current().instances.size()); }

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
    // Clearing first means that a false return leaves the path Invalid, without corners from an
    // earlier call.
    path.Clear();
    NavMeshRegistry& registry = NavMeshRegistry::Current();
    // The start is looked up in every mesh within a tight box. The destination is then looked up
    // only in the mesh found here, with a box four times as large per axis.
    const auto start = registry.FindNearest(from, Vector3(1.0f, 2.0f, 1.0f));
    if (!start.instance) return false;
    dtNavMeshQuery& query = *start.instance->query;
    const Vector3 wide(4.0f, 8.0f, 4.0f);
    dtPolyRef endPolygon = 0;
    Vector3 end{0.0f};
    bool partial = false;
    if (dtStatusFailed(
            query.findNearestPoly(Floats(to), Floats(wide), &registry.filter, &endPolygon, Floats(end))) ||
        endPolygon == 0) {
        // Off every polygon of this mesh: head for the point nearest to it along the way.
        endPolygon = start.polygon;
        end = start.point;
        partial = true;
    }
    std::vector<dtPolyRef> polygons(kMaxPathPolygons);
    int count = 0;
    const dtStatus status = query.findPath(start.polygon, endPolygon, Floats(start.point), Floats(end),
                                           &registry.filter, polygons.data(), &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return false;
    polygons.resize(count);
    // A corridor cut off at kMaxPathPolygons may lack the partial flag, so its last polygon is
    // compared as well. Moving end onto that last polygon keeps the final corner inside the
    // corridor, which the straightening below relies on.
    if (dtStatusDetail(status, DT_PARTIAL_RESULT) || polygons.back() != endPolygon) {
        partial = true;
        query.closestPointOnPoly(polygons.back(), Floats(end), Floats(end), nullptr);
    }

    std::vector<Vector3> corners(kMaxPathPolygons);
    int cornerCount = 0;
    // Pulls the route taut through the corridor, leaving the start, the turns and the end: a clear
    // straight run gives two corners. The null arguments decline the per-corner flags and polygon
    // references.
    query.findStraightPath(Floats(start.point), Floats(end), polygons.data(), count, Floats(corners[0]),
                           nullptr, nullptr, &cornerCount, kMaxPathPolygons);
    corners.resize(cornerCount);

    path._status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    path._corners = std::move(corners);
    path._polygons.assign(polygons.begin(), polygons.end());
    // The path keeps the mesh's id rather than a pointer, so removing the mesh leaves nothing
    // dangling; Find returns null for an id that is gone.
    path._instance = start.instance->id;
    path._end = end;
    return true;
}

}  // namespace engine
