// Spinners, rollers and the oscillating mover, on real transforms and bodies.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "support/test_world.h"
#include "toolkit/movement/distance_rotators.h"
#include "toolkit/movement/object_mover_physics.h"
#include "toolkit/movement/object_rotators.h"

using namespace engine;

// Runs the rotators and the height mover for a few frames and compares the resulting rotation or
// height with one worked out by hand. Distance rotators turn by the change in position between
// frames, so they need a frame at the old position before the object is moved. The components on
// physics bodies are driven by stepping the world and read back from the body or its transform.
// The last test only loads the components from content and runs them together.
TEST(DistanceRotators, TurnByTheDistanceTravelled) {
    // Rolling turns by distance over radius: pi / 4 along x at a radius of 0.5 is pi / 2, or 90
    // degrees. The axis is up crossed with the direction, which gives -z for a move along x and +x
    // for one along z.
    const struct {
        const char* name;
        float radius;  // < 0: RotateByDistance with its defaults
        Vector3 move;
        Quaternion expected;
    } cases[] = {
        {"one unit along z turns 90 about x", -1, {0, 0, 1}, Euler(90, 0, 0)},
        {"a quarter roll along x turns about -z", 0.5f, {3.1415927f / 4, 0, 0}, AngleAxis(90, {0, 0, -1})},
        {"a roll along z turns about +x", 0.5f, {0, 0, 3.1415927f / 4}, AngleAxis(90, {1, 0, 0})},
        {"no radius turns nothing", 0, {1, 0, 0}, Quaternion(1, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        GameObject& ball = world.Create("Ball");
        // A negative radius is only this table's mark for the component that has no radius.
        if (c.radius < 0) {
            ball.AddComponent<RotateByDistance>().MyTransform = &ball.GetTransform();
        } else {
            auto& roller = ball.AddComponent<RotateByDistanceInDirection>();
            roller.MyTransform = &ball.GetTransform();
            roller.Radius = c.radius;
        }
        // Lets the component note the starting position, so that the next frame sees the move as
        // distance travelled.
        world.Frame();
        ball.GetTransform().SetPosition(c.move);
        world.Frame();
        const Quaternion turned = ball.GetTransform().Rotation();
        // With a radius of 0 the division has no finite result, and a NaN rotation would spoil the
        // transform for good.
        EXPECT_FALSE(std::isnan(turned.w));
        EXPECT_LT(Angle(turned, c.expected), 0.05f);
    }
}

// Enabling has to take the current position as the new starting point. Otherwise the 5 units would
// count as travel and turn the object by 5 * 90 = 450 degrees, which would show as a quarter turn.
TEST(DistanceRotators, ATeleportWhileDisabledDoesNotSpin) {
    TestWorld world;
    auto& roller = world.Spawn<RotateByDistance>("Roller");
    roller.MyTransform = &roller.GetTransform();
    world.Frame();
    roller.SetIsEnabled(false);
    roller.GetTransform().SetPosition({0, 0, 5});
    roller.SetIsEnabled(true);
    world.Frame();
    EXPECT_EQ(roller.GetTransform().Rotation(), Quaternion(1, 0, 0, 0));
}

TEST(ObjectRotators, SpinAtTheirSpeedInTheirOwnFrame) {
    TestWorld world;
    auto& spinner = world.Spawn<ConstantRotationSpeed>("Spinner");
    world.RunSeconds(0.25f);
    // The default speed is a full turn a second, so a quarter of a second gives 90 degrees.
    EXPECT_NEAR(Angle(spinner.GetTransform().Rotation(), kIdentity), 90.0f, 0.5f);

    GameObject& wheel = world.Create("Wheel");
    wheel.GetTransform().SetRotation(Euler(0, 0, 45));
    wheel.AddComponent<BoxCollider>();
    auto& body = wheel.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    auto& rotator = wheel.AddComponent<ObjectRotatorPhysics>();
    rotator.RotationSpeed = {0, 90, 0};
    rotator.IsLocal = true;
    world.RunSeconds(1.0f);
    // Step then rotation: the spin is about world y, so the tilted up axis precesses around it.
    const Vector3 up = body.Rotation() * kUp;
    // The up vector starts tilted by 45 degrees, with y at about 0.707. Turning about world y
    // moves its x and z but leaves y alone. The angle check below then makes sure that it turned
    // at all.
    EXPECT_NEAR(up.y, std::cos(glm::radians(45.0f)), 1e-3f) << "the tilt from world y is kept";
    EXPECT_GT(Angle(body.Rotation(), Euler(0, 0, 45)), 30.0f);
}

TEST(ObjectMoverPhysics, BouncesBetweenItsHeightsAndRestsWithoutAWave) {
    TestWorld world;
    GameObject& lift = world.Create("Lift");
    lift.AddComponent<BoxCollider>();
    lift.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& mover = lift.AddComponent<ObjectMoverPhysics>();
    mover.UseCurve = false;
    mover.Setup(0, 1, 1, 1);
    std::vector<float> heights;
    for (int i = 0; i < 60 && heights.size() < 60; ++i) {
        // Each frame lasts exactly one physics step, so each sample is the height after one step
        // and the turning point cannot fall between two samples.
        world.Frame(Time::FixedStep());
        heights.push_back(lift.GetTransform().Position().y);
    }
    const auto top = std::find(heights.begin(), heights.end(), 1.0f);
    // The exact comparison works only because the mover lands on MaxY when it turns, instead of
    // passing it by part of a step. The two assertions come first, since the lines below read the
    // samples on either side.
    ASSERT_NE(top, heights.end()) << "it reaches exactly 1";
    ASSERT_NE(top + 1, heights.end());
    EXPECT_LT(*(top + 1), 1.0f) << "then falls";
    EXPECT_GT(*(top - 1), 0.9f);

    // Without speed or without height there is no usable period to divide the time by, so both
    // cases must end at MinY, here 0.5.
    const struct { float minY, maxY, speed; } flat[] = {{0.5f, 2, 0}, {0.5f, 0.5f, 1}};
    for (const auto& c : flat) {
        mover.UseCurve = true;
        mover.Curve = AnimationCurve::Linear(0, 0, 1, 1);
        mover.Setup(c.minY, c.maxY, c.speed, 1);
        world.RunFrames(5);
        EXPECT_EQ(lift.GetTransform().Position().y, 0.5f) << "no wave: it rests at MinY";
    }

    mover.Setup(0, 2, 2, 1);  // a period of 2 s
    // The rise takes half the period, 1 s, so 0.5 s is half of it. The straight curve keeps that
    // half, giving 0 + 0.5 * 2 = 1. The height is read from the body because no frame runs after
    // RefreshPosition.
    mover.AccumTime = 0.5f;
    mover.RefreshPosition();
    EXPECT_NEAR(lift.GetComponent<Rigidbody>()->Position().y, 1.0f, 1e-5f)
        << "a quarter period is half-way up";
}

// Each component has to be creatable by name with the fields given here, and to get through a few
// frames beside the others on one object. The 2D rotators sit on a child that has its own 2D body.
TEST(SpinnersAndMovers, LoadFromContent) {
    TestWorld world;
    GameObject& root = world.InstantiateYaml(R"(
name: Rig
components:
  - Rigidbody: {_isKinematic: true}
  - BoxCollider: {}
  - ConstantRotationSpeed: {Axis: [1, 0, 0], Speed: 10}
  - ObjectRotator3D: {RotationSpeed: [0, 10, 0], UsePositionBasedTimeOffset: true}
  - ObjectRotatorY: {YRotationSpeed: 5}
  - ObjectRotatorPhysics: {RotationSpeed: [0, 0, 1]}
  - RotateByDistance: {MyTransform: .}
  - RotateByDistanceInDirection: {MyTransform: ., Radius: 1}
  - ObjectInitialRotationByPosition: {QuantizeSourceMagnitude: true}
  - ObjectMoverPhysics: {MinY: 0, MaxY: 2, UseCurve: false}
children:
  - name: Flat
    components:
      - Rigidbody2D: {}
      - ObjectRotatorPhysics2D: {RotationSpeed: 90}
      - ObjectRotator2DPhysics: {RB: .}
)");
    world.RunFrames(3);
    // Both values differ from those the tests above rely on as defaults or set by hand, so they
    // show that the content was read.
    EXPECT_EQ(root.GetComponent<ConstantRotationSpeed>()->Speed, 10);
    EXPECT_EQ(root.GetComponent<ObjectMoverPhysics>()->MaxY, 2);
}
