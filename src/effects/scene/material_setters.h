// Setters of renderers' materials: own instances with random texture pans, whole material lists, and a
// random material in one slot.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

// Gives each renderer its own material instance (made once) and each instance a distinct stepped pan.
class SetMaterialInstancesRandomPan : public engine::Component {
public:
    static void Describe(engine::Type<SetMaterialInstancesRandomPan>& type);
    // The pan of step k is OffsetVector x k / OffsetVectorRange; more instances than steps start a new
    // round of steps, and a range of 0 or less pans by 0.
    void Execute();

    std::vector<engine::Ref<engine::MeshRenderer>> RendererList;
    bool ExecuteOnEnable = true;
    engine::Vector2 OffsetVector{0.0f, 1.0f};
    int OffsetVectorRange = 16;

private:
    void Enabled() override;
    void AuthoringReset() override;
    std::vector<engine::Ref<engine::Material>> _materialInstanceList;
};

// Copies the material of one slot anew on each run, pans it continuously and puts it into that slot of
// every listed renderer.
class SetMaterialInstancesRandomPanIndexed : public engine::Component {
public:
    struct RendererData {
        static void Describe(engine::Type<RendererData>& type);
        engine::Ref<engine::MeshRenderer> Renderer;
        int Index = 0;  // material slot
    };
    static void Describe(engine::Type<SetMaterialInstancesRandomPanIndexed>& type);
    // Nothing with an empty list; renderers without the slot are left alone.
    void Execute();

    std::vector<RendererData> RendererDataList;
    bool ExecuteOnEnable = true;
    engine::Vector2 OffsetVector{0.0f, 1.0f};
    int OffsetVectorRange = 16;

private:
    void Enabled() override;
};

// One instance (made once) per group of renderers that share it, each with a distinct stepped pan.
class SetMaterialInstancesRandomPanSharedRenderer : public engine::Component {
public:
    struct RendererData {
        static void Describe(engine::Type<RendererData>& type);
        std::vector<engine::Ref<engine::MeshRenderer>> RendererList;
    };
    static void Describe(engine::Type<SetMaterialInstancesRandomPanSharedRenderer>& type);
    // Empty groups get no instance.
    void Execute();

    std::vector<RendererData> RendererList;
    bool ExecuteOnEnable = true;
    engine::Vector2 OffsetVector{0.0f, 1.0f};
    int OffsetVectorRange = 16;

private:
    void Enabled() override;
    std::vector<engine::Ref<engine::Material>> _materialInstanceList;
};

// Gives every listed renderer the whole material list.
class SetMaterialsToRenderersEffect : public engine::Component {
public:
    static void Describe(engine::Type<SetMaterialsToRenderersEffect>& type);
    void Execute();

    bool ExecuteOnEnable = true;
    std::vector<engine::Ref<engine::Material>> MaterialList;
    std::vector<engine::Ref<engine::MeshRenderer>> RendererList;

private:
    void Enabled() override;
    void AuthoringReset() override;
};

// Puts one material of the list, drawn at random, into a slot of every listed renderer.
class SetRandomMaterialIndexed : public engine::Component {
public:
    struct RendererData {
        static void Describe(engine::Type<RendererData>& type);
        engine::Ref<engine::MeshRenderer> Renderer;
        int Index = 0;
    };
    static void Describe(engine::Type<SetRandomMaterialIndexed>& type);
    // Nothing with an empty material list; renderers without the slot are left alone.
    void Execute();

    std::vector<RendererData> RendererDataList;
    std::vector<engine::Ref<engine::Material>> MaterialList;
    bool ExecuteOnEnable = true;

private:
    void Enabled() override;
};
