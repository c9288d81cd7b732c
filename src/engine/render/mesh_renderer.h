// The mesh an object shows (MeshFilter) and how it is painted (MeshRenderer): material i paints submesh i.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    static void Describe(Type<MeshFilter>& type);

    const Ref<engine::Mesh>& Mesh() const { return _mesh; }
    void SetMesh(Ref<engine::Mesh> mesh) { _mesh = mesh; }

private:
    Ref<engine::Mesh> _mesh;
};

class MeshRenderer : public Component {
public:
    static void Describe(Type<MeshRenderer>& type);

    // The first material; empty when there is none.
    Ref<engine::Material> Material() const {
        return _materials.empty() ? Ref<engine::Material>() : _materials[0];
    }
    void SetMaterial(Ref<engine::Material> material);
    std::vector<Ref<engine::Material>>& Materials() { return _materials; }
    const std::vector<Ref<engine::Material>>& Materials() const { return _materials; }
    bool CastShadows() const { return _castShadows; }
    bool ReceiveShadows() const { return _receiveShadows; }
    // Among transparent draws, lower orders come first, before distance decides.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Seen by some camera in the last frame drawn.
    bool IsVisible() const { return _visible; }

private:
    friend class SceneRenderer;

    std::vector<Ref<engine::Material>> _materials;
    bool _castShadows = true;
    bool _receiveShadows = true;
    int _sortingOrder = 0;
    bool _visible = false;
};

}  // namespace engine
