// The CPU half of drawing a frame, shared by every backend: culling, sorting, instancing and the counts.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/frustum.h"

namespace engine {

// Equal meshes with equal materials drawn in one call.
struct Batch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    int submesh = 0;
    int queue = kQueueOpaque;
    bool receiveShadows = true;
    float depth = 0.0f;  // the view depth that placed it in order
    std::vector<Matrix4> worlds;
};

struct CameraPlan {
    const CameraFrame* camera = nullptr;
    Vector2Int targetSize{0};      // pixels of the window or of the camera's target
    Vector4 viewportPixels{0.0f};  // x, y, width, height
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 position{0.0f};
    bool shadows = false;
    Matrix4 lightViewProjection{1.0f};
    float shadowDepthRange = 1.0f;  // world units from the light's near plane to its far plane
    std::vector<Batch> shadowCasters;
    // In draw order: queue, then opaque near first, transparent by sorting order and then far first.
    std::vector<Batch> batches;
};

struct FramePlan {
    std::vector<CameraPlan> cameras;  // by depth; FrameStats::visible keeps the frame's own camera order
    std::vector<Batch> overlay;
    Vector2Int windowSize{0};
    FrameStats stats;
};

// Meshes whose indices fail at draw are reported once per edit; the caller keeps the record.
using DrawFaultRecord = std::set<std::pair<const Mesh*, uint64_t>>;

FramePlan PlanFrame(const Frame& frame, Vector2Int windowSize, DrawFaultRecord& faults);

}  // namespace engine
