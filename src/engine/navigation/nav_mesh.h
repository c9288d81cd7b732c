// The navigation meshes loaded in the current world, and paths over them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class NavMeshData;

enum class NavMeshPathStatus { Complete, Partial, Invalid };

// A route over one loaded navigation mesh: the corners an agent walks between, start and end included.
class NavMeshPath {
public:
    NavMeshPathStatus Status() const { return _status; }
    const std::vector<Vector3>& Corners() const { return _corners; }
    void Clear();

private:
    friend class NavMesh;
    friend class NavMeshAgent;

    NavMeshPathStatus _status = NavMeshPathStatus::Invalid;
    std::vector<Vector3> _corners;
    std::vector<uint64_t> _polygons;
    uint32_t _instance = 0;
    Vector3 _end{0.0f};
};

// One loaded copy of a NavMeshData; false when none.
struct NavMeshDataInstance {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class NavMesh {
public:
    // Loads a copy of the data into the current world; agents attach to it from their next tick. Empty
    // data loads nothing and returns an empty instance.
    static NavMeshDataInstance AddData(const NavMeshData& data);
    // Harmless for an instance already removed.
    static void RemoveData(NavMeshDataInstance instance);
    static void RemoveAllData();
    static int LoadedCount();

    // False, with an invalid path, when `from` is on no mesh. An unreachable or off-mesh `to` gives a
    // partial path to the nearest reachable point.
    static bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path);
};

}  // namespace engine
