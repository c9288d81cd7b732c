// A box filled with a regular 3D grid of chunk objects for the length of a level, and the chunks themselves,
// which other components switch on and off.
#pragma once

#include <vector>

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_event.h"
#include "engine/object/transform.h"

class VoxelGrid3DChunk : public engine::Component {
public:
    static void Describe(engine::Type<VoxelGrid3DChunk>& type);

    // Hiding raises OnInvisible after the object is switched off, once per call.
    void SetVisible(bool value);

    engine::SceneEvent<> OnInvisible;
};

class VoxelGrid3DController : public GameplayBehaviourBaseUpdateable {
public:
    static void Describe(engine::Type<VoxelGrid3DController>& type);

    // One chunk per cell, x outermost and z innermost, under SpawnTransform.
    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;
    void CustomUpdate() override {}

    engine::Vector3 GetMinContentBound() const;
    engine::Vector3 GetMaxContentBound() const;

    engine::Ref<engine::GameObject> VoxelPrefab;
    engine::Ref<engine::Transform> SpawnTransform;
    engine::Vector3 VoxelChunkSize{1.0f, 1.0f, 1.0f};
    engine::Vector3Int VoxelGridSize{5, 2, 5};
    std::vector<engine::Ref<VoxelGrid3DChunk>> ChunkInstanceList;

private:
    void AuthoringReset() override;
    void DrawOverlaySelected(engine::Overlay& overlay) override;
    engine::Vector3 TotalSize() const;
};
