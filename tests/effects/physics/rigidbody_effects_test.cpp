// Rigid-body effects: pushes and spins, freeze flags, detection mode, and contacts turned into events.
#include <gtest/gtest.h>

#include "effects/physics/rigidbody_effects.h"
#include "engine/content/layer_mask.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Gravity stays on here, so a test that wants a body to hover must switch it off itself. With a
// radius of 0.25 the ball comes to rest with its centre at y = 0.25 on the floor.
Rigidbody& Body(TestWorld& world, const char* name, Vector3 position) {
    GameObject& object = world.Create(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<SphereCollider>().SetRadius(0.25f);
    return object.AddComponent<Rigidbody>();
}

// The box is one unit high and centred at y = -0.5, which puts its top face at y = 0. The layer
// can be chosen so that a test can filter contacts with the floor.
void Floor(TestWorld& world, int layer = 0) {
    GameObject& floor = world.Create("Floor");
    floor.SetLayer(layer);
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.GetTransform().SetLocalScale({20, 1, 20});
    floor.AddComponent<BoxCollider>();
}

}  // namespace

TEST(RigidbodyAddForceEffect, WakesAKinematicBodyAndPushesIt) {
    TestWorld world;
    Rigidbody& body = Body(world, "Ball", {0, 5, 0});
    body.SetUseGravity(false);
    // A kinematic body ignores forces, so the push only works if Execute clears this flag first.
    body.SetIsKinematic(true);
    auto& push = body.GetGameObject().AddComponent<RigidbodyAddForceEffect>();
    push.Rigidbody = &body;
    push.Force = {0, 0, 2};
    push.Execute();
    EXPECT_FALSE(body.IsKinematic());
    world.RunSeconds(0.5f);
    EXPECT_GT(body.Position().z, 0.5f);

    // A second body, three units aside so that the two never touch. It pins down the difference
    // between the effects: force frees a kinematic body, torque does not.
    Rigidbody& spun = Body(world, "Top", {3, 5, 0});
    spun.SetIsKinematic(true);
    auto& torque = spun.GetGameObject().AddComponent<RigidbodyAddRotationTorqueEffect>();
    torque.Rigidbody = &spun;
    torque.Force = {0, 1, 0};
    torque.Execute();
    EXPECT_TRUE(spun.IsKinematic()) << "the torque leaves a kinematic body kinematic";
}

TEST(RigidbodyAddForceEffect, ARandomForceLiesOnTheSegmentAndALocalOneTurnsWithTheBody) {
    TestWorld world;
    Rigidbody& body = Body(world, "Ball", {0, 5, 0});
    auto& push = body.GetGameObject().AddComponent<RigidbodyAddForceEffect>();
    push.Rigidbody = &body;
    push.Force = {0, 5, 0};
    push.Force2 = {0, 10, 0};
    push.UseRandomForce = true;
    // The bounds start swapped, low at the top of the range and high at the bottom, so the first
    // draw replaces both.
    float low = 10, high = 5;
    for (int i = 0; i < 100; ++i) {
        const Vector3 f = push.FinalForce();
        EXPECT_EQ(f.x, 0.0f);
        low = std::min(low, f.y), high = std::max(high, f.y);
    }
    EXPECT_GE(low, 5.0f);
    EXPECT_LE(high, 10.0f);
    // If one draw were kept and returned again, low and high would be the same and the difference
    // 0.
    EXPECT_GT(high - low, 2.0f) << "a new draw at every read";

    body.SetUseGravity(false);
    // A quarter turn about y carries the local forward (0, 0, 1) to the world's (1, 0, 0). A force
    // applied without the turn would move the ball along z and fail both checks below.
    body.GetTransform().SetRotation(Euler({0, 90, 0}));
    push.UseRandomForce = false;
    push.Force = {0, 0, 1};
    push.IsForceLocal = true;
    push.Execute();
    world.RunSeconds(0.5f);
    EXPECT_GT(body.Position().x, 0.2f) << "local forward is world right after a quarter turn";
    EXPECT_NEAR(body.Position().z, 0.0f, 1e-3f);
}

TEST(RigidbodySetConstraintsEffect, SetsClearsAndInvertsOnlyTheNamedFreezes) {
    TestWorld world;
    Rigidbody& body = Body(world, "Ball", {0, 5, 0});
    auto& constraints = body.GetGameObject().AddComponent<RigidbodySetConstraintsEffect>();
    constraints.Rigidbody = &body;
    // Each step starts from the flags the previous one left, so the order matters: all frozen,
    // then rotation only, then the toggle swaps that to position only.
    constraints.SetAllConstraints(true);
    EXPECT_EQ(body.Freeze(), kFreezePosition | kFreezeRotation);
    constraints.SetAllPositionConstraints(false);
    EXPECT_EQ(body.Freeze(), kFreezeRotation);
    constraints.ToggleAllConstraints();
    EXPECT_EQ(body.Freeze(), kFreezePosition);
    // From position only, toggling rotation freezes both groups, and toggling position then frees
    // position, which leaves rotation. Each toggle must touch just its own group.
    constraints.ToggleAllRotationConstraints();
    constraints.ToggleAllPositionConstraints();
    EXPECT_EQ(body.Freeze(), kFreezeRotation);
    constraints.SetAllRotationConstraints(false);
    EXPECT_EQ(body.Freeze(), kFreezeNone);

    auto& mode = body.GetGameObject().AddComponent<RigidbodySetCollisionDetectionModeEffect>();
    // Runs without a body assigned on purpose: the effect has to tolerate that and return.
    mode.Execute();
    mode.Rigidbody = &body;
    mode.Execute();
    EXPECT_EQ(body.Detection(), CollisionDetection::Continuous);
}

TEST(RigidbodyCollisionTracker, AnnouncesOnlyContactsAboveItsThresholds) {
    const struct {
        float threshold;
        int announced;
    } cases[] = {{0.1f, 1}, {100, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("threshold {}", c.threshold));
        TestWorld world;
        Floor(world);
        Rigidbody& body = Body(world, "Ball", {0, 1, 0});
        // Without sideways speed the ball could be nearly still after landing and miss even the
        // low threshold.
        body.SetVelocity({3, 0, 0});  // still rolling once the fall has been stopped
        auto& tracker = body.GetGameObject().AddComponent<RigidbodyCollisionTracker>();
        tracker.MyRigidbody = &body;
        // Both thresholds get the same value, so a row tests them together and can't tell which of
        // the two decided.
        tracker.VelocityThreshold = tracker.AngularVelocityThreshold = c.threshold;
        const auto heard = Count(tracker.OnCollisionAboveThreshold);
        // The ball falls 0.75 units, about 0.4 seconds, and then stays on the floor for the rest
        // of the run. The low threshold must still give just one event, so lasting contact is not
        // announced again; 100 is far above any speed reached here.
        world.RunSeconds(1.5f);
        EXPECT_EQ(*heard, c.announced);
    }
}

TEST(RigidbodyCollisionTriggerController, RelaysContactsAndTriggersOfTheMasksLayers) {
    // The rows are: mask switched off, mask on but empty, and mask on with layer 4. The first two
    // share an empty mask, so only the flag can explain their different results.
    const struct {
        bool useMask;
        LayerMask mask;
        int contacts;
    } cases[] = {{false, LayerMask::Of({}), 1}, {true, LayerMask::Of({}), 0}, {true, LayerMask::Of({4}), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("mask {} {}", c.useMask, c.mask.bits));
        TestWorld world;
        // Floor and zone share layer 4, so one mask lets both through or blocks both, and a single
        // expected number serves for contacts and triggers.
        Floor(world, 4);
        GameObject& zone = world.Create("Zone");
        zone.SetLayer(4);
        zone.GetTransform().SetPosition({0, 1, 0});
        // A trigger doesn't stop the ball, which passes through the zone from y = 2 and goes on to
        // hit the floor. One fall thus yields one trigger event and one collision.
        zone.AddComponent<BoxCollider>().SetIsTrigger(true);
        Rigidbody& body = Body(world, "Ball", {0, 2, 0});
        auto& relay = body.GetGameObject().AddComponent<RigidbodyCollisionTriggerController>();
        relay.UseLayerMask = c.useMask;
        relay.Mask = c.mask;
        int contacts = 0, triggers = 0;
        relay.OnCollisionEnterEvent.AddListener(nullptr, [&](Contact contact) {
            EXPECT_EQ(&contact.other->GetGameObject(), world->FindObject("Floor"));
            ++contacts;
        });
        relay.OnTriggerEnterEvent.AddListener(nullptr, [&](Collider* other) {
            EXPECT_EQ(&other->GetGameObject(), &zone);
            ++triggers;
        });
        world.RunSeconds(1.5f);
        EXPECT_EQ(contacts, c.contacts);
        EXPECT_EQ(triggers, c.contacts);
    }
}
