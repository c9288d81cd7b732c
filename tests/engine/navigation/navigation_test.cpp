// Baking walkable ground, loading and unloading it, and agents that walk over it with Recast and Detour.
#include <gtest/gtest.h>

#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/object/transform.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// The centre goes into the transform and the local centre stays zero. Size is the full extent, so
// a box 1 high centred at y = -0.5 has its top at 0.
NavMeshBuildSource Box(const Vector3& center, const Vector3& size, const Quaternion& rotation = kIdentity) {
    return NavMeshBuildSource::Box(TRS(center, rotation, Vector3(1.0f)), Vector3(0.0f), size);
}

// A 20 x 20 floor with its top at y = 0 and a wall across the middle, open beyond |z| = 6.
std::vector<NavMeshBuildSource> WalledFloor() {
    // The wall covers x from -0.5 to 0.5 and z from -6 to 6. InsideWall repeats these numbers, so
    // change them together.
    return {Box({0, -0.5f, 0}, {20, 1, 20}), Box({0, 1, 0}, {1, 2, 12})};
}

NavMeshData& Baked(TestWorld& world, const std::vector<NavMeshBuildSource>& sources,
                   NavMeshBuildSettings settings = {}) {
    auto& data = world->CreateAsset<NavMeshData>();
    data.SetName("level");
    // EXPECT rather than ASSERT, because ASSERT returns without a value and will not compile in a
    // function that returns one. After a failed bake the caller still gets the data.
    EXPECT_TRUE(data.Bake(sources, settings));
    return data;
}

NavMeshAgent& SpawnAgent(TestWorld& world, const Vector3& at) {
    GameObject& object = world.Create("Walker");
    // The position is set before the agent is added, because tests expect the agent to be on the
    // mesh at once, before a frame has run.
    object.GetTransform().SetPosition(at);
    return object.AddComponent<NavMeshAgent>();
}

// Height is ignored, and the strict bounds leave the wall's faces outside.
bool InsideWall(const Vector3& p) { return std::abs(p.x) < 0.5f && std::abs(p.z) < 6.0f; }

}  // namespace

TEST(Navigation, AgentWalksRoundTheWallToItsGoal) {
    TestWorld world;
    NavMesh::AddData(Baked(world, WalledFloor()));
    NavMeshAgent& agent = SpawnAgent(world, {-5, 0, 0});
    agent.SetSpeed(4.0f);
    ASSERT_TRUE(agent.IsOnNavMesh());
    // The shortest way runs 7.5 to the wall's corner at (-0.5, 6), 1 across its end and 7.5 on to
    // the goal, 16 in all. The bound of 14 below allows for some slack but not for a path through
    // the wall.
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    // With ground already loaded the path is ready when SetDestination returns, so no frame runs
    // before these checks.
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::Complete);
    // Round the wall's end is much longer than the straight 10 units.
    EXPECT_GT(agent.RemainingDistance(), 14.0f);

    float widest = 0.0f;
    bool enteredWall = false;
    // Each frame is sampled, because the final position alone would not show a short cut through
    // the wall.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        world.Frame();
        const Vector3 p = agent.GetTransform().Position();
        widest = std::max(widest, std::abs(p.z));
        enteredWall = enteredWall || InsideWall(p);
    }
    const Vector3 end = agent.GetTransform().Position();
    // Only the position on the ground plane is compared; the agent's height is left out.
    EXPECT_LT(Distance(Vector3(end.x, 0, end.z), Vector3(5, 0, 0)), 0.05f);
    EXPECT_GT(widest, 6.0f);
    EXPECT_FALSE(enteredWall);
    EXPECT_EQ(agent.Velocity(), Vector3(0.0f));
    EXPECT_LT(agent.RemainingDistance(), 0.05f);
    // It faces the way it last walked, towards the goal side.
    EXPECT_GT(agent.GetTransform().Forward().x, 0.0f);
}

TEST(Navigation, PathsReportWhetherTheyReachTheTarget) {
    TestWorld world;
    // The floor, and a platform far above it that no ramp reaches.
    auto sources = WalledFloor();
    // The platform's top is at y = 10 and it begins at z = 27, while the floor ends at z = 10.
    sources.push_back(Box({0, 9.5f, 30}, {6, 1, 6}));
    NavMesh::AddData(Baked(world, sources));
    const struct {
        const char* name;
        Vector3 from, to;
        // Found and complete are separate answers: a partial path still counts as found, and of
        // these cases only the start off the mesh returns false.
        bool found;
        NavMeshPathStatus status;
        // A lower bound, not an exact count. Start and end make two corners, and going round the
        // wall needs at least one bend between them.
        size_t minCorners;
    } cases[] = {
        {"round the wall", {-5, 0, 0}, {5, 0, 0}, true, NavMeshPathStatus::Complete, 3},
        {"straight line", {-5, 0, 8}, {5, 0, 8}, true, NavMeshPathStatus::Complete, 2},
        {"unreachable platform", {-5, 0, 0}, {0, 10, 30}, true, NavMeshPathStatus::Partial, 2},
        {"far off every mesh", {-5, 0, 0}, {100, 0, 100}, true, NavMeshPathStatus::Partial, 1},
        {"start off every mesh", {100, 0, 100}, {5, 0, 0}, false, NavMeshPathStatus::Invalid, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshPath path;
        EXPECT_EQ(NavMesh::CalculatePath(c.from, c.to, path), c.found);
        EXPECT_EQ(path.Status(), c.status);
        EXPECT_GE(path.Corners().size(), c.minCorners);
        // Only a complete path has to end at the target; a partial one stops short of it.
        if (c.status == NavMeshPathStatus::Complete) {
            EXPECT_LT(Distance(path.Corners().back(), c.to), 0.3f);
        }
        for (const Vector3& corner : path.Corners()) EXPECT_FALSE(InsideWall(corner));
    }
}

TEST(Navigation, BakeHonoursSlopeAndStepAndRefusesBadGeometry) {
    TestWorld world;
    const float ramp = 30.0f;  // degrees, 10 long, rising from the floor's edge
    // With 30 degrees and a length of 10, rise is 5 and run about 8.66.
    const float rise = 10.0f * std::sin(ramp * kDeg2Rad);
    const float run = 10.0f * std::cos(ramp * kDeg2Rad);
    const struct {
        const char* name;
        // The ledge also picks the geometry: above zero it is a step of that height, at zero a
        // ramp is built instead. The 30 degree ramp passes a limit of 45 and fails 20; a 0.3 ledge
        // passes a step height of 0.5, and 0.6 fails 0.2.
        float maxSlope, stepHeight, ledge;
        bool upReachable;
    } cases[] = {
        {"ramp within the slope", 45, 0.4f, 0, true},
        {"ramp too steep", 20, 0.4f, 0, false},
        {"step within reach", 45, 0.5f, 0.3f, true},
        {"step too high", 45, 0.2f, 0.6f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded data is shared by all cases, so the previous mesh has to go first, or its ground
        // could still carry this case's path.
        NavMesh::RemoveAllData();
        std::vector<NavMeshBuildSource> sources{Box({0, -0.5f, 0}, {10, 1, 10})};
        Vector3 top{0, 0, 0};
        if (c.ledge > 0) {
            // Centred half a unit below the ledge height, the box has its top exactly at that
            // height, and it meets the floor's edge at z = 5.
            sources.push_back(Box({0, c.ledge - 0.5f, 10}, {10, 1, 10}));
            top = {0, c.ledge, 10};
        } else {
            // An upward-facing ramp from the floor's edge, and a platform at its top.
            const Vector3 quad[] = {{-3, 0, 5}, {-3, rise, 5 + run}, {3, rise, 5 + run}, {3, 0, 5}};
            // The winding decides which way the ramp faces: in this order the cross product of
            // each triangle's edges points up, and reversing it would turn the surface downwards.
            const uint32_t faces[] = {0, 1, 2, 0, 2, 3};
            sources.push_back(NavMeshBuildSource::Mesh(kIdentityMatrix, quad, faces));
            // The platform is 10 deep, so its near edge falls at z = 5 + run, where the ramp ends.
            sources.push_back(Box({0, rise - 0.5f, 10 + run}, {10, 1, 10}));
            top = {0, rise, 10 + run};
        }
        NavMeshBuildSettings settings;
        settings.maxSlope = c.maxSlope;
        settings.stepHeight = c.stepHeight;
        NavMesh::AddData(Baked(world, sources, settings));
        NavMeshPath path;
        // The call succeeds even when the top is out of reach; the status tells the cases apart.
        ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -3}, top, path));
        EXPECT_EQ(path.Status() == NavMeshPathStatus::Complete, c.upReachable);
    }

    NavMeshBuildSource broken = Box({0, 0, 0}, {1, 1, 1});
    // Three indices are added so that the count still makes whole triangles and only the value 99
    // is wrong.
    broken.indices.push_back(99);
    broken.indices.push_back(0);
    broken.indices.push_back(1);
    NavMeshBuildSource infinite = Box({0, 0, 0}, {1, 1, 1});
    infinite.vertices[0].x = kInfinity;
    auto& refused = world->CreateAsset<NavMeshData>();
    // The expected errors are announced before the bake that raises them. Each bad source is
    // refused with its own error, and with none left the bake itself fails with the third.
    world.ExpectError("indices outside its vertices");
    world.ExpectError("non-finite vertices");
    world.ExpectError("no geometry to bake");
    EXPECT_FALSE(refused.Bake(std::vector{broken, infinite}, {}));
    EXPECT_TRUE(refused.IsEmpty());
    world.ExpectError("is empty");
    EXPECT_FALSE(NavMesh::AddData(refused));
}

TEST(Navigation, AgentAttachesToDataAddedLaterAndLetsGoWhenRemoved) {
    TestWorld world;
    NavMeshData& data = Baked(world, WalledFloor());
    NavMeshAgent& agent = SpawnAgent(world, {-5, 0, 8});
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Without ground the destination is still accepted; it stays pending and the agent does not
    // move.
    ASSERT_TRUE(agent.SetDestination({5, 0, 8}));
    EXPECT_TRUE(agent.PathPending());
    EXPECT_FALSE(agent.HasPath());
    world.RunFrames(5);
    EXPECT_EQ(agent.GetTransform().Position(), Vector3(-5, 0, 8));

    // Loading one asset twice gives two instances, each counted and removed through its own
    // handle.
    const NavMeshDataInstance first = NavMesh::AddData(data);
    const NavMeshDataInstance second = NavMesh::AddData(data);
    EXPECT_EQ(NavMesh::LoadedCount(), 2);
    world.Frame();
    // One frame after loading, the waiting destination must have become a path without another
    // SetDestination.
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.HasPath());
    world.RunSeconds(1);
    EXPECT_GT(agent.GetTransform().Position().x, -4.0f);

    // Removing the copy the agent is not on leaves it walking; removing the other strands it.
    NavMesh::RemoveData(second);
    world.Frame();
    const bool onFirst = agent.IsOnNavMesh();
    NavMesh::RemoveData(first);
    // Removing the same handle twice must change nothing: the count stays at 0.
    NavMesh::RemoveData(first);
    world.Frame();
    EXPECT_TRUE(onFirst || !agent.IsOnNavMesh());
    EXPECT_EQ(NavMesh::LoadedCount(), 0);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), Vector3(0.0f));
    const Vector3 stranded = agent.GetTransform().Position();
    world.RunFrames(10);
    EXPECT_EQ(agent.GetTransform().Position(), stranded);

    // Data added again: the agent picks up where it was going.
    NavMesh::AddData(data);
    // No destination is set again here, so the old one must have outlived the loss of the path.
    world.RunSeconds(8);
    EXPECT_LT(Distance(agent.GetTransform().Position(), Vector3(5, 0, 8)), 0.1f);
    NavMesh::RemoveAllData();
    EXPECT_EQ(NavMesh::LoadedCount(), 0);
}

TEST(Navigation, StoppingKeepsThePathAndRestIsExactlyStill) {
    TestWorld world;
    NavMesh::AddData(Baked(world, WalledFloor()));
    NavMeshAgent& agent = SpawnAgent(world, {-8, 0, 8});
    // The agent should come to rest 1 short of its goal, at about x = 7.
    agent.SetStoppingDistance(1.0f);
    ASSERT_TRUE(agent.SetDestination({8, 0, 8}));
    world.RunSeconds(1);
    ASSERT_GT(Magnitude(agent.Velocity()), 1.0f);

    agent.SetIsStopped(true);
    world.RunSeconds(2);
    EXPECT_EQ(agent.Velocity(), Vector3(0.0f));
    // Stopping only holds the agent; the path stays, so clearing the flag is enough to set it
    // walking again.
    EXPECT_TRUE(agent.HasPath());
    const Vector3 held = agent.GetTransform().Position();
    world.RunFrames(5);
    EXPECT_EQ(agent.GetTransform().Position(), held);

    agent.SetIsStopped(false);
    world.RunSeconds(8);
    const float left = Distance(agent.GetTransform().Position(), Vector3(8, 0, 8));
    // The check works both ways: stopping too early fails as much as coming too close.
    EXPECT_NEAR(left, 1.0f, 0.05f);
    EXPECT_EQ(agent.Velocity(), Vector3(0.0f));
    EXPECT_LE(agent.RemainingDistance(), 1.0f + 1e-3f);

    // A path calculated apart and then handed over; then reset.
    NavMeshPath back;
    // This only fills the path object; the agent takes it up when SetPath hands it over.
    ASSERT_TRUE(agent.CalculatePath({-8, 0, -8}, back));
    EXPECT_EQ(back.Status(), NavMeshPathStatus::Complete);
    EXPECT_TRUE(agent.SetPath(back));
    // The agent stands near z = 8 and the goal is at z = -8, so any route there is longer than 16.
    EXPECT_GT(agent.RemainingDistance(), 16.0f);
    world.RunSeconds(1);
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    // The path is gone at once, but the agent gets three seconds to slow down before its velocity
    // must be exactly zero.
    world.RunSeconds(3);
    EXPECT_EQ(agent.Velocity(), Vector3(0.0f));

    NavMeshPath stale = back;
    NavMesh::RemoveAllData();
    // The same path was accepted above; with its ground unloaded it must be refused.
    EXPECT_FALSE(agent.SetPath(stale));
}

TEST(Navigation, SetVelocityPushesTheAgentAlongTheGround) {
    TestWorld world;
    NavMesh::AddData(Baked(world, WalledFloor()));
    NavMeshAgent& agent = SpawnAgent(world, {-5, 0, 0});
    agent.SetUpdateRotation(false);
    agent.SetVelocity({0, 0, 3});
    world.Frame();
    EXPECT_GT(agent.GetTransform().Position().z, 0.0f);
    // With rotation updates off, moving must not turn the agent.
    EXPECT_EQ(agent.GetTransform().Rotation(), kIdentity);
    // Pushed into the wall, it slides along it rather than passing through.
    agent.Warp({-2, 0, 0});
    for (int i = 0; i < 120; ++i) {
        // The velocity is set again each frame because the agent brakes by itself once no one sets
        // it, which the check after the loop relies on. The wall's face is 1.5 away, and from
        // there on the push is against it.
        agent.SetVelocity({5, 0, 0});
        world.Frame();
        EXPECT_FALSE(InsideWall(agent.GetTransform().Position()));
    }
    world.RunSeconds(2);
    EXPECT_EQ(agent.Velocity(), Vector3(0.0f));
}
