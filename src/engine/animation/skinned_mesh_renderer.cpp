/*
 * Poses a model's mesh on the CPU and hands it on as draw items. Fill calls Bake, which copies the
 * mesh's vertices, adds the weighted blend-shape deltas and then moves the result by the bones;
 * Fill puts that into _mesh and emits items that point at it. The weights Bake uses come from
 * SetMesh, from the SetBlendShapeWeight pair or, for clips, from SetAnimatedFloat. Bones are read
 * at the moment of the call, so they must have their pose for the frame before Fill runs.
 */
#include "engine/animation/skinned_mesh_renderer.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"
#include "engine/render/shader.h"

namespace engine {

DESCRIBE(SkinnedMeshRenderer, Component) {
    FIELDS(_model, _meshIndex, _skinIndex, _bones, _blendShapeWeights, _materials, _castShadows,
           _sortingOrder);
}

namespace {
constexpr std::string_view kBlendShapePrefix = "blendShape.";
}

// The model and index are stored before SharedMesh is called, since it reads them. Bones and
// materials stay as they were, so a change of skin also needs SetBones with a list in the new
// joint order.
void SkinnedMeshRenderer::SetMesh(Model* model, int mesh, int skin) {
    _model = model;
    _meshIndex = mesh;
    _skinIndex = skin;
    const ModelMesh* shared = SharedMesh();
    _blendShapeWeights = shared ? shared->defaultWeights : std::vector<float>{};
}

// AnimatedFloat and SetAnimatedFloat index the weights with a position found in the mesh, so both
// lists must have the same length. With three shapes, one listed weight is kept and shapes 1 and 2
// take defaults, while a list of five is cut to three.
void SkinnedMeshRenderer::Created() {
    const ModelMesh* shared = SharedMesh();
    if (!shared) return;
    const size_t count = shared->blendShapes.size();
    const size_t given = std::min(_blendShapeWeights.size(), count);
    _blendShapeWeights.resize(count);
    for (size_t i = given; i < count; ++i)
        _blendShapeWeights[i] = i < shared->defaultWeights.size() ? shared->defaultWeights[i] : 0.0f;
}

const ModelMesh* SkinnedMeshRenderer::SharedMesh() const {
    const Model* model = _model.Get();
    if (!model || _meshIndex < 0 || _meshIndex >= static_cast<int>(model->Meshes().size())) return nullptr;
    return &model->Meshes()[_meshIndex];
}

const ModelSkin* SkinnedMeshRenderer::Skin() const {
    const Model* model = _model.Get();
    if (!model || _skinIndex < 0 || _skinIndex >= static_cast<int>(model->Skins().size())) return nullptr;
    return &model->Skins()[_skinIndex];
}

int SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
    const ModelMesh* mesh = SharedMesh();
    return mesh ? mesh->BlendShapeIndex(name) : -1;
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < BlendShapeCount() ? _blendShapeWeights[index] : 0.0f;
}

// A finite weight is stored without clamping: 150 makes Bake apply the deltas one and a half
// times. NaN or infinity is refused because it would spread into the vertices the shape moves.
bool SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) {
        Log::Error(
            fmt::format("{}: there is no blend shape {} (the mesh has {})", Path(), index, BlendShapeCount()),
            this);
        return false;
    }
    if (!std::isfinite(weight)) {
        Log::Error(fmt::format("{}: blend shape {} was given a weight that is not a number", Path(), index),
                   this);
        return false;
    }
    _blendShapeWeights[index] = weight;
    return true;
}

bool SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view name, float weight) {
    const int index = BlendShapeIndex(name);
    if (index < 0) {
        Log::Error(fmt::format("{}: there is no blend shape '{}'", Path(), name), this);
        return false;
    }
    return SetBlendShapeWeight(index, weight);
}

std::optional<float> SkinnedMeshRenderer::AnimatedFloat(std::string_view name) const {
    if (!name.starts_with(kBlendShapePrefix)) return std::nullopt;
    const int index = BlendShapeIndex(name.substr(kBlendShapePrefix.size()));
    if (index < 0) return std::nullopt;
    return _blendShapeWeights[index];
}

// Unknown names and non-finite values are dropped without a log entry, unlike in
// SetBlendShapeWeight. For "blendShape.Smile" the mesh is searched for "Smile".
void SkinnedMeshRenderer::SetAnimatedFloat(std::string_view name, float value) {
    if (!name.starts_with(kBlendShapePrefix)) return;
    const int index = BlendShapeIndex(name.substr(kBlendShapePrefix.size()));
    if (index >= 0 && std::isfinite(value)) _blendShapeWeights[index] = value;
}

// Shapes come before bones because their deltas are relative to the undeformed mesh; added
// afterwards, they would not turn with the bones.
SkinnedVertices SkinnedMeshRenderer::Bake() const {
    SkinnedVertices out;
    const ModelMesh* mesh = SharedMesh();
    if (!mesh) return out;
    out.positions = mesh->positions;
    out.normals = mesh->normals;
    const size_t count = out.positions.size();
    for (size_t s = 0; s < mesh->blendShapes.size() && s < _blendShapeWeights.size(); ++s) {
        const float weight = _blendShapeWeights[s] / 100.0f;
        if (weight == 0.0f) continue;
        const BlendShape& shape = mesh->blendShapes[s];
        for (size_t v = 0; v < count && v < shape.positionDeltas.size(); ++v) {
            out.positions[v] += shape.positionDeltas[v] * weight;
        }
        for (size_t v = 0; v < out.normals.size() && v < shape.normalDeltas.size(); ++v) {
            out.normals[v] += shape.normalDeltas[v] * weight;
        }
    }

    const ModelSkin* skin = Skin();
    // Without skinning the shaped vertices are already in local space, and only the normals need
    // their unit length restored after the deltas.
    if (!skin || mesh->joints.size() != count) {
        for (Vector3& n : out.normals) n = Normalize(n);
        return out;
    }
    // Bone space at rest, to the bone now, to this renderer's space.
    const Matrix4 toLocal = GetTransform().WorldToLocal();
    // Identity is the fallback for a joint whose bone is missing or gone.
    std::vector<Matrix4> palette(skin->joints.size(), Matrix4(1.0f));
    for (size_t j = 0; j < palette.size(); ++j) {
        const Transform* bone = j < _bones.size() ? _bones[j].Get() : nullptr;
        // Say a bone rests at x = 2 and is now at 5, with the renderer at 1. A vertex at 3 becomes
        // 1 in bone space, 6 in the world and 5 locally; the item's LocalToWorld brings it back to
        // 6.
        if (bone) palette[j] = toLocal * bone->LocalToWorld() * skin->bindPoses[j];
    }
    for (size_t v = 0; v < count; ++v) {
        const auto& joints = mesh->joints[v];
        const Vector4& weights = mesh->weights[v];
        Matrix4 blended(0.0f);
        for (int i = 0; i < 4; ++i) {
            if (weights[i] != 0.0f && joints[i] < palette.size()) blended += palette[joints[i]] * weights[i];
        }
        // A w of 1 lets the translation move the position; normals use 0, so they only turn and
        // scale.
        out.positions[v] = Vector3(blended * Vector4(out.positions[v], 1.0f));
        if (v < out.normals.size())
            out.normals[v] = Normalize(Vector3(blended * Vector4(out.normals[v], 0.0f)));
    }
    return out;
}

void SkinnedMeshRenderer::Fill(std::vector<DrawItem>& items) {
    const ModelMesh* mesh = SharedMesh();
    if (!mesh || mesh->positions.empty()) return;
    SkinnedVertices baked = Bake();
    _mesh.Clear();
    _mesh.SetVertices(std::move(baked.positions));
    _mesh.SetNormals(std::move(baked.normals));
    _mesh.SetUv(mesh->uv);
    for (size_t s = 0; s < mesh->submeshes.size(); ++s)
        _mesh.SetTriangles(mesh->submeshes[s], static_cast<int>(s));
    // Bounds follow the posed vertices, so this comes after they are set.
    _mesh.RecalculateBounds();
    for (size_t s = 0; s < mesh->submeshes.size(); ++s) {
        const Material* material = s < _materials.size() ? _materials[s].Get() : nullptr;
        if (!material) {
            if (!_defaultMaterial.GetShader()) _defaultMaterial.SetShader(FindShader("lit"));
            material = &_defaultMaterial;
        }
        // The item keeps the address of _mesh, so this renderer must outlive the drawing, and
        // another Fill changes what earlier items show.
        items.push_back({&_mesh, material, static_cast<int>(s), GetTransform().LocalToWorld(),
                         GetGameObject().Layer(), _castShadows, true, _sortingOrder});
    }
}

}  // namespace engine
