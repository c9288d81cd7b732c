// Meshes in content, made from the modelling primitives:
//
//   type: Mesh
//   primitive: roundedBox          plane, quad, box, roundedBox, sphere, capsule, cylinder, cone, torus,
//   size: [1, 0.4, 1]              lathe (profile: [[r, y], ...]), extrusion (outline: [[x, y], ...], depth)
//   radius: 0.15
//   segments: 4
//   splitAtHeight: 0               optional: triangles below it form a second submesh
#include <map>

#include "engine/content/content.h"
#include "engine/object/world_base.h"
#include "engine/reflect/serializer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_split.h"
#include "engine/render/primitives.h"

namespace engine {
namespace {

// Reads the optional parameters of one mesh node, each with a fallback for a key that is absent.
// It holds references only, so it must not outlive the node and context it was built from.
struct MeshParameters {
    const ContentNode& node;
    LoadContext& context;

    float Float(const char* key, float fallback) const {
        float value = fallback;
        if (const ContentNode* found = node.Find(key)) detail::ReadFloat(*found, context, value);
        return value;
    }
    // Reads a count that must be 1 to 256; outside that range it reports an error and returns the
    // fallback. The fallback must itself be in range, because the error is placed on the node
    // found under the key, which an absent key does not have.
    int Int(const char* key, int fallback) const {
        long long value = fallback;
        if (const ContentNode* found = node.Find(key)) detail::ReadInt(*found, context, value);
        // The range is tested on the wide value, before narrowing: 4294967297 would otherwise turn
        // into 1 on a 32-bit int and pass.
        if (value < 1 || value > 256) {
            context.Error(*node.Find(key), fmt::format("{} must be 1 to 256", key));
            return fallback;
        }
        return static_cast<int>(value);
    }
    Vector3 Vector(const char* key, Vector3 fallback) const {
        Vector3 value = fallback;
        if (const ContentNode* found = node.Find(key)) Serializer<Vector3>::Read(value, *found, context);
        return value;
    }
    std::vector<Vector2> Points(const char* key) const {
        std::vector<Vector2> points;
        if (const ContentNode* found = node.Find(key))
            Serializer<std::vector<Vector2>>::Read(points, *found, context);
        // The error does not stop the caller, which still receives the short list and has to check
        // its size before building.
        if (points.size() < 2) context.Error(node, fmt::format("a {} needs at least two points", key));
        return points;
    }
};

// Builds the mesh in a local, splits it if asked, then moves it into an asset of the world. Only a
// missing, non-scalar or unknown primitive returns null; a bad parameter is reported through the
// context while loading goes on.
Object* ReadMesh(WorldBase& world, const std::string&, const ContentNode& node, LoadContext& context) {
    const ContentNode* primitive = node.Find("primitive");
    if (!primitive || !primitive->IsScalar()) {
        context.Error(node, "a mesh names its `primitive:`");
        return nullptr;
    }
    const MeshParameters p{node, context};
    const std::string& kind = primitive->Text();
    Mesh mesh;
    if (kind == "plane") {
        // A plane lies flat, so it takes x and z of the size and ignores y; the quad below stands
        // upright and takes x and y.
        const Vector3 size = p.Vector("size", {10, 0, 10});
        mesh = Primitives::Plane({size.x, size.z}, p.Int("cells", 1));
    } else if (kind == "quad") {
        const Vector3 size = p.Vector("size", {1, 1, 0});
        mesh = Primitives::Quad({size.x, size.y});
    } else if (kind == "box") {
        mesh = Primitives::Box(p.Vector("size", {1, 1, 1}));
    } else if (kind == "roundedBox") {
        mesh = Primitives::RoundedBox(p.Vector("size", {1, 1, 1}), p.Float("radius", 0.1f),
                                      p.Int("segments", 4));
    } else if (kind == "sphere") {
        mesh = Primitives::Sphere(p.Float("radius", 0.5f), p.Int("segments", 24));
    } else if (kind == "capsule") {
        mesh = Primitives::Capsule(p.Float("radius", 0.5f), p.Float("height", 2.0f), p.Int("segments", 24));
    } else if (kind == "cylinder") {
        mesh = Primitives::Cylinder(p.Float("radius", 0.5f), p.Float("height", 2.0f), p.Int("segments", 24));
    } else if (kind == "cone") {
        mesh = Primitives::Cone(p.Float("radius", 0.5f), p.Float("height", 1.0f), p.Int("segments", 24));
    } else if (kind == "torus") {
        mesh = Primitives::Torus(p.Float("major", 0.5f), p.Float("minor", 0.2f), p.Int("segments", 32),
                                 p.Int("sides", 16));
    } else if (kind == "lathe") {
        const auto profile = p.Points("profile");
        const ContentNode* closed = node.Find("closed");
        bool isClosed = false;
        if (closed) detail::ReadBool(*closed, context, isClosed);
        // With too few points the mesh stays empty, and an asset is still created from it. The
        // smoothing angle is not read here, so Lathe's own default applies.
        if (profile.size() >= 2) mesh = Primitives::Lathe(profile, p.Int("segments", 24), isClosed);
    } else if (kind == "extrusion") {
        const auto outline = p.Points("outline");
        // An outline needs three points to enclose an area; with fewer the mesh stays empty.
        if (outline.size() >= 3)
            mesh = Primitives::Extrusion(outline, p.Float("depth", 0.2f), p.Float("smoothAngle", 60.0f));
    } else {
        context.Error(*primitive,
                      fmt::format("there is no primitive \"{}\" (plane, quad, box, roundedBox, sphere, "
                                  "capsule, cylinder, cone, torus, lathe, extrusion)",
                                  kind));
        return nullptr;
    }
    // The key's presence decides, not its value, because 0 is a meaningful height. The split comes
    // before the move below, while the local still holds the geometry.
    if (node.Find("splitAtHeight")) SplitSubmeshAtHeight(mesh, p.Float("splitAtHeight", 0.0f));
    Mesh& asset = world.CreateAsset<Mesh>(std::move(mesh));
    return &asset;
}

// Exists for its initialiser, which registers the reader during static initialisation. The order
// between source files is unspecified there, so RegisterAssetReader must not depend on another
// file's globals being ready.
const bool kMeshReader = [] {
    RegisterAssetReader("Mesh", &ReadMesh);
    return true;
}();

}  // namespace
}  // namespace engine
