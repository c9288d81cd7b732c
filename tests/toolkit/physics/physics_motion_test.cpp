// Bodies steered, pulled, pushed, tipped, walked and watched, in a real physics world.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
#include "support/test_world.h"
#include "toolkit/physics/add_force_on_collision.h"
#include "toolkit/physics/angled_platform_controller.h"
#include "toolkit/physics/gravity_sources.h"
#include "toolkit/physics/local_right_patrol_movement_controller.h"
#include "toolkit/physics/movement_2d.h"
#include "toolkit/physics/rigidbody_trackers.h"
#include "toolkit/physics/steered_bodies.h"

using namespace engine;

namespace {

// Builds a boxed body at a given place. The position is set before the collider and body are
// added, so both start out there. The world owns the object, so the returned reference lasts only
// until that object is destroyed.
Rigidbody& Body(TestWorld& world, const char* name, Vector3 at, bool kinematic = false, bool gravity = true) {
    GameObject& object = world.Create(name);
    object.GetTransform().SetPosition(at);
    object.AddComponent<BoxCollider>();
    auto& body = object.AddComponent<Rigidbody>();
    body.SetIsKinematic(kinematic);
    body.SetUseGravity(gravity);
    return body;
}

}  // namespace

// The cases separate the two input axes: x alone neither moves nor turns the car, y of either sign
// moves it, and reversing y mirrors the turn that the same x gives. A fresh world for each case
// keeps speed and yaw from carrying over.
TEST(DriftMovementBehaviour, PushesOnlyWithForwardInputAndTurnsLeftForPositiveX) {
    const struct {
        Vector2 input;
        bool moves;
        int turn;  // sign of the yaw after the run
    } cases[] = {{{0.5f, 0}, false, 0}, {{0, 1}, true, 0}, {{1, 1}, true, -1}, {{1, -1}, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input.x << "," << c.input.y);
        TestWorld world;
        Rigidbody& body = Body(world, "Car", {0, 0, 0}, false, false);
        auto& drift = body.GetGameObject().AddComponent<DriftMovementBehaviour>();
        drift.MyRigidbody = &body;
        drift.MyTransform = &body.GetTransform();
        drift.Speed = 500;
        drift.ExternalInputDirection = c.input;
        world.RunSeconds(0.5f);
        EXPECT_EQ(Magnitude(body.Velocity()) > 0.1f, c.moves);
        // Adding 180 before wrapping and taking it off afterwards gives a signed yaw around zero.
        // With angles wrapped into 0 to 360, a yaw of 350 becomes 530, then 170, then -10, so a
        // small left turn is not read as a large right one.
        const float yaw = WrapAngle(body.GetTransform().EulerAngles().y + 180.0f) - 180.0f;
        // Yaw within half a degree of zero counts as no turn, which keeps solver noise out of the
        // sign.
        EXPECT_EQ(yaw > 0.5f ? 1 : yaw < -0.5f ? -1 : 0, c.turn) << yaw;
    }
}

TEST(GravitySources, SetTheWorldsGravityAndAddAnExtraPull) {
    TestWorld world;
    world.InstantiateYaml("{name: Gravity, components: [{GravityRuntimeManager: {GravityScale: -5}}]}");
    // The scale is used directly as the y of the world's gravity. This has to come before the
    // bodies below, whose expected numbers rest on -5.
    EXPECT_EQ(PhysicsService::Current().Physics().Gravity(), Vector3(0, -5, 0));

    Rigidbody& plain = Body(world, "Plain", {0, 100, 0});
    Rigidbody& heavy = Body(world, "Heavy", {10, 100, 0});
    // Added with no settings, the component is expected to find the body on its own object and to
    // hold the world's gravity as it stands by then.
    auto& extra = heavy.GetGameObject().AddComponent<ConstantGravityForce>();
    EXPECT_EQ(extra.MyRigidbody(), &heavy) << "it takes its own body";
    EXPECT_EQ(extra.Gravity, Vector3(0, -5, 0));
    Rigidbody& still = Body(world, "Kinematic", {20, 100, 0}, true);
    still.GetGameObject().AddComponent<ConstantGravityForce>();
    world.RunSeconds(1.0f);
    // The plain body gains about -5 in one second; the heavy one gets -5 from the world and
    // another -5 from the component, about -10, hence a ratio of 2. Comparing the two bodies
    // cancels whatever the stepping does to both alike.
    EXPECT_NEAR(heavy.Velocity().y / plain.Velocity().y, 2.0f, 0.05f) << "on top of the body's own gravity";
    // Exact equality is meant here: a kinematic body must not drift at all, even with the extra
    // pull attached.
    EXPECT_EQ(still.Position().y, 100.0f);
}

TEST(AddForceOnCollision, PushesNeighboursAwayButNotItself) {
    TestWorld world;
    Body(world, "Floor", {0, -1, 0}, true).GetTransform().SetLocalScale({40, 1, 40});
    // The bomb keeps gravity so that it falls and the landing sets off the push. With unit boxes
    // the floor's top lies at -0.5 and the bomb's underside starts at 0.1, so it is not yet
    // touching.
    Rigidbody& bomb = Body(world, "Bomb", {0, 0.6f, 0});
    auto& blast = bomb.GetGameObject().AddComponent<AddForceOnCollision>();
    blast.MyRigidbody = &bomb;
    blast.ForceAmount = 5;
    // Neither neighbour has gravity, so a speed they pick up must come from the push. One stands
    // 1.5 units away and the other 8, which puts the second outside the effect and lets its
    // velocity be compared with exact zero.
    Rigidbody& near = Body(world, "Near", {1.5f, 0.1f, 0}, false, false);
    Rigidbody& far = Body(world, "Far", {8, 0.1f, 0}, false, false);
    world.RunSeconds(0.5f);
    EXPECT_GT(near.Velocity().x, 1.0f) << "pushed away from the blast";
    EXPECT_EQ(far.Velocity(), Vector3(0));
    EXPECT_LT(Magnitude(bomb.Velocity()), 1.0f) << "its own body is ignored";
}

TEST(AngledPlatformController, TipsTowardsTheWeightAndForgetsTheDestroyed) {
    TestWorld world;
    Rigidbody& plank = Body(world, "Plank", {0, 0, 0}, true);
    plank.GetTransform().SetLocalScale({10, 0.5f, 2});
    // The plank starts 5 degrees up on the +x side, so the load has to work against an existing
    // tilt and a change of sign is not needed to see the effect.
    plank.GetTransform().SetRotation(Euler(0, 0, 5));
    auto& seesaw = plank.GetGameObject().AddComponent<AngledPlatformController>();
    seesaw.MyRigidbody = &plank;
    seesaw.RotationFactor = 20;
    Rigidbody& load = Body(world, "Load", {3, 1, 0});
    world.RunSeconds(1.0f);
    // The load must be listed by now; otherwise the check for an empty list at the end would pass
    // without showing that an entry was removed.
    ASSERT_FALSE(seesaw.RigidbodyList.empty());
    const float tipped = EulerAngles(plank.Rotation()).z;
    // The tilt is made signed, as a plank tipped past level could report 355, which has to count
    // as -5. Starting from 5, anything under 4.5 means that the +x side went down by more than
    // half a degree.
    EXPECT_LT(WrapAngle(tipped + 180) - 180, 4.5f) << "a load on the +x side lowers that side";
    // From here on the load reference must not be used. The frames that follow give the
    // destruction and the controller's own update time to take effect.
    world->Destroy(&load.GetGameObject());
    world.RunFrames(3);
    EXPECT_TRUE(seesaw.RigidbodyList.empty()) << "a destroyed body weighs nothing";
}

TEST(LocalRightPatrolMovementController, WalksBothLegsFacingItsTravelAndNeverHangs) {
    TestWorld world;
    GameObject& guard = world.InstantiateYaml(R"(
name: Guard
components:
  - BoxCollider: {}
  - Rigidbody: {_isKinematic: true}
  - LocalRightPatrolMovementController: {_transform: ., _stopOnWin: false}
)");
    Transform& transform = guard.GetTransform();
    world.RunSeconds(1.0f);
    // The default lap runs from 0 to 4 at 2 units a second. One second gives x = 2 on the way out;
    // at three seconds the walker has turned at 4 and come back 2, so x is 2 again. Only the
    // facing tells the two legs apart, which is why rotation is checked both times.
    EXPECT_NEAR(transform.Position().x, 2.0f, 0.1f) << "half-way through 4 units in 2 s";
    EXPECT_LT(Angle(transform.Rotation(), LookRotation(kRight)), 0.01f);
    world.RunSeconds(2.0f);
    EXPECT_NEAR(transform.Position().x, 2.0f, 0.1f) << "half-way back after turning at 4";
    EXPECT_LT(Angle(transform.Rotation(), LookRotation(kLeft)), 0.01f);

    auto& patrol = *guard.GetComponent<LocalRightPatrolMovementController>();
    // Switching off and on again starts the patrol anew. If the earlier routine survived, two
    // would move the same transform and the distance covered in one frame would grow.
    patrol.SetIsEnabled(false);
    patrol.SetIsEnabled(true);
    world.Frame();
    const float x = transform.Position().x;
    world.Frame();
    EXPECT_LT(std::abs(transform.Position().x - x), 0.05f) << "one walker after re-enabling, not two";
    patrol.Stop();
    world.Frame();
    EXPECT_EQ(transform.Position().x, world->FindObject("Guard")->GetTransform().Position().x);
    EXPECT_FALSE(patrol.IsRoutineRunning("PatrolCRT"));

    // Start and both limits are all 1, so a leg has no distance to cover and takes no time. A
    // routine that yielded only while moving would spin inside a single frame, and RunFrames would
    // never come back.
    GameObject& stuck = world.InstantiateYaml(R"(
name: Stuck
components:
  - BoxCollider: {}
  - Rigidbody: {_isKinematic: true}
  - LocalRightPatrolMovementController: {_myRigidbody: ., _transform: ., _stopOnWin: false, _minX: 1, _maxX: 1,
                                         _initialX: 1}
)");
    world.RunFrames(5);  // returns: a lap with no length still waits
    EXPECT_TRUE(stuck.GetComponent<LocalRightPatrolMovementController>()->IsRoutineRunning("PatrolCRT"));
}

TEST(Movement2DAxisStraightWrap, WrapsPastTheUpperLimitAndMovesBetweenEvents) {
    TestWorld world;
    GameObject& mover = world.InstantiateYaml(R"(
name: Mover
position: [7.5, 1, 0]
components:
  - Rigidbody2D: {_bodyType: Kinematic}
  - Movement2DAxisStraightWrap: {RB: ., Speed: 1}
)");
    auto& wrap = *mover.GetComponent<Movement2DAxisStraightWrap>();
    EXPECT_EQ(wrap.InitialPosition, Vector3(7.5f, 1, 0));
    // The update is called by hand with one second, so speed 1 carries x from 7.5 to 8.5, past the
    // upper limit. The fixed frame after it lets physics take the step before the body's position
    // is read.
    wrap.CustomUpdate(1.0f);
    world.Frame(Time::FixedStep());
    EXPECT_NEAR(wrap.RB->Position().x, -7.0f, 1e-5f) << "8.5 wraps to -7";
    wrap.SetLimits({-2, 2}, {-100, 100});
    EXPECT_EQ(wrap.Limits, Vector2(-2, 2));
    std::vector<float> seen;
    // The listeners record x as they run, so the list shows order as well as values: -7 still
    // holds before the move and 3 already holds after it, with no frame in between.
    wrap.OnBeforeMove.AddListener(nullptr, [&] { seen.push_back(wrap.RB->Position().x); });
    wrap.OnAfterMove.AddListener(nullptr, [&] { seen.push_back(wrap.RB->Position().x); });
    wrap.MoveTo({3, 4, 5});
    EXPECT_EQ(seen, (std::vector<float>{-7, 3}));
}

TEST(RigidbodyTrackers, ReportRestAndSpeedChangesOnce) {
    TestWorld world;
    // The manager is spawned before any tracker, and its listener is attached before the first
    // body appears, so no early change can slip past the record.
    auto& manager = world.Spawn<RigidbodySleepTrackerManager>("Sleep");
    std::vector<bool> changes;
    manager.OnAllSleepChanged.AddListener(nullptr, [&](bool all) { changes.push_back(all); });
    // A format template: the doubled braces come out as single YAML braces, and only the bare pair
    // after name is filled in. The pattern is not a compile-time constant, hence fmt::runtime at
    // the calls.
    const char* tracked = R"(
name: {}
components:
  - BoxCollider: {{}}
  - Rigidbody: {{_useGravity: false}}
  - RigidbodySleepTracker: {{RB: .}}
  - RigidbodyVelocityTracker: {{MyRigidbody: .}}
)";
    GameObject& ball = world.InstantiateYaml(fmt::format(fmt::runtime(tracked), "Ball"));
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    auto& speed = *ball.GetComponent<RigidbodyVelocityTracker>();
    const auto higher = Count(speed.OnHigherVelocityAchieved);
    const auto lower = Count(speed.OnLowerVelocityAchieved);
    world.RunFrames(3);
    EXPECT_TRUE(changes.empty()) << "a resting body changes nothing";
    EXPECT_EQ(*higher, 0);

    body.SetVelocity({1, 0, 0});
    world.RunFrames(3);
    // Three frames pass but only one entry is expected, because the event tells of a change and
    // not of a state. Stopping the body later adds the single true.
    EXPECT_EQ(changes, (std::vector<bool>{false}));
    EXPECT_EQ(*higher, 1);
    body.SetVelocity({0, 0, 0});
    world.RunFrames(3);
    EXPECT_EQ(*lower, 1);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    GameObject& rolling = world.InstantiateYaml(fmt::format(fmt::runtime(tracked), "Rolling"));
    // Moved aside because the first ball still rests at the origin, and overlapping boxes would
    // push each other awake.
    rolling.GetTransform().SetPosition({5, 0, 0});
    Rigidbody& other = *rolling.GetComponent<Rigidbody>();
    other.SetVelocity({0, 0, 2});
    world.RunFrames(2);
    EXPECT_FALSE(manager.AllSleep);
    world->Destroy(&other.GetGameObject());
    world.RunFrames(2);
    EXPECT_TRUE(manager.AllSleep) << "a destroyed tracker no longer counts";
    // The first ball's tracker is the one that remains; the destroyed one must leave the list and
    // not merely be skipped.
    EXPECT_EQ(manager.TrackerList.size(), 1u);

    GameObject& bodiless = world.InstantiateYaml(fmt::format(fmt::runtime(tracked), "Bodiless"));
    bodiless.GetComponent<Rigidbody>()->SetVelocity({0, 0, 3});
    world.RunFrames(2);
    EXPECT_FALSE(manager.AllSleep);
    // The velocity tracker goes before the body it refers to, which leaves the sleep tracker as
    // the component whose RB has vanished.
    world->Destroy(bodiless.GetComponent<RigidbodyVelocityTracker>());
    world->Destroy(bodiless.GetComponent<Rigidbody>());
    world.RunFrames(2);
    EXPECT_TRUE(manager.AllSleep) << "a tracker whose body is gone counts as resting, without failing";
}

TEST(BodyTilting, LeansIntoTurnsAndPitchesAgainstBraking) {
    TestWorld world;
    GameObject& car = world.InstantiateYaml(R"(
name: Car
components:
  - BoxCollider: {}
  - Rigidbody: {_useGravity: false}
  - BodyTilting: {MyRigidbody: ., SideAxis: Side, ForwardAxis: Front}
children:
  - {name: Side}
  - {name: Front}
)");
    auto& tilt = *car.GetComponent<BodyTilting>();
    Rigidbody& body = *car.GetComponent<Rigidbody>();
    body.SetVelocity({0, 0, 5});
    tilt.ExternalInputDirection = {1, 0};
    world.RunSeconds(0.5f);
    const float side = car.GetTransform().Find("Side")->EulerAngles().z;
    EXPECT_GT(side, 1.0f) << "speed times the eased input";
    // The ceiling is speed 5 times full input 1 times 4, so 20 degrees. The input is eased in, so
    // the lean stays below it.
    EXPECT_LT(side, 5 * 1 * 4.0f);
    // Speed falls from 5 to 0 between two steps, and a single fixed step is enough for the pitch
    // to show.
    body.SetVelocity({0, 0, 0});
    world.Frame(Time::FixedStep());
    const float pitch = WrapAngle(car.GetTransform().Find("Front")->EulerAngles().x + 180) - 180;
    EXPECT_GT(pitch, 1.0f) << "braking pitches forward";
}
