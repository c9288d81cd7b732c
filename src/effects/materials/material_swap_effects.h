// Material swaps: renderers switched to a material by slot index, by a flag or by index, and private
// material copies with a texture offset drawn from a grid of steps.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

// Each renderer takes the material at one index of its own list. An index outside a list leaves that
// renderer alone.
class ChangeMaterialEffect : public engine::Component {
public:
    static void Describe(engine::Type<ChangeMaterialEffect>& type);

    struct MaterialData {
        static void Describe(engine::Type<MaterialData>& type);
        void SetToIndex(int index);
        engine::Ref<engine::MeshRenderer> Renderer;
        std::vector<engine::Ref<engine::Material>> MaterialList;
    };

    void ChangeMaterialToSlotIndex(int index);

    bool SetIndexOnEnable = true;
    int IndexOnEnable = 0;
    std::vector<MaterialData> MaterialDataList;

private:
    void Enabled() override;
};

class MaterialChangeByBoolEffect : public engine::Component {
public:
    static void Describe(engine::Type<MaterialChangeByBoolEffect>& type);
    void Execute(bool value);

    engine::Ref<engine::Material> MaterialForTrue;
    engine::Ref<engine::Material> MaterialForFalse;
    std::vector<engine::Ref<engine::MeshRenderer>> RendererList;
};

// An index outside the list changes nothing.
class MaterialChangeByIndexEffect : public engine::Component {
public:
    static void Describe(engine::Type<MaterialChangeByIndexEffect>& type);
    void Execute(int index);

    std::vector<engine::Ref<engine::Material>> MaterialList;
    std::vector<engine::Ref<engine::MeshRenderer>> RendererList;
};

// Gives the listed slots of one renderer private copies, each panned to a random step of the grid
// OffsetVectorRange over OffsetVector. A range component of 0 or less pans that axis not at all. The copies
// of a run are released by the next run and when the component is destroyed; slots the renderer does not
// have are skipped.
class RandomMaterialsInstance : public engine::Component {
public:
    static void Describe(engine::Type<RandomMaterialsInstance>& type);
    void Execute();

    engine::Ref<engine::MeshRenderer> Renderer;
    std::vector<int> MaterialIndexList{0};
    bool ExecuteOnEnable = true;
    engine::Vector2 OffsetVector{0.0f, 1.0f};
    engine::Vector2 BaseOffsetVector{0.0f, 0.0f};
    engine::Vector2Int OffsetVectorRange{4, 1};

private:
    void Enabled() override;
    void Destroyed() override;
    void ReleaseCopies();

    std::vector<engine::Ref<engine::Material>>
        _materialInstanceList;                           // the renderer's slots after the last run
    std::vector<engine::Ref<engine::Material>> _copies;  // made by the last run
};
