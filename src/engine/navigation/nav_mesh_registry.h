// The world's loaded navigation meshes, as Detour holds them; for the navigation code only.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

struct NavMeshInstanceState {
    uint32_t id = 0;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh{nullptr, dtFreeNavMesh};
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query{nullptr, dtFreeNavMeshQuery};
};

struct NavMeshRegistry {
    std::vector<std::unique_ptr<NavMeshInstanceState>> instances;
    uint32_t nextId = 0;
    uint64_t revision = 0;  // changes whenever data is added or removed
    dtQueryFilter filter;

    static NavMeshRegistry& Current();
    NavMeshInstanceState* Find(uint32_t id);
    // The polygon nearest to `point` within the half extents, over every instance.
    struct Nearest {
        NavMeshInstanceState* instance = nullptr;
        dtPolyRef polygon = 0;
        Vector3 point{0.0f};
    };
    Nearest FindNearest(const Vector3& point, const Vector3& halfExtents);
};

inline const float* Floats(const Vector3& v) { return &v.x; }
inline float* Floats(Vector3& v) { return &v.x; }

}  // namespace engine
