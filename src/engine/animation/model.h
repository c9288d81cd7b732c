// A model read from a glTF file: a node hierarchy, meshes with submeshes, skins with bind poses and blend
// shapes, converted to our left-handed frame. Instantiating it builds the hierarchy as live objects.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/object/asset.h"
#include "engine/ref/ref.h"

namespace engine {

class GameObject;
class Transform;
class WorldBase;

struct BlendShape {
    std::string name;
    std::vector<Vector3> positionDeltas;  // one a vertex, at full weight
    std::vector<Vector3> normalDeltas;    // empty, or one a vertex
};

struct ModelMesh {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;                  // empty, or one a vertex
    std::vector<Vector2> uv;                       // empty, or one a vertex
    std::vector<std::vector<uint32_t>> submeshes;  // triangles, one list a glTF primitive
    std::vector<std::array<uint16_t, 4>> joints;   // skin joint indices, one a vertex when skinned
    std::vector<Vector4> weights;                  // summing to 1, one a vertex when skinned
    std::vector<BlendShape> blendShapes;
    std::vector<float> defaultWeights;  // 0..100, one a blend shape

    int BlendShapeIndex(std::string_view name) const;  // -1 when there is none
};

struct ModelSkin {
    std::string name;
    std::vector<int> joints;         // node indices
    std::vector<Matrix4> bindPoses;  // each joint's world-to-bone matrix at rest
};

struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
    int mesh = -1;
    int skin = -1;
};

class Model : public Asset {
public:
    static void Describe(Type<Model>& type);

    // Reads a .gltf or .glb file; throws std::runtime_error naming the file and the fault.
    static Model& Load(WorldBase& world, const std::string& file);

    const std::vector<ModelNode>& Nodes() const { return _nodes; }
    const std::vector<int>& Roots() const { return _roots; }
    const std::vector<ModelMesh>& Meshes() const { return _meshes; }
    const std::vector<ModelSkin>& Skins() const { return _skins; }

    // The model as a template: a root named after the model holding one object a node, with a
    // SkinnedMeshRenderer on each node that has a mesh. Built once, never ticked; copy it to use it.
    GameObject& Template();
    // A live copy of the template; created and enabled run before this returns.
    GameObject& Instantiate(Transform* parent = nullptr);

private:
    std::vector<ModelNode> _nodes;
    std::vector<int> _roots;
    std::vector<ModelMesh> _meshes;
    std::vector<ModelSkin> _skins;
    Ref<GameObject> _template;
};

}  // namespace engine
