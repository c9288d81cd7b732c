// The ballistic solution, the sampled path against the real flight, obstacles and the drawn line.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/physics/physics_service.h"
#include "support/test_world.h"
#include "toolkit/projectiles/projectile.h"
#include "toolkit/projectiles/projectile_trajectory_line_renderer.h"

using namespace engine;

namespace {

// Angle above the horizon whatever the heading. Because atan2 takes the horizontal length, which
// may be zero, a vertical shot gives 90 or -90 and not a division by zero.
float Elevation(const Vector3& v) { return glm::degrees(std::atan2(v.y, Magnitude(Vector3(v.x, 0, v.z)))); }

// The body is kinematic so that it stays put at height 1 until fired. GizmoTime sets how many
// seconds of flight the sampled path covers.
const char* kCannon = R"(
name: Ball
position: [0, 1, 0]
components:
  - SphereCollider: {_radius: 0.1}
  - Rigidbody: {_isKinematic: true, _useGravity: true}
  - Projectile: {Rigidbody: ., Speed: 15, SphereRadius: 0.1, CastMask: [Obstacle], GizmoTime: 3}
)";

}  // namespace

TEST(Projectile, SolvesTheArcInClosedForm) {
    // With gravity 10 and speed 10 the level reach is 100 / 10 = 10. For a target at 5 the sine of
    // twice the angle is 0.5, which gives 15 and 75 degrees; at 10 it is 1, and both arcs merge at
    // 45. A shot straight up peaks at 5, so 3 is in reach. A target below can be hit by firing
    // down, or by firing up and falling back.
    const struct {
        const char* name;
        Vector3 target;
        float speed;
        int solutions;
        float low, high;  // elevations in degrees, when found
    } cases[] = {
        {"same height in reach: complementary angles", {5, 0, 0}, 10, 2, 15.0f, 75.0f},
        {"exactly at the reach", {10, 0, 0}, 10, 1, 45, 45},
        {"beyond the reach", {10.5f, 0, 0}, 10, 0, 0, 0},
        {"straight above", {0, 3, 0}, 10, 1, 90, 90},
        {"straight below", {0, -3, 0}, 10, 2, -90, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled with 7 beforehand, so the zero checks prove that unused solutions are cleared and
        // not just left alone.
        Vector3 s0(7), s1(7);
        EXPECT_EQ(Projectile::SolveBallisticArc({0, 0, 0}, c.speed, c.target, 10, s0, s1), c.solutions);
        if (c.solutions == 0) {
            EXPECT_EQ(s0, Vector3(0));
        }
        if (c.solutions < 2) {
            EXPECT_EQ(s1, Vector3(0));
        }
        if (c.solutions >= 1) {
            EXPECT_NEAR(Elevation(s0), c.low, 0.01f);
        }
        if (c.solutions == 2) {
            EXPECT_NEAR(Elevation(s1), c.high, 0.01f);
        }
        if (c.solutions >= 1) {
            EXPECT_NEAR(Magnitude(s0), c.speed, 1e-3f);
        }
    }
}

TEST(Projectile, AimsPicksTheArcAndFallsBackToIdentityOutOfReach) {
    TestWorld world;
    // Set by hand because the aiming function takes its gravity from the world, and the 15 and 75
    // degrees only hold for 10.
    PhysicsService::Current().Physics().SetGravity({0, -10, 0});
    const Quaternion flat = Projectile::GetRotationToFireAtPosition({0, 0, 0}, {0, 0, 5}, 10, 1, true);
    const Quaternion steep = Projectile::GetRotationToFireAtPosition({0, 0, 0}, {0, 0, 5}, 10, 1, false);
    EXPECT_NEAR(Elevation(flat * kForward), 15.0f, 0.01f);
    EXPECT_NEAR(Elevation(steep * kForward), 75.0f, 0.01f);
    // Out of reach gives the identity, which is also a valid aim along the forward axis. A caller
    // cannot tell the two apart from the result alone.
    EXPECT_EQ(Projectile::GetRotationToFireAtPosition({0, 0, 0}, {0, 0, 50}, 10, 1, true), kIdentity);
    const Quaternion up = Projectile::GetRotationToFireAtPosition({0, 0, 0}, {0, 3, 0}, 10, 1, false);
    EXPECT_NEAR(Elevation(up * kForward), 90, 0.01f)
        << "one solution: the steeper choice has nothing to pick";
    // At a quarter of the gravity the sine of twice the angle drops from 0.5 to 0.125, so the flat
    // shot needs about 3.6 degrees where it needed 15.
    EXPECT_EQ(Projectile::GetRotationToFireAtPosition({0, 0, 0}, {0, 0, 5}, 10, 0.25f, true) == flat, false)
        << "the gravity scale changes the aim";
}

TEST(Projectile, ThePredictedPathIsWhereTheBodyFlies) {
    TestWorld world;
    GameObject& ball = world.InstantiateYaml(kCannon);
    auto& projectile = *ball.GetComponent<Projectile>();
    projectile.GizmoStepTime = 0.005f;
    const std::vector<Vector3> predicted = projectile.GetPath();
    EXPECT_EQ(projectile.GizmoStepTime, Time::FixedStep()) << "raised to the fixed step, and kept";
    // GizmoTime is 3 seconds, so 150 points mean one for each fixed step of 0.02. That match is
    // what lets the loop below use the step count as an index into the path.
    ASSERT_EQ(predicted.size(), 150u) << "nothing in the way: the full horizon";

    projectile.FireToPosition({0, 1, 12});
    EXPECT_TRUE(projectile.IsFired());
    // Taken after firing, when the path belongs to the actual launch velocity; the earlier
    // prediction was made for the unfired aim.
    const std::vector<Vector3> path = projectile.GetPath();
    ASSERT_EQ(path.size(), 150u);
    for (int step = 1; step <= 60; ++step) {
        world.Frame(Time::FixedStep());
        if (step % 20 == 0) {
            SCOPED_TRACE(step);
            // The body integrates step by step: it trails the exact arc by half g dt t.
            const float t = step * Time::FixedStep();
            // The allowance grows with time: at step 60, t is 1.2 and the bound is about 0.118 +
            // 0.01. A fixed tolerance would be too loose early on or too tight at the end.
            EXPECT_LT(Distance(ball.GetComponent<Rigidbody>()->Position(), path[step]),
                      0.5f * 9.81f * Time::FixedStep() * t + 0.01f);
        }
    }
    // The body has flown for 60 steps by now, so a path worked out again from its present place
    // would differ.
    EXPECT_EQ(projectile.GetPath(), path) << "once fired, the path is the launch path";
}

TEST(Projectile, ThePathStopsAtTheFirstObstacle) {
    // The same wall is met with both ways of looking for obstacles, which must agree on where the
    // path ends.
    for (const bool overlap : {true, false}) {
        SCOPED_TRACE(overlap ? "overlap" : "sweep");
        TestWorld world;
        world.InstantiateYaml(
            "{name: Wall, layer: Obstacle, position: [0, 0, 6], components: [{BoxCollider: {_size: [20, 20, "
            "1]}}]}");
        GameObject& ball = world.InstantiateYaml(kCannon);
        auto& projectile = *ball.GetComponent<Projectile>();
        projectile.UseSphereOverlap = overlap;
        world.RunFrames(2);
        const std::vector<Vector3> path = projectile.GetPathForRotation(kIdentity);
        ASSERT_FALSE(path.empty());
        EXPECT_LT(path.size(), 150u);
        // The wall is 1 thick around z = 6, so its near face is at 5.5. At speed 15 the points lie
        // about 0.3 apart, and the last one can miss the face by up to that much.
        EXPECT_NEAR(path.back().z, 5.5f, 0.3f) << "the point that meets the wall is the last";
    }
}

TEST(ProjectileTrajectoryLineRenderer, DrawsThePathAndPointsTheArrowBack) {
    TestWorld world;
    GameObject& ball = world.InstantiateYaml(kCannon);
    GameObject& line = world.InstantiateYaml(R"(
name: Line
components:
  - LineRenderer: {}
children:
  - {name: Arrow}
)");
    auto& drawer = line.AddComponent<ProjectileTrajectoryLineRenderer>();
    // The references are filled in after the component is added and before the first frame, which
    // is when the line is drawn.
    drawer.Projectile = ball.GetComponent<Projectile>();
    drawer.LineRenderer = line.GetComponent<LineRenderer>();
    drawer.EndArrowTransform = line.GetTransform().Find("Arrow");
    Transform& arrow = *drawer.EndArrowTransform;
    world.Frame();
    const std::vector<Vector3> path = ball.GetComponent<Projectile>()->GetPath();
    EXPECT_EQ(drawer.LineRenderer->Positions(), path);
    EXPECT_EQ(arrow.Position(), path.back());
    // The arrow looks from the last point to the one before it, against the flight. The path
    // therefore needs at least two points here.
    EXPECT_LT(Angle(arrow.Forward(), path[path.size() - 2] - path.back()), 0.01f);

    // Switching the drawer off hides the line and the arrow at once, with no frame in between.
    // After switching it on, a frame runs before both are expected back.
    drawer.SetIsEnabled(false);
    EXPECT_FALSE(drawer.LineRenderer->IsEnabled());
    EXPECT_FALSE(arrow.GetGameObject().ActiveSelf());
    drawer.SetIsEnabled(true);
    world.Frame();
    EXPECT_TRUE(drawer.LineRenderer->IsEnabled());
    EXPECT_TRUE(arrow.GetGameObject().ActiveSelf());
}
