/*
 * Fills a box or a flat grid with particles, one at a time at computed positions. The box version
 * steps through three axes from a corner of its volume and picks a random size for each particle.
 * The grid version covers either fixed limits or the bounds of a discarded surface, and each
 * particle is as large as its cell. Its entry points only choose the corner, cell size and count,
 * and SpawnGrid does the emitting.
 */
#include "effects/particles/particle_system_spawners.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/world/world.h"
#include "geometry/mesh/mesh_utility_qel.h"

DESCRIBE(ParticleSystemSpawnInBoxController, engine::Component) {
    FIELDS(VolumeMin, VolumeMax, ParticleOffset, ParticleCountPerAxis, ParticleSizeRange,
           TargetParticleSystem, MyTransform);
    OPERATIONS(Emit);
}

void ParticleSystemSpawnInBoxController::Emit() {
    if (!TargetParticleSystem || !MyTransform) return;
    auto& random = engine::World::Current().GetRandom();
    // Half an offset moves the first particle to the middle of its cell. With a minimum of -2, an
    // offset of 1 and a count of 3, an axis gets -1.5, -0.5 and 0.5. The counts and the offset set
    // the extent, while VolumeMax only shapes the drawn box.
    const engine::Vector3 origin =
        MyTransform->Position() + VolumeMin + engine::Vector3(ParticleOffset / 2.0f);
    for (int i = 0; i < ParticleCountPerAxis.x; ++i) {
        for (int j = 0; j < ParticleCountPerAxis.y; ++j) {
            for (int k = 0; k < ParticleCountPerAxis.z; ++k) {
                const engine::Vector3 at = origin + engine::Vector3(i, j, k) * ParticleOffset;
                TargetParticleSystem->EmitAt(at, random.Range(ParticleSizeRange.x, ParticleSizeRange.y));
            }
        }
    }
}

void ParticleSystemSpawnInBoxController::DrawOverlaySelected(engine::Overlay& overlay) {
    if (!MyTransform) return;
    const engine::Vector3 at = MyTransform->Position();
    overlay.DrawWireCube(at + (VolumeMin + VolumeMax) * 0.5f, VolumeMax - VolumeMin, engine::kWhite);
}

void ParticleSystemSpawnInBoxController::AuthoringReset() {
    if (!TargetParticleSystem) TargetParticleSystem = GetGameObject().GetComponent<engine::ParticleSystem>();
    if (!MyTransform) MyTransform = &GetTransform();
}

DESCRIBE(ParticleSystemSpawnInGrid, engine::Component) {
    FIELDS(MinXYLimits, MaxXYLimits, ParticleCountPerAxis, FloorCountPerAxis, UseMinMaxOfDiscardedArea,
           MinCubeSize, MaxCubesInAxis, PS);
    OPERATIONS(SpawnInFullArea);
}

void ParticleSystemSpawnInGrid::SpawnInFullArea() {
    // The x extent alone gives the cell size, and the same count runs along y, so the area filled
    // is a square that starts at MinXYLimits.
    SpawnGrid(MinXYLimits, (MaxXYLimits.x - MinXYLimits.x) / static_cast<float>(ParticleCountPerAxis),
              ParticleCountPerAxis, nullptr, {});
}

void ParticleSystemSpawnInGrid::OnSurfaceDiscardedListener(const std::vector<engine::Vector2>& vertices,
                                                           std::span<const int> indices) {
    if (!UseMinMaxOfDiscardedArea) {
        SpawnGrid(MinXYLimits, (MaxXYLimits.x - MinXYLimits.x) / static_cast<float>(ParticleCountPerAxis),
                  ParticleCountPerAxis, &vertices, indices);
        return;
    }
    // Without vertices there are no bounds to start from, and front() would be undefined.
    if (vertices.empty()) return;
    engine::Vector2 min = vertices.front();
    engine::Vector2 max = vertices.front();
    for (const engine::Vector2& v : vertices) {
        min = engine::Min(min, v);
        max = engine::Max(max, v);
    }
    // The longer side is used so that the square grid covers the whole bounding box.
    const float d = std::max(max.x - min.x, max.y - min.y);
    // A side of 1.8 with MinCubeSize 0.5 gives 4 cells of 0.45. If MaxCubesInAxis is 3, it gives 3
    // cells of 0.6.
    const int count = MinCubeSize > 0.0f
                          ? std::min(MaxCubesInAxis, static_cast<int>(std::ceil(d / MinCubeSize)))
                          : MaxCubesInAxis;
    // A surface with no extent gives a count of 0 when MinCubeSize is positive, and the return
    // keeps the next line from dividing by it.
    if (count <= 0) return;
    SpawnGrid(min, d / static_cast<float>(count), count, &vertices, indices);
}

void ParticleSystemSpawnInGrid::SpawnGrid(engine::Vector2 min, float cell, int count,
                                          const std::vector<engine::Vector2>* vertices,
                                          std::span<const int> indices) {
    // Copied once here rather than for every cell that is tested.
    const std::vector<int> triangles(indices.begin(), indices.end());
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            const engine::Vector2 centre =
                min + engine::Vector2(cell * i + cell / 2.0f, cell * j + cell / 2.0f);
            // Only the centre is tested, so a cell that overlaps the edge is kept or dropped
            // whole. Null vertices mean that every cell is filled.
            if (vertices && !MeshUtilityQel::IsPositionInArea(centre, *vertices, triangles)) continue;
            PS->EmitAt(engine::Vector3(centre, 0.0f), cell);
        }
    }
}
