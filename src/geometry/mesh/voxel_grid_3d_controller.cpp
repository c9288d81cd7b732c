/*
 * Fills a box with a regular grid of chunk objects and removes them again when the level ends.
 * Setup makes one instance of the prefab per cell and keeps its chunk component in
 * ChunkInstanceList, which Unsetup walks to destroy the objects. Setup appends to that list, so
 * Unsetup has to run before the next Setup. Placement, bounds and overlay share GetMinContentBound
 * as the origin of the grid.
 */
#include "geometry/mesh/voxel_grid_3d_controller.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/world/world.h"

using engine::Vector3;

DESCRIBE(VoxelGrid3DChunk, engine::Component) {
    FIELDS(OnInvisible);
    OPERATIONS(SetVisible);
}

DESCRIBE(VoxelGrid3DController, GameplayBehaviourBaseUpdateable) {
    FIELDS(VoxelPrefab, SpawnTransform, VoxelChunkSize, VoxelGridSize, ChunkInstanceList);
}

// Showing a chunk raises nothing. The current state is not compared, so hiding a chunk that is
// already hidden invokes the event again.
void VoxelGrid3DChunk::SetVisible(bool value) {
    GetGameObject().SetActive(value);
    if (!value) OnInvisible.Invoke();
}

// Starts a newly added controller with its own transform as the place and parent of the grid.
void VoxelGrid3DController::AuthoringReset() { SpawnTransform = &GetTransform(); }

Vector3 VoxelGrid3DController::TotalSize() const {
    return VoxelChunkSize * Vector3{static_cast<float>(VoxelGridSize.x), static_cast<float>(VoxelGridSize.y),
                                    static_cast<float>(VoxelGridSize.z)};
}

// The box is centred on the spawn point in x and z but stands on it in y, because half the height
// is added back. With 5 x 2 x 5 unit chunks at the origin the corners are (-2.5, 0, -2.5) and
// (2.5, 2, 2.5). Only the position of SpawnTransform is read, not its rotation.
Vector3 VoxelGrid3DController::GetMinContentBound() const {
    const Vector3 p = SpawnTransform ? SpawnTransform->Position() : Vector3{0.0f};
    const Vector3 t = TotalSize();
    return p - t / 2.0f + Vector3{0.0f, t.y / 2.0f, 0.0f};
}

Vector3 VoxelGrid3DController::GetMaxContentBound() const {
    const Vector3 p = SpawnTransform ? SpawnTransform->Position() : Vector3{0.0f};
    const Vector3 t = TotalSize();
    return p + t / 2.0f + Vector3{0.0f, t.y / 2.0f, 0.0f};
}

void VoxelGrid3DController::Setup() {
    GameplayBehaviourBaseUpdateable::Setup();
    if (!VoxelPrefab || !SpawnTransform) {
        engine::Log::Error("VoxelGrid3DController needs VoxelPrefab and SpawnTransform", this);
        return;
    }
    // In double, so that three large counts cannot wrap round to a small product.
    const double cells = static_cast<double>(VoxelGridSize.x) * VoxelGridSize.y * VoxelGridSize.z;
    // A count of zero passes and simply gives no chunks; exactly a million cells is still allowed.
    if (VoxelGridSize.x < 0 || VoxelGridSize.y < 0 || VoxelGridSize.z < 0 || cells > 1'000'000) {
        engine::Log::Error("VoxelGridSize must not be negative nor above a million cells", this);
        return;
    }
    const Vector3 o = GetMinContentBound();
    engine::World& world = engine::World::Current();
    for (int i = 0; i < VoxelGridSize.x; ++i) {
        for (int j = 0; j < VoxelGridSize.y; ++j) {
            for (int k = 0; k < VoxelGridSize.z; ++k) {
                // The half chunk moves from the cell's low corner to its middle: in the 5 x 2 x 5
                // example, cell (0, 0, 0) is centred at (-2, 0.5, -2).
                const Vector3 centre = o + VoxelChunkSize / 2.0f +
                                       VoxelChunkSize * Vector3{static_cast<float>(i), static_cast<float>(j),
                                                                static_cast<float>(k)};
                engine::GameObject& chunk =
                    world.Instantiate(*VoxelPrefab, centre, engine::kIdentity, SpawnTransform.Get());
                ChunkInstanceList.push_back(chunk.GetComponent<VoxelGrid3DChunk>());
            }
        }
    }
}

void VoxelGrid3DController::Unsetup(bool isQuittingGameplay) {
    GameplayBehaviourBaseUpdateable::Unsetup(isQuittingGameplay);
    // Empty references are skipped; for the others the whole object goes, not just its chunk
    // component.
    for (const auto& chunk : ChunkInstanceList)
        if (chunk) engine::Destroy(&chunk->GetGameObject());
    ChunkInstanceList.clear();
}

void VoxelGrid3DController::DrawOverlaySelected(engine::Overlay& overlay) {
    if (!SpawnTransform) return;
    const Vector3 o = GetMinContentBound();
    // Uses the same centre formula as Setup, so the two must change together for the preview to
    // match the spawned chunks.
    for (int i = 0; i < VoxelGridSize.x; ++i)
        for (int j = 0; j < VoxelGridSize.y; ++j)
            for (int k = 0; k < VoxelGridSize.z; ++k)
                overlay.DrawWireCube(
                    o + VoxelChunkSize / 2.0f +
                        VoxelChunkSize *
                            Vector3{static_cast<float>(i), static_cast<float>(j), static_cast<float>(k)},
                    VoxelChunkSize, engine::kWhite);
    const Vector3 lo = GetMinContentBound();
    const Vector3 hi = GetMaxContentBound();
    overlay.DrawWireCube((lo + hi) / 2.0f, hi - lo, engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
}
