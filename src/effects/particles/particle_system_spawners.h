// Spawners that lay particles out on a grid: a 3D grid in a box, or a flat grid clipped to a polygon.
#pragma once

#include <span>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"

// Fills a box with a grid of particles of random sizes.
class ParticleSystemSpawnInBoxController : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemSpawnInBoxController>& type);
    // Emits the grid from VolumeMin, x outermost; nothing unless both the system and the transform are set.
    void Emit();

    engine::Vector3 VolumeMin{-1.0f};
    engine::Vector3 VolumeMax{1.0f};  // bounds only the outline
    float ParticleOffset = 0.2f;
    engine::Vector3Int ParticleCountPerAxis{5, 5, 5};
    engine::Vector2 ParticleSizeRange{0.15f, 0.25f};
    engine::Ref<engine::ParticleSystem> TargetParticleSystem;
    engine::Ref<engine::Transform> MyTransform;

private:
    void AuthoringReset() override;
    // The box from VolumeMin to VolumeMax about MyTransform, when selected.
    void DrawOverlaySelected(engine::Overlay& overlay) override;
};

// Lays a square grid of particles over an area in the x-y plane, whole or inside a triangulated polygon.
class ParticleSystemSpawnInGrid : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemSpawnInGrid>& type);
    void SpawnInFullArea();
    // The grid clipped to the triangles (index triples over `vertices`) of a surface that was cut away.
    void OnSurfaceDiscardedListener(const std::vector<engine::Vector2>& vertices,
                                    std::span<const int> indices);

    engine::Vector2 MinXYLimits{-10.0f};
    engine::Vector2 MaxXYLimits{10.0f};  // its x extent sizes the cells of both axes
    int ParticleCountPerAxis = 10;
    int FloorCountPerAxis = 9;
    bool UseMinMaxOfDiscardedArea = false;
    float MinCubeSize = 1.0f;  // 0 or less: MaxCubesInAxis cells
    int MaxCubesInAxis = 20;
    engine::Ref<engine::ParticleSystem> PS;

private:
    // count x count cells of `cell` from `min`; with a polygon only the centres inside it emit.
    void SpawnGrid(engine::Vector2 min, float cell, int count, const std::vector<engine::Vector2>* vertices,
                   std::span<const int> indices);
};
