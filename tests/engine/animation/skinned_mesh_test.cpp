// The rigged sample model: loading from glTF, skinning by bones, blend shapes, and refusing broken files.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/content/content.h"
#include "engine/object/transform.h"
#include "support/test_world.h"

using namespace engine;

namespace {

constexpr const char* kModel = "common/models/bending_strip.gltf";

// Every queued load error becomes a test failure with its place and message before the null check,
// so the reason for a bad load is shown first. The throw then ends the test, since a plain failure
// would let it go on to use a null model.
Model& LoadModel(TestWorld& world) {
    Model* model = world->GetContent().Load<Model>(kModel);
    for (const auto& error : world->GetContent().TakeErrors())
        ADD_FAILURE() << error.where << ": " << error.message;
    if (!model) throw std::runtime_error("the model did not load");
    return *model;
}

// Compares by distance, so the 1e-4 tolerance covers all three components together, not each one
// alone.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << actual.x << " " << actual.y << " " << actual.z;
}

// Vertex index of the sample strip's corner: side -1 or +1 (our x), row 0..2, in the lower square for rows 0
// and 1, the upper square for row 2.
int Corner(const ModelMesh& mesh, float x, float y) {
    // The strip has six corners but eight vertices, because the two squares each have their own
    // along the middle row. The first match wins there, so y = 1 gives the vertex with the lower
    // index.
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        if (glm::distance(mesh.positions[i], Vector3(x, y, 0)) < 1e-5f) return static_cast<int>(i);
    }
    // No vertex lies at that point. The value can't index the vertex arrays, so check for it
    // first.
    return -1;
}

}  // namespace

// The sizes use ASSERT because the lines after them index into those arrays; an EXPECT would carry
// on and read past the end.
TEST(Model, ReadsNodesMeshesSkinsAndBlendShapes) {
    TestWorld world;
    const Model& model = LoadModel(world);
    ASSERT_EQ(model.Nodes().size(), 3u);
    ASSERT_EQ(model.Roots().size(), 2u);
    EXPECT_EQ(model.Nodes()[model.Roots()[0]].name, "Strip");
    // Parents and joints are indices into Nodes(). Node 2 hangs under node 1, and the skin below
    // lists the same two nodes as its joints.
    EXPECT_EQ(model.Nodes()[2].parent, 1);
    ExpectNear(model.Nodes()[2].position, {0, 1, 0});

    ASSERT_EQ(model.Meshes().size(), 1u);
    const ModelMesh& mesh = model.Meshes()[0];
    EXPECT_EQ(mesh.positions.size(), 8u);
    EXPECT_EQ(mesh.normals.size(), 8u);
    EXPECT_EQ(mesh.uv.size(), 8u);
    ASSERT_EQ(mesh.submeshes.size(), 2u);
    // Six indices make two triangles, which is one square of the strip.
    EXPECT_EQ(mesh.submeshes[1].size(), 6u);
    for (uint32_t index : mesh.submeshes[1]) EXPECT_GE(index, 4u);  // the second square's own vertices
    ASSERT_EQ(mesh.blendShapes.size(), 2u);
    EXPECT_EQ(mesh.blendShapes[0].name, "Widen");
    EXPECT_EQ(mesh.BlendShapeIndex("Lift"), 1);

    ASSERT_EQ(model.Skins().size(), 1u);
    const ModelSkin& skin = model.Skins()[0];
    EXPECT_EQ(skin.joints, (std::vector<int>{1, 2}));
    // A bind pose takes a point from mesh space to its joint's own space. The second joint rests
    // at (0, 1, 0), so that point must land on the joint's origin.
    ExpectNear(Vector3(skin.bindPoses[1] * Vector4(0, 1, 0, 1)), {0, 0, 0});

    // Mirrored into our frame, the triangles still face the same way as seen from the model's front.
    const auto& t = mesh.submeshes[0];
    // The cross product of two edges gives the side the winding faces. If x were mirrored without
    // also reversing the index order, this would point against the stored normal and the dot
    // product would be near -1.
    const Vector3 normal =
        Cross(mesh.positions[t[1]] - mesh.positions[t[0]], mesh.positions[t[2]] - mesh.positions[t[0]]);
    EXPECT_GT(Dot(Normalize(normal), mesh.normals[t[0]]), 0.99f);
}

TEST(SkinnedMeshRenderer, VerticesFollowTheirBones) {
    TestWorld world;
    GameObject& strip = LoadModel(world).Instantiate();
    Transform* tip = strip.GetTransform().Find("Root/Tip");
    ASSERT_NE(tip, nullptr);
    auto* renderer = strip.GetTransform().Find("Strip")->GetGameObject().GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const ModelMesh& mesh = *renderer->SharedMesh();
    // These indices are taken from the shared mesh and then used on baked vertices, so the test
    // relies on Bake keeping the mesh's vertex order.
    const int top = Corner(mesh, 0.5f, 2.0f), middle = Corner(mesh, 0.5f, 1.0f),
              bottom = Corner(mesh, 0.5f, 0.0f);
    ASSERT_GE(top, 0);

    // At rest the mesh is as authored.
    ExpectNear(renderer->Bake().positions[top], {0.5f, 2, 0});

    // Raises the tip bone by one unit from its rest height of 1. The top row follows it fully, 2
    // to 3; the middle row goes halfway, 0.5 * 1 + 0.5 * 2 = 1.5; the bottom row hangs on the root
    // alone and stays.
    tip->SetLocalPosition({0, 2, 0});
    SkinnedVertices raised = renderer->Bake();
    ExpectNear(raised.positions[top], {0.5f, 3, 0});
    ExpectNear(raised.positions[middle], {0.5f, 1.5f, 0});  // half on each bone
    ExpectNear(raised.positions[bottom], {0.5f, 0, 0});

    // The tip goes back to its rest position first, so the checks below see the rotation alone.
    tip->SetLocalPosition({0, 1, 0});
    const Quaternion bend = AngleAxis(90, kForward);
    tip->SetLocalRotation(bend);
    // The tip's rest position, about which the top row turns. The corner (0.5, 2, 0) is (0.5, 1,
    // 0) away from it, and that offset is what gets rotated.
    const Vector3 pivot{0, 1, 0};
    ExpectNear(renderer->Bake().positions[top], pivot + Rotate(bend, Vector3(0.5f, 1, 0)));
    // A normal is a direction: it turns with the bone but takes no offset from the pivot.
    ExpectNear(renderer->Bake().normals[top], Rotate(bend, mesh.normals[top]));

    // Each copy of the model has its own bones.
    GameObject& other = LoadModel(world).Instantiate();
    // The first copy is still bent here, so a rest pose in the second one shows that they share no
    // bone transforms.
    auto* otherRenderer = other.GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(otherRenderer, renderer);
    ExpectNear(otherRenderer->Bake().positions[top], {0.5f, 2, 0});

    // Moving the whole model moves bones and renderer together: the local vertices stay.
    strip.GetTransform().SetPosition({10, 0, 0});
    // If the bake left the model's world position in, x would be off by 10.
    ExpectNear(renderer->Bake().positions[top], pivot + Rotate(bend, Vector3(0.5f, 1, 0)));
}

TEST(SkinnedMeshRenderer, BlendShapesMoveVerticesByWeight) {
    TestWorld world;
    GameObject& strip = LoadModel(world).Instantiate();
    auto* renderer = strip.GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const ModelMesh& mesh = *renderer->SharedMesh();
    // The two vertices tell the shapes apart: Widen moves the middle row outwards and Lift moves
    // the top row upwards, and neither touches the other's vertex.
    const int middle = Corner(mesh, -0.5f, 1.0f), top = Corner(mesh, -0.5f, 2.0f);
    ASSERT_EQ(renderer->BlendShapeCount(), 2);

    // Weights are percentages of a shape's full offset. Widen moves this middle vertex by -0.5 in
    // x, so 50 gives -0.5 - 0.25 = -0.75 and 100 gives -1. With both shapes at 100 each vertex
    // still gets just its own offset.
    const struct {
        float widen, lift;
        Vector3 middle, top;
    } cases[] = {
        {0, 0, {-0.5f, 1, 0}, {-0.5f, 2, 0}},        {100, 0, {-1.0f, 1, 0}, {-0.5f, 2, 0}},
        {50, 0, {-0.75f, 1, 0}, {-0.5f, 2, 0}},      {0, 100, {-0.5f, 1, 0}, {-0.5f, 2.5f, 0}},
        {100, 100, {-1.0f, 1, 0}, {-0.5f, 2.5f, 0}},
    };
    // Both weights are set on each pass, so nothing carries over from the case before. One is set
    // by name and the other by index to cover both ways in.
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("widen {} lift {}", c.widen, c.lift));
        EXPECT_TRUE(renderer->SetBlendShapeWeight("Widen", c.widen));
        EXPECT_TRUE(renderer->SetBlendShapeWeight(1, c.lift));
        EXPECT_EQ(renderer->BlendShapeWeight(0), c.widen);
        const SkinnedVertices baked = renderer->Bake();
        ExpectNear(baked.positions[middle], c.middle);
        ExpectNear(baked.positions[top], c.top);
    }

    // The mesh has shapes 0 and 1, so 2 is the first index past the end. A bad index or name
    // returns false and reports an error that names it.
    world.ExpectError("there is no blend shape 2");
    world.ExpectError("there is no blend shape 'Frown'");
    EXPECT_FALSE(renderer->SetBlendShapeWeight(2, 10));
    EXPECT_FALSE(renderer->SetBlendShapeWeight("Frown", 10));
}

TEST(SkinnedMeshRenderer, AnAnimatorDrivesBonesAndBlendShapes) {
    TestWorld world;
    GameObject& strip = LoadModel(world).Instantiate();
    auto& clip = world->CreateAsset<AnimationClip>();
    // Each curve names an object by its path below the animator, then a property on it. Both run
    // from time 0 to time 1: the weight from 0 to 100, the tip's height from 1 to 2.
    clip.curves = {{"Strip", "SkinnedMeshRenderer.blendShape.Widen", AnimationCurve::Linear(0, 0, 1, 100)},
                   {"Root/Tip", "localPosition.y", AnimationCurve::Linear(0, 1, 1, 2)}};
    auto& controller = world->CreateAsset<AnimatorController>();
    controller.layers.resize(1);
    controller.layers[0].states.push_back({"Grow", &clip});
    auto& animator = strip.AddComponent<Animator>();
    animator.SetController(&controller);
    // Starts the state at its end, and the zero-length update then applies the curves without
    // moving time on, so the values read below are the curves' last ones.
    animator.Play("Grow", 0, 1.0f);
    animator.Update(0.0f);
    auto* renderer = strip.GetComponentInChildren<SkinnedMeshRenderer>();
    EXPECT_EQ(renderer->BlendShapeWeight(0), 100.0f);
    const ModelMesh& mesh = *renderer->SharedMesh();
    // The top corner is moved by the bone alone. The middle one gets both effects: Widen takes x
    // from 0.5 to 1, and the half-weighted tip takes y from 1 to 1.5.
    ExpectNear(renderer->Bake().positions[Corner(mesh, 0.5f, 2.0f)], {0.5f, 3, 0});
    ExpectNear(renderer->Bake().positions[Corner(mesh, 0.5f, 1.0f)], {1.0f, 1.5f, 0});
}

TEST(Model, RefusesBrokenFiles) {
    // One triangle; its third index is 5, beyond its three vertices.
    std::string bin(42, '\0');
    // The buffer holds 36 bytes of positions followed by 6 bytes of indices, 42 in all. The byte
    // offsets and lengths in the JSON below must match this layout.
    const float positions[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const uint16_t indices[3] = {0, 1, 5};
    std::memcpy(bin.data(), positions, sizeof(positions));
    std::memcpy(bin.data() + 36, indices, sizeof(indices));
    // Accessors 1 to 3 read the same 6-byte view. Three indices fit, 30 would need 60 bytes, and
    // 2147483647 would need 4294967294, more than a signed 32-bit size can hold.
    const std::string outside = R"({
  "asset": {"version": "2.0"},
  "buffers": [{"uri": "outside.bin", "byteLength": 42}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 6}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"},
    {"bufferView": 1, "componentType": 5123, "count": 30, "type": "SCALAR"},
    {"bufferView": 1, "componentType": 5123, "count": 2147483647, "type": "SCALAR"}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": INDICES}]}],
  "nodes": [{"mesh": 0}],
  "scenes": [{"nodes": [0]}]
})";
    // Fills the INDICES placeholder with an accessor number. The search is case-sensitive, so it
    // passes over the "indices" key; until this is done the text isn't valid JSON.
    const auto with = [&](const char* indicesAccessor) {
        std::string text = outside;
        text.replace(text.find("INDICES"), 7, indicesAccessor);
        return text;
    };
    // The same, with its buffer named by a path that climbs out of the content folder.
    const auto Escaping = [](std::string text) {
        text.replace(text.find("outside.bin"), 11, "../../outside.bin");
        return text;
    };
    const auto Buffer = [](std::string text, const std::string& uri) {
        text.replace(text.find("outside.bin"), 11, uri);
        return text;
    };
    // Descriptions and node trees deep enough to exhaust a recursive reader's stack.
    std::string deep = with("1");
    deep.replace(deep.find("\"asset\""), 0,
                 "\"extras\": " + std::string(20000, '[') + std::string(20000, ']') + ",\n");
    std::string tall = with("1");
    // Drops the index list, which would otherwise be refused for its index 5, so the node depth is
    // the only thing left to refuse.
    tall.replace(tall.find(", \"indices\": 1"), 14, "");
    std::string chain;
    // Node i has node i + 1 as its child, so nodes 0 to 299 form one chain that ends at the mesh
    // node, number 300. The scene still starts at node 0, the top of the chain.
    for (int i = 0; i < 300; ++i) chain += fmt::format("{{\"children\": [{}]}}, ", i + 1);
    tall.replace(tall.find("\"nodes\": [{\"mesh\": 0}]"), 22, "\"nodes\": [" + chain + "{\"mesh\": 0}]");
    const struct {
        const char* file;
        std::string text;
        const char* error;
    } cases[] = {
        {"tests/outside.gltf", with("1"), "index 5 outside its 3 vertices"},
        {"tests/overrun.gltf", with("2"), "reads past the end of its buffer"},
        {"tests/countless.gltf", with("3"), "reads past the end of its buffer (2147483647 elements)"},
        {"tests/garbled.gltf", "{ this is not json", "not a readable glTF model"},
        {"tests/escape.gltf", Escaping(with("1")), "is outside the content folder"},
        {"tests/passwd.gltf", Buffer(with("1"), "../../../../../../../../../../etc/passwd"),
         "is outside the content folder"},
        {"tests/linked.gltf", Buffer(with("1"), "linked.bin"), "is outside the content folder"},
        {"tests/deep.gltf", deep, "its description nests deeper than 256 levels"},
        {"tests/tall.gltf", tall, "the nodes nest deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TestWorld world;
        world.WriteFile("tests/outside.bin", bin);
        // A readable buffer with the right bytes really exists outside the content folder, so the
        // escaping cases are refused for where the path leads and not because the file is missing.
        const auto escaped = std::filesystem::path(world.ContentRoot()).parent_path() / "outside.bin";
        std::ofstream(escaped, std::ios::binary) << bin;
        // A link inside the content that leads out of it.
        std::filesystem::create_symlink(escaped,
                                        std::filesystem::path(world.ContentRoot()) / "tests/linked.bin");
        world.WriteFile(c.file, c.text);
        EXPECT_EQ(world->GetContent().Load<Model>(c.file), nullptr);
        // Removed before the ASSERT below, which would leave the test at once and the file behind.
        std::filesystem::remove(escaped);
        const auto errors = world->GetContent().TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].message.find(c.error), std::string::npos) << errors[0].message;
        // The file may be named in either part of the error, so the two are searched as one
        // string.
        EXPECT_NE((errors[0].where + errors[0].message).find(c.file), std::string::npos);
    }
}
