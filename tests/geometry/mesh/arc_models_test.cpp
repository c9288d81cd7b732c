/*
 * Checks two arc band generators by loading each from a small scene, calling Generate and
 * measuring the resulting mesh. Expected vertex and index counts follow from the number of points
 * along the arc, while watertightness, winding and signed volume show that the counted triangles
 * form a proper solid. The two components divide the same span differently: 60 degrees at the
 * default step gives 15 segments in the first and 14 in the second. Other tests cover mesh reuse,
 * refused angles, handing the mesh to a collider and the drawn outline.
 */
#include "geometry/mesh/generate_arc_model.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/world/world.h"
#include "solid_checks.h"
#include "support/test_world.h"

using engine::Vector3;
using testing_support::TestWorld;

namespace {

// The fields are pasted as YAML into the component's entry, so they are in place before Generate
// is called. Doubled braces in the format string stand for single ones, which the flow mapping
// needs.
template <class T>
T& MakeArc(TestWorld& world, const std::string& fields = "") {
    world.LoadScene(fmt::format(R"(objects:
  - name: Arc
    components: [MeshFilter, MeshCollider, {{{}: {{{}}}}}]
)",
                                engine::TypeOf<T>().Name(), fields));
    return *world->FindFirst<T>();
}

// The polygonal wedge between the radii: segments of span / segments degrees each.
float WedgeVolume(int segments, float span, float inner, float outer, float height) {
    return static_cast<float>(segments) * 0.5f *
           std::sin(span / static_cast<float>(segments) * engine::kDeg2Rad) *
           (outer * outer - inner * inner) * height;
}

}  // namespace

TEST(ArcModels, DefaultBandsAreClosedOutwardSolids) {
    TestWorld world;
    auto& one = MakeArc<GenerateArcModel>(world);
    ASSERT_TRUE(one.MeshFilter) << "found on its own object";
    one.Generate();
    const engine::Mesh& a = *one.MeshFilter->Mesh();
    // 15 segments need 16 points with 8 vertices each, 128 in all, plus 4 for each end cap.
    EXPECT_EQ(a.VertexCount(), 136);
    // 15 segments * 4 faces * 6 indices make 360, and the two caps add 12.
    EXPECT_EQ(a.Triangles().size(), 372u);
    EXPECT_TRUE(solid_checks::IsWatertight(a));
    EXPECT_EQ(solid_checks::TrianglesAgainstNormals(a), 0);
    EXPECT_NEAR(solid_checks::SignedVolume(a), WedgeVolume(15, 60.0f, 1.0f, 1.5f, 1.0f), 1e-4f);
    EXPECT_FLOAT_EQ(a.Uv()[15].x, 1.0f) << "u runs 0 to 1 along the arc";
    // Vertex 15 is the last of the first row, on the outer radius at the end angle: 1.5 * cos 60°
    // = 0.75.
    EXPECT_NEAR(a.Vertices()[15].x, 1.5f * std::cos(60.0f * engine::kDeg2Rad), 1e-5f);

    auto& two = MakeArc<GenerateArcModel2>(world, "MeshCollider: .");
    two.Generate();
    const engine::Mesh& b = *two.MeshFilter->Mesh();
    // This band has 15 points, not 16, hence 14 segments: 8 * 15 + 8 vertices and 14 * 24 + 12
    // indices. They still span the full 60 degrees, as the volume confirms.
    EXPECT_EQ(b.VertexCount(), 128);
    EXPECT_EQ(b.Triangles().size(), 348u);
    EXPECT_TRUE(solid_checks::IsWatertight(b));
    EXPECT_EQ(solid_checks::TrianglesAgainstNormals(b), 0);
    EXPECT_NEAR(solid_checks::SignedVolume(b), WedgeVolume(14, 60.0f, 1.0f, 1.5f, 1.0f), 1e-4f);
    ASSERT_TRUE(two.MeshCollider->Mesh());
    EXPECT_EQ(two.MeshCollider->Mesh()->indices.size(), 348u);
}

TEST(ArcModels, SpanCountsAndTheDirectionDoesNot) {
    TestWorld world;
    // From 60 to 0 the band does not run backwards: it takes the size of the span, 60, and goes
    // forward from the start angle, just as 60 to 120 does.
    auto& reversed = MakeArc<GenerateArcModel>(world, "StartAngle: 60, EndAngle: 0");
    reversed.Generate();
    auto& forward = MakeArc<GenerateArcModel>(world, "StartAngle: 60, EndAngle: 120");
    forward.Generate();
    const auto& r = reversed.MeshFilter->Mesh()->Vertices();
    const auto& f = forward.MeshFilter->Mesh()->Vertices();
    ASSERT_EQ(r.size(), f.size());
    for (size_t i = 0; i < r.size(); ++i) EXPECT_LT(engine::Distance(r[i], f[i]), 1e-5f) << i;
}

TEST(ArcModels, OpenBandWithoutCapsOrTextureCoordinates) {
    TestWorld world;
    auto& arc = MakeArc<GenerateArcModel>(world, "GenerateCaps: false, GenerateUV: false");
    arc.Generate();
    const engine::Mesh& mesh = *arc.MeshFilter->Mesh();
    // Without caps the 8 extra vertices and 12 extra indices are gone, and the open ends stop the
    // mesh from being watertight.
    EXPECT_EQ(mesh.VertexCount(), 128);
    EXPECT_EQ(mesh.Triangles().size(), 360u);
    EXPECT_TRUE(mesh.Uv().empty());
    EXPECT_FALSE(solid_checks::IsWatertight(mesh));
}

TEST(ArcModels, SecondBandKeepsItsMeshUntilTheStepOrCapsChange) {
    TestWorld world;
    auto& arc = MakeArc<GenerateArcModel2>(world);
    arc.Generate();
    // The reference turns false once its mesh is destroyed, which the last part of the test uses.
    const engine::Ref<engine::Mesh> first = arc.KeptMesh();
    arc.EndAngle = 90.0f;
    arc.Generate();
    EXPECT_EQ(arc.KeptMesh(), first) << "new angles alone reuse the mesh";
    // 90 degrees at a step of 4 is 22.5, which gives 23 points. The vertex count changes, yet the
    // mesh object is reused.
    EXPECT_EQ(first->VertexCount(), 8 * 23 + 8);
    EXPECT_TRUE(solid_checks::IsWatertight(*first));

    arc.GenerateCaps = false;
    arc.Generate();
    // The replaced mesh is gone only after a frame has run, so the reference is checked after
    // this.
    world.Frame();
    EXPECT_FALSE(first) << "the replaced mesh is destroyed";
    EXPECT_EQ(arc.MeshFilter->Mesh(), arc.KeptMesh());
    EXPECT_EQ(arc.KeptMesh()->VertexCount(), 8 * 23);
}

TEST(ArcModels, RefusesStepsAndSpansThatGiveNoBand) {
    const struct {
        // For the second band a span of one step yields a single point and so no segment. A step
        // of 0.000001 is positive but would ask for 60 million segments.
        const char* fields;
        bool second;
    } cases[] = {{"AngleDegreesPerPoint: 0", false},
                 {"AngleDegreesPerPoint: -4", true},
                 {"EndAngle: 0", false},
                 {"EndAngle: 0", true},
                 {"EndAngle: 4", true},
                 {"AngleDegreesPerPoint: 0.000001", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} second: {}", c.fields, c.second));
        TestWorld world;
        world.ExpectError("angle");
        if (c.second) {
            auto& arc = MakeArc<GenerateArcModel2>(world, c.fields);
            arc.Generate();
            // A refusal leaves the filter without a mesh, not with an empty one.
            EXPECT_FALSE(arc.MeshFilter->Mesh());
        } else {
            auto& arc = MakeArc<GenerateArcModel>(world, c.fields);
            arc.Generate();
            EXPECT_FALSE(arc.MeshFilter->Mesh());
        }
    }
}

TEST(ArcModels, EnablingCopiesTheSavedMeshToTheCollider) {
    TestWorld world;
    // The first object runs Generate while the scene loads, so its filter already has a mesh; the
    // second never generates one.
    world.LoadScene(R"(objects:
  - name: Arc
    components: [MeshFilter, MeshCollider, {GenerateArcModel: {author: [Generate]}}]
  - name: Bare
    components: [MeshFilter, MeshCollider, GenerateArcModel]
)");
    for (const char* name : {"Arc", "Bare"}) {
        engine::GameObject& object = *world->FindObject(name);
        auto* arc = object.GetComponent<GenerateArcModel>();
        ASSERT_FALSE(arc->MeshCollider) << "the collider is optional and not found by itself";
        arc->MeshCollider = object.GetComponent<engine::MeshCollider>();
        // The component was first enabled before it had a collider, so it is switched off and on
        // again to repeat the copy.
        arc->SetIsEnabled(false);
        arc->SetIsEnabled(true);
    }
    EXPECT_EQ(world->FindObject("Arc")->GetComponent<engine::MeshCollider>()->Mesh()->vertices.size(), 136u);
    EXPECT_FALSE(world->FindObject("Bare")->GetComponent<engine::MeshCollider>()->Mesh())
        << "a filter without a mesh gives the collider nothing";
}

TEST(ArcModels, OutlineDrawsFourArcsAndBothEndFaces) {
    engine::Overlay overlay;
    GenerateArcModel::DrawArc3D(overlay, -0.5f, 0.5f, 0.0f, 60.0f, Vector3{0.0f}, 1.0f, 1.5f, 4.0f);
    // 60 degrees at a step of 4 gives 15 lines per arc, for two radii at two heights; the 8 others
    // are the four edges of each end face, 68 lines in all.
    EXPECT_EQ(overlay.Lines().size(), 4u * 15u + 8u);
}
