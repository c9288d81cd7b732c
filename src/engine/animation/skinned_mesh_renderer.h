// Deforms a model's mesh by its bones and blend-shape weights on the CPU, giving the vertices to draw.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/model.h"
#include "engine/object/component.h"
#include "engine/render/frame.h"

namespace engine {

// The deformed vertices, in the renderer's own local space; triangles and uv stay those of the mesh.
struct SkinnedVertices {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
};

class SkinnedMeshRenderer : public Component, public AnimatedFloats {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    // Mesh `mesh` of the model, bound to skin `skin` (-1 for none). Blend-shape weights take the mesh's
    // defaults.
    void SetMesh(Model* model, int mesh, int skin = -1);
    // Null when no mesh is set.
    const ModelMesh* SharedMesh() const;
    const ModelSkin* Skin() const;

    // One a joint of the skin, in its order.
    const std::vector<Ref<Transform>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { _bones = std::move(bones); }

    int BlendShapeCount() const { return static_cast<int>(_blendShapeWeights.size()); }
    int BlendShapeIndex(std::string_view name) const;
    // 0..100; 0 for an index out of range.
    float BlendShapeWeight(int index) const;
    // False, with an error, for an index or name that the mesh does not have.
    bool SetBlendShapeWeight(int index, float weight);
    bool SetBlendShapeWeight(std::string_view name, float weight);

    // The mesh posed by its bones as they are now and by the blend-shape weights. A bone that is gone leaves
    // its vertices where the bind pose has them.
    SkinnedVertices Bake() const;

    // Material i paints submesh i; a submesh without one is painted with the plain lit material.
    std::vector<Ref<Material>>& Materials() { return _materials; }
    // Bakes the mesh and adds one item a submesh, placed by this object's transform.
    void Fill(std::vector<DrawItem>& items);

    // Clips drive blend shapes as "SkinnedMeshRenderer.blendShape.NAME".
    std::optional<float> AnimatedFloat(std::string_view name) const override;
    void SetAnimatedFloat(std::string_view name, float value) override;

private:
    // Content may list fewer or more weights than the mesh has shapes: the list takes the mesh's length, the
    // missing ones its defaults.
    void Created() override;

    Ref<Model> _model;
    int _meshIndex = -1;
    int _skinIndex = -1;
    std::vector<Ref<Transform>> _bones;
    std::vector<float> _blendShapeWeights;
    std::vector<Ref<Material>> _materials;
    bool _castShadows = true;
    int _sortingOrder = 0;  // among transparent draws of one queue, lower first
    Mesh _mesh;
    Material _defaultMaterial;
};

}  // namespace engine
