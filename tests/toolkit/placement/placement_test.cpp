// Position samplers and placement tools: ring slots, random points in shapes, the group filled from a
// source, the circling mover, the local clamp and the authoring helpers.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/object/game_object.h"
#include "support/test_world.h"
#include "toolkit/placement/area_sampler_cube.h"
#include "toolkit/placement/capsule_position_controller.h"
#include "toolkit/placement/circle_movement.h"
#include "toolkit/placement/clamp_local_position_controller.h"
#include "toolkit/placement/placement_helpers.h"
#include "toolkit/placement/position_controllers.h"
#include "toolkit/placement/position_spawn_controller.h"

using namespace engine;

namespace {

// Creates one object that carries a single component and returns that component. The name in the
// YAML must match T, as the lookup result is dereferenced unchecked. In the format string the
// outer doubled braces print one literal pair around the fields, so empty fields give {} and thus
// the defaults. The world owns the result.
template <class T>
T& Load(TestWorld& world, const std::string& component, const std::string& fields = "",
        Vector3 position = {0, 0, 0}) {
    GameObject& object = world.InstantiateYaml(
        fmt::format("name: Source\nposition: [{}, {}, {}]\ncomponents:\n  - {}: {{{}}}\n", position.x,
                    position.y, position.z, component, fields));
    return *object.GetComponent<T>();
}

}  // namespace

TEST(CirclePositionController, LaysSlotsOutRingByRing) {
    constexpr float kPi = 3.14159265f;
    // Ring k has radius 0.2k and 6k slots: indices 1 to 6, 7 to 18, then 19 onwards. The angle is
    // the place in the ring times a full turn over its slots. Index 20 is one place into the ring
    // of 18, so 2 pi / 18 = pi / 9; index 18 is the last of 12, so 11 pi / 6.
    const struct {
        const char* fields;
        int index;
        float radius1, radius2, angle;  // ring radii along the two axes, angle in radians
    } cases[] = {
        {"", 0, 0, 0, 0},
        {"", 1, 0.2f, 0.2f, 0},
        {"", 4, 0.2f, 0.2f, kPi},
        {"", 6, 0.2f, 0.2f, 5 * kPi / 3},
        {"", 7, 0.4f, 0.4f, 0},
        {"", 18, 0.4f, 0.4f, 11 * kPi / 6},
        {"", 19, 0.6f, 0.6f, 0},
        {"", 20, 0.6f, 0.6f, kPi / 9},
        {"_useRadius2: true", 2, 0.2f, 0.125f, kPi / 3},
        {"_countPerRadius: 0", 5, 0, 0, 0},  // no rings: the centre
        {"_countPerRadius: -2", 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} #{}", c.fields, c.index));
        TestWorld world;
        auto& circle =
            Load<CirclePositionController>(world, "CirclePositionController", c.fields, {10, 0, 0});
        const Vector3 p = circle.GetPositionForIndex(c.index);
        EXPECT_NEAR(p.x, 10 + c.radius1 * std::cos(c.angle), 1e-5f);
        EXPECT_NEAR(p.y, c.radius2 * std::sin(c.angle), 1e-5f);
        // Radius 0 stands both for index 0 and for the cases without rings. These must come out
        // with z exactly 0, while slots on a ring may be shifted along z by up to half a unit by
        // default.
        if (c.radius1 == 0) {
            EXPECT_EQ(p.z, 0.0f) << "the centre has no jitter";
        } else {
            EXPECT_LE(std::abs(p.z), 0.5f);
        }
    }
    TestWorld world;
    // A range with equal ends turns the random offset into a fixed 0.25, so it can be checked
    // exactly. With the transform left out, the object's place at x = 10 must not show in the
    // result, and the centre slot still gets no offset.
    auto& fixed = Load<CirclePositionController>(
        world, "CirclePositionController",
        "_addTransformPosition: false, _randomOffsetAxisRange: [0.25, 0.25]", {10, 0, 0});
    EXPECT_EQ(fixed.GetPositionForIndex(0), Vector3(0, 0, 0));
    EXPECT_NEAR(fixed.GetPositionForIndex(1).z, 0.25f, 1e-6f);
}

TEST(PositionSamplers, StayInsideTheirShapes) {
    TestWorld world;
    auto& sphere = Load<SpherePositionController>(world, "SpherePositionController", "_radius: 2", {0, 5, 0});
    auto& cube = Load<AreaSamplerCube>(world, "AreaSamplerCube", "", {1, 2, 3});
    auto& capsule =
        Load<CapsulePositionController>(world, "CapsulePositionController", "_radius: 0.5, _height: 2");
    int inCaps = 0;
    for (int i = 0; i < 500; ++i) {
        // Measured from the object's own position, since samples are placed around the transform.
        // The small slack covers float rounding for points right at the surface.
        EXPECT_LE(glm::length(sphere.GetPositionForIndex(i) - Vector3(0, 5, 0)), 2.0f + 1e-5f);
        const Vector3 q = cube.GetRandomPosition();
        EXPECT_EQ(q.y, 2.0f) << "the default box is a flat square";
        EXPECT_LE(std::abs(q.x - 1), 0.5f);
        EXPECT_LE(std::abs(q.z - 3), 0.5f);
        const Vector3 c = capsule.GetRandomPosition();
        // The capsule lies along z, and its height of 2 is the straight part between -1 and 1.
        // Clamping z gives the nearest point on that core, and a sample is inside if it is within
        // the radius of it. For z = 1.3 the core point is 1, so 0.3 of the 0.5 radius is already
        // used up.
        const float along = std::clamp(c.z, -1.0f, 1.0f);
        EXPECT_LE(glm::length(c - Vector3(0, 0, along)), 0.5f + 1e-5f);
        if (std::abs(c.z) > 1) ++inCaps;
    }
    // The caps hold 2/3 of the volume of 2/3 + 2: about a quarter of the samples, each on its own side.
    EXPECT_GT(inCaps, 90);
    // A quarter of 500 is 125 with a standard deviation near 10, so 90 and 160 leave more than
    // three deviations on either side. A sampler that gave caps and middle equal shares would land
    // near 250 and fail.
    EXPECT_LT(inCaps, 160);
}

TEST(CapsulePositionController, CachesSamplesForTheOverlay) {
    TestWorld world;
    auto& capsule =
        Load<CapsulePositionController>(world, "CapsulePositionController", "_debugSampleCount: 7");
    capsule.DebugCacheSamples();
    // The second call is the point of the test: appending would leave 14 samples.
    capsule.DebugCacheSamples();
    EXPECT_EQ(capsule.DebugSampleList().size(), 7u) << "replaced, not added to";
}

TEST(PositionSpawnController, FillsAndEmptiesItsGroup) {
    TestWorld world;
    // The prefab has to exist before the swarm is created, because the group is filled as soon as
    // the component is enabled.
    world.WriteFile("tests/bee.yaml", "name: Bee\n");
    GameObject& root = world.InstantiateYaml(R"(
name: Swarm
position: [0, 1, 0]
components:
  - CirclePositionController: {_randomOffsetAxisRange: [0, 0]}
  - PositionSpawnController: {_prefab: tests/bee.yaml, _positionController: ., _spawnCount: 8}
)");
    Transform& group = root.GetTransform();
    // An assertion that stops the test, since the lines below reach for children 0 and 7. Children
    // follow the slot order: one at the centre, six on the first ring, and the eighth opens the
    // next ring at 0.4.
    ASSERT_EQ(group.ChildCount(), 8u) << "spawned when enabled";
    EXPECT_EQ(group.Child(0)->Position(), Vector3(0, 1, 0));
    EXPECT_NEAR(group.Child(7)->Position().x, 0.4f, 1e-5f) << "the first slot of the second ring";
    root.GetComponent<PositionSpawnController>()->Despawn();
    // The children are counted after a frame, which gives the destruction time to be carried out.
    world.Frame();
    EXPECT_EQ(group.ChildCount(), 0u);
}

TEST(CircleMovement, CirclesItsStartingPointKeepingTheAngle) {
    TestWorld world;
    // The secondary axis has length 2, and that length is the radius along z. The default pace
    // makes a full turn in 4 seconds, so one second is a quarter turn: x is back over the centre
    // at 5 and z is at its peak.
    auto& mover = Load<CircleMovement>(world, "CircleMovement",
                                       "TargetTransform: ., SecondaryAxisVector: [0, 0, 2]", {5, 0, 0});
    world.RunSeconds(1.0f);
    const Vector3 p = mover.GetTransform().Position();
    // The tolerance is wider for x than for z because at a quarter turn x is changing fastest
    // while z barely moves, so a slightly late frame shows mostly in x.
    EXPECT_NEAR(p.x, 5.0f, 0.03f);
    EXPECT_NEAR(p.z, 2.0f, 0.01f) << "a quarter turn along the secondary axis";
    world.RunSeconds(4.0f);
    EXPECT_NEAR(mover.GetTransform().Position().z, 2.0f, 0.01f) << "a full turn later, the same place";

    // The object is moved while the mover is off, as a running mover would write over the
    // position. Enabling takes the new place as the centre but keeps the angle: 5 seconds in, that
    // is still a quarter turn, so the next frame lands near z = 2.
    mover.SetIsEnabled(false);
    mover.GetTransform().SetPosition({0, 0, 0});
    mover.SetIsEnabled(true);
    EXPECT_EQ(mover.CenterPosition, Vector3(0, 0, 0)) << "a new centre at each enabling";
    world.Frame();
    EXPECT_NEAR(mover.GetTransform().Position().z, 2.0f, 0.1f) << "the angle carries on";
}

TEST(ClampLocalPositionController, ClampsAtTheFramesEnd) {
    TestWorld world;
    auto& clamp = Load<ClampLocalPositionController>(world, "ClampLocalPositionController",
                                                     "Transform: ., ZRange: [0, 3]");
    // The default range for x and y runs from -1 to 1, so 5 and -5 stop at the ends, while 0.5
    // lies inside the given z range and is kept. The clamp shows only after the frame has run.
    clamp.GetTransform().SetLocalPosition({5, -5, 0.5f});
    world.Frame();
    EXPECT_EQ(clamp.GetTransform().LocalPosition(), Vector3(1, -1, 0.5f));
    clamp.GetTransform().SetLocalPosition({0, 0, -2});
    world.Frame();
    EXPECT_EQ(clamp.GetTransform().LocalPosition(), Vector3(0, 0, 0));
}

TEST(PlacementHelpers, AlignAndSnapWhenContentAsks) {
    TestWorld world;
    GameObject& row = world.InstantiateYaml(R"(
name: Row
components:
  - PositionChildrenHelper: {ReferenceTransform: ., Offset: [0, 0, 10], author: [Align]}
children:
  - {name: A, position: [1, 0, 2]}
  - {name: B, position: [7, 7, 7]}
  - {name: C}
)");
    // No frame is run first, because the listed Align action is carried out while the object
    // loads. Positions build on the first child: (1, 0, 2) plus one offset for B and two for C.
    // B's own (7, 7, 7) is discarded.
    EXPECT_EQ(row.GetTransform().Child(1)->Position(), Vector3(1, 0, 12));
    EXPECT_EQ(row.GetTransform().Child(2)->Position(), Vector3(1, 0, 22));

    // Values are divided by the amount, rounded and multiplied back. Halves go to the even
    // neighbour: 2.5 becomes 2 and 3.5 becomes 4, where rounding away from zero would give 3 for
    // the first. With 0.5, 1.3 is 2.6 steps, so 3 steps or 1.5; 0.75 is 1.5 steps, so 2 steps or
    // 1. An axis that is switched off keeps its value.
    const struct {
        float amount;
        bool x, y, z;
        Vector3 from, to;
    } cases[] = {
        {1, true, true, true, {2.5f, 3.5f, -2.5f}, {2, 4, -2}},
        {0.5f, true, true, true, {1.3f, 0.75f, 0.2f}, {1.5f, 1, 0}},
        {1, true, false, true, {2.4f, 3.4f, 4.6f}, {2, 3.4f, 5}},
        {0, true, true, true, {2.4f, 3.4f, 4.6f}, {2.4f, 3.4f, 4.6f}},  // no grid, no change
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} from {},{},{}", c.amount, c.from.x, c.from.y, c.from.z));
        auto& snap = world.Spawn<PositionRoundingSnapHelper>("Snap");
        Transform& target = world.Create("Target").GetTransform();
        target.SetPosition(c.from);
        snap.RoundingAmount = c.amount;
        snap.RoundXPosition = c.x;
        snap.RoundYPosition = c.y;
        snap.RoundZPosition = c.z;
        // The list holds plain pointers, and each case has its own helper and target, so objects
        // from earlier cases in the shared world have no effect.
        snap.TransformList = {&target};
        snap.ApplyRounding();
        EXPECT_EQ(target.Position(), c.to);
    }
}
