// Controllers that edit live particles: the proximity kill and its zones, the rotations, the speed factor and
// the gallery preview.
#include <gtest/gtest.h>

#include "effects/particles/particle_kill_zones.h"
#include "effects/particles/particle_rotation_controllers.h"
#include "effects/particles/particle_system_float_factor_controller.h"
#include "effects/particles/particle_system_periodic_proximity_kill_controller.h"
#include "effects/particles/particle_system_preview_controller.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A stopped system of long-lived particles at rest, one at each of `at`.
ParticleSystem& Grass(TestWorld& world, const std::vector<Vector3>& at, GameObject* parent = nullptr) {
    auto& ps = world.Spawn<ParticleSystem>("Grass", parent);
    // Stopped and with emission off, the system holds just the particles placed by EmitAt, in the
    // order of the list. The tests rely on that order when they index particles.
    ps.Stop(true, true);
    ps.main.startLifetime = 100.0f;
    // This is also the number of slots that the rotation test expects one rest rotation for.
    ps.main.maxParticles = 64;
    ps.emission.enabled = false;
    for (const Vector3& p : at) ps.EmitAt(p);
    return ps;
}

// Comparing whole lists checks the order of the survivors as well as which ones they are.
std::vector<Vector3> Positions(const ParticleSystem& ps) {
    std::vector<Vector3> out;
    for (const Particle& p : ps.Particles()) out.push_back(p.position);
    return out;
}

// A mower on the grass's own object with a radius of 1. It has no target yet; a test has to give
// it one, or call the forms that take a centre.
ParticleSystemPeriodicProximityKillController& Mower(ParticleSystem& grass) {
    auto& mower = grass.GetGameObject().AddComponent<ParticleSystemPeriodicProximityKillController>();
    mower.MyTransform = &grass.GetTransform();
    mower.PS = &grass;
    mower.TargetRadius = 1.0f;
    return mower;
}

}  // namespace

TEST(ParticleSystemPeriodicProximityKillController, PassesRunOnTheTimerAndCarryTheRemainder) {
    TestWorld world;
    ParticleSystem& grass = Grass(world, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {15, 0, 0}});
    auto& mower = Mower(grass);
    Transform& player = world.Create("Player").GetTransform();
    player.SetPosition({0, 7, 0});  // height is ignored
    mower.SetTargetTransform(&player);
    EXPECT_EQ(Positions(grass), (std::vector<Vector3>{{5, 0, 0}, {10, 0, 0}, {15, 0, 0}}))
        << "a pass at once";

    player.SetPosition({5, 0, 0});
    // A pass is due every 0.1 s. The long frame still runs a single one and keeps 0.25 - 0.1 =
    // 0.15 s, which is enough for another pass in the next frame however short that is.
    world.Frame(0.25f);
    EXPECT_EQ(grass.ParticleCount(), 2) << "one pass, 0.15 s kept";
    player.SetPosition({10, 0, 0});
    world.Frame(0.01f);
    EXPECT_EQ(grass.ParticleCount(), 1) << "the remainder runs the next pass";
    player.SetPosition({15, 0, 0});
    // The pass before left 0.15 + 0.01 - 0.1 = 0.06 s. Now it is 0.07 s, under the period, so the
    // particle beside the player survives.
    world.Frame(0.01f);
    EXPECT_EQ(grass.ParticleCount(), 1);
    mower.CanKillParticles = false;
    world.Frame(0.5f);
    EXPECT_EQ(grass.ParticleCount(), 1);

    // Clearing the target also disables the controller. Giving it one again enables it and makes a
    // pass at once, which takes the last particle at x = 15.
    mower.SetTargetTransform(nullptr);
    EXPECT_FALSE(mower.IsEnabled());
    mower.SetTargetTransform(&player);
    EXPECT_TRUE(mower.IsEnabled());
    EXPECT_EQ(grass.ParticleCount(), 0) << "a new target mows even with periodic kills off";
}

TEST(ParticleSystemPeriodicProximityKillController, WithoutATargetItSleepsAndATargetBeforeStartStillMows) {
    TestWorld world;
    ParticleSystem& grass = Grass(world, {{0, 0, 0}});
    auto& idle = Mower(grass);
    world.Frame();
    EXPECT_FALSE(idle.IsEnabled());

    ParticleSystem& other = Grass(world, {{0, 0, 0}, {3, 0, 0}});
    auto& early = Mower(other);
    // Set before the first frame has run. The target is at the origin, so the first particle dies
    // and the one at x = 3 is out of reach.
    early.SetTargetTransform(&world.Create("Player").GetTransform());
    EXPECT_EQ(other.ParticleCount(), 1) << "its buffer is made on first need";
    // The first frame puts a controller without a target to sleep, as shown above, but must leave
    // this one enabled.
    world.Frame();
    EXPECT_TRUE(early.IsEnabled());
}

TEST(ParticleSystemPeriodicProximityKillController, KillShapesAndTheirEdges) {
    // The grass sits at (10, 0, 0) turned by nothing: local and world differ by x = 10.
    const struct {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing and so
        // convert to it.
        void (*pass)(ParticleSystemPeriodicProximityKillController&);
        // Given in the field's local space, while the centres passed to the flat and box forms are
        // in world space. The centre (10, 5, 0) is therefore directly above the local origin.
        Vector3 particle;
        bool dies;
    } cases[] = {
        {"strict at the radius", [](auto& m) { m.CustomUpdate(); }, {1, 0, 0}, false},
        {"inside the radius in 3D", [](auto& m) { m.CustomUpdate(); }, {0, 0.5f, 0.5f}, true},
        {"too high in 3D", [](auto& m) { m.CustomUpdate(); }, {0, 1.5f, 0}, false},
        {"one-shot radius", [](auto& m) { m.CustomUpdateWithRadius(2.0f); }, {1.5f, 0, 0}, true},
        {"forward only, behind",
         [](auto& m) {
             // The target is the field, which isn't turned, so forward is +z. A particle at z =
             // -0.5 is within the radius but behind, and is spared.
             m.UseForwardZAxis = true;
             m.CustomUpdate();
         },
         {0, 0, -0.5f},
         false},
        {"forward only, ahead",
         [](auto& m) {
             m.UseForwardZAxis = true;
             m.CustomUpdate();
         },
         {0, 0, 0.5f},
         true},
        {"flat radius includes its edge",
         [](auto& m) { m.CustomUpdateWithRadius(Vector3(10, 5, 0), 1.0f, false, false); },
         {1, 0, 0},
         true},
        {"flat radius ignores height",
         [](auto& m) { m.CustomUpdateWithRadius(Vector3(10, 5, 0), 1.0f, false, false); },
         {0, 9, 0},
         true},
        {"box inside",
         [](auto& m) {
             // The size holds full lengths, so this box reaches 1 to each side in x and 2 in z.
             // The particle at (0.9, 9, 1.9) is just inside, and its height isn't looked at.
             m.CustomUpdateWithSize(Vector3(10, 0, 0), {2, 0, 4}, false, false);
         },
         {0.9f, 9, 1.9f},
         true},
        {"box edge is outside",
         [](auto& m) {
             // At x = 1 the particle lies exactly on the half width. The box excludes its edge,
             // while the flat circle above includes it.
             m.CustomUpdateWithSize(Vector3(10, 0, 0), {2, 0, 4}, false, false);
         },
         {1, 0, 0},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        GameObject& field = world.Create("Field");
        field.GetTransform().SetPosition({10, 0, 0});
        ParticleSystem& grass = Grass(world, {c.particle}, &field);
        auto& mower = Mower(grass);
        // Assigned directly, because SetTargetTransform would make a pass of its own before the
        // one under test.
        mower.TargetTransform = &field.GetTransform();
        c.pass(mower);
        EXPECT_EQ(grass.ParticleCount(), c.dies ? 0 : 1);
        grass.Clear();
        // The same particle is put back and an ordinary pass is made. The one that died at 1.5
        // under the one-shot radius of 2 must now survive, since the normal radius of 1 applies
        // again.
        grass.EmitAt(c.particle);
        mower.UseForwardZAxis = false;
        mower.CustomUpdate();
        // The target sits at the local origin, so the particle's length is its distance from it.
        // The comparison is strict, and the particle at exactly 1 lives.
        EXPECT_EQ(grass.ParticleCount(), glm::length(c.particle) < 1.0f ? 0 : 1)
            << "the one-shot radius is spent";
    }
}

TEST(ParticleSystemPeriodicProximityKillController, KilledParticlesBurstAndAreReplacedWhenAsked) {
    TestWorld world;
    GameObject& field = world.Create("Field");
    // The field is moved away from the origin so that local and world positions differ in the
    // checks below.
    field.GetTransform().SetPosition({0, 0, 20});
    ParticleSystem& grass = Grass(world, {{0, 0, 0}, {0.5f, 0, 0}, {4, 0, 0}}, &field);
    ParticleSystem& burst = Grass(world, {});
    ParticleSystem& cut = Grass(world, {});
    auto& mower = Mower(grass);
    mower.DeathPS = &burst;
    mower.DeathPSTransform = &burst.GetTransform();
    mower.DeathPSCount = 3;
    mower.NewPS = &cut;
    // The centre is the field's place in world space. The particles at local x = 0 and 0.5 are
    // within 1 of it, and the one at 4 remains.
    mower.CustomUpdateWithRadius(Vector3(0, 0, 20), 1.0f, false, false);
    EXPECT_EQ(grass.ParticleCount(), 1);
    EXPECT_EQ(burst.ParticleCount() + cut.ParticleCount(), 0) << "the zone form bursts only when asked";

    grass.EmitAt({0.5f, 0, 0});
    // One particle dies, so the burst is a single lot of 3.
    mower.CustomUpdateWithRadius(Vector3(0, 0, 20), 1.0f, true, true);
    EXPECT_EQ(burst.ParticleCount(), 3);
    // The burst system is moved to the world position of the dead particle. The replacement in the
    // other system gets the local position as it was stored, without the field's 20 in z.
    EXPECT_EQ(burst.GetTransform().Position(), Vector3(0.5f, 0, 20));
    EXPECT_EQ(Positions(cut), std::vector<Vector3>{Vector3(0.5f, 0, 0)});
}

TEST(ParticleSystemKillZones, ABodyCarryingAMowerIsMownAroundTheZone) {
    TestWorld world;
    // The circle of radius 1 takes the first and the last, at distances 0 and about 0.985. The
    // second, at about 1.13, would fall to a square of the same width but not to the circle.
    ParticleSystem& grass = Grass(world, {{0, 0, 0}, {0.8f, 0, 0.8f}, {3, 0, 0}, {0.4f, 0, 0.9f}});
    GameObject& player = world.Create("Player");
    player.GetTransform().SetPosition({0, 0, -10});
    player.AddComponent<Rigidbody>().SetIsKinematic(true);
    player.AddComponent<BoxCollider>();
    GameObject& holder = world.Create("Holder", &player);
    holder.SetActive(false);  // found under the body all the same
    // This mower is given the grass but no target and no radius. The zones supply the place and
    // the shape of the kill.
    auto& carried = holder.AddComponent<ParticleSystemPeriodicProximityKillController>();
    carried.MyTransform = &grass.GetTransform();
    carried.PS = &grass;
    GameObject& stranger = world.Create("Stranger");
    stranger.GetTransform().SetPosition({0, 0, -10});
    // It has a collider but no rigidbody and no mower, so it shows that a collider entering the
    // zone is not enough.
    stranger.AddComponent<BoxCollider>();

    world.InstantiateYaml(R"(
name: Circle
components:
  - BoxCollider: {_size: [1, 1, 1], _isTrigger: true}
  - ParticleSystemKillWorldSpaceCircleController: {_radius: 1}
)");
    GameObject& box = world.InstantiateYaml(R"(
name: Box
position: [3, 0, 20]
components:
  - BoxCollider: {_size: [1, 1, 1], _isTrigger: true}
  - ParticleSystemKillWorldSpaceRectangleController: {_size: [1, 0, 4], _executeOnTriggerEnter: false}
)");
    world.RunFrames(3);
    stranger.GetTransform().SetPosition({0, 0, 0});
    world.RunFrames(3);
    EXPECT_EQ(grass.ParticleCount(), 4) << "no body, no mowing";

    player.GetTransform().SetPosition({0, 0, 0});
    world.RunFrames(3);
    EXPECT_EQ(Positions(grass), (std::vector<Vector3>{{0.8f, 0, 0.8f}, {3, 0, 0}})) << "a flat circle of 1";

    player.GetTransform().SetPosition({3, 0, 20});
    world.RunFrames(3);
    EXPECT_EQ(grass.ParticleCount(), 2) << "entering alone only remembers the mower";
    // The box is moved over the grass and used before another frame runs, so the mower remembered
    // from the player's entry still applies. It now covers z from -0.1 to 3.9 and x from 2.5 to
    // 3.5, which takes the particle at (3, 0, 0).
    box.GetTransform().SetPosition({3, 0, 1.9f});
    box.GetComponent<ParticleSystemKillWorldSpaceRectangleController>()->Execute();
    EXPECT_EQ(Positions(grass), std::vector<Vector3>{Vector3(0.8f, 0, 0.8f)});
}

TEST(ParticleRotationControllers, TurnNearParticlesTowardsTheTargetByTheCurve) {
    TestWorld world;
    ParticleSystem& grass = Grass(world, {{0, 0, 0}, {0, 0, 10}});
    Transform& player = world.Create("Player").GetTransform();
    player.SetPosition({2, 1, 0});
    auto& periodic = grass.GetGameObject().AddComponent<ParticleSystemPeriodicRotationController>();
    periodic.MyTransform = &grass.GetTransform();
    periodic.PS = &grass;
    periodic.YOffset = 1.0f;
    // Filled in before the target is set, because setting it makes a pass at once. There is one
    // entry for each of the 64 slots of the grass.
    periodic.rotations.assign(64, AngleAxis(90, kUp));
    periodic.SetTargetTransform(&player);
    // The player is at (2, 1, 0) and YOffset adds 1, so the first particle looks along (2, 2, 0).
    const Quaternion look = LookRotation({2, 2, 0});
    // The blend runs from the look rotation to the rest rotation. Its weight is the curve read at
    // the flat distance 2 over the radius 3, so height plays no part in it.
    const Quaternion expected = Lerp(look, AngleAxis(90, kUp), periodic.StrengthCurve.Evaluate(2.0f / 3.0f));
    const Vector3 turned = grass.Particles()[0].rotation3D;
    EXPECT_NEAR(glm::distance(turned, -EulerAngles(expected)), 0.0f, 1e-3f) << "negated Euler angles";
    EXPECT_EQ(grass.Particles()[1].rotation3D, Vector3(0)) << "outside the radius it keeps its rotation";

    periodic.UseCachedRotation = true;
    // The curve is 1 everywhere, so the look rotation drops out of the blend and the result is its
    // second operand alone.
    periodic.StrengthCurve = AnimationCurve::Constant(0, 1, 1);
    periodic.CustomUpdate();
    EXPECT_NEAR(glm::distance(grass.Particles()[0].rotation3D, -EulerAngles(Euler(turned))), 0.0f, 1e-3f)
        << "full strength keeps the present rotation";

    auto& each = world.Create("Other").AddComponent<ParticleSystemRotationController>();
    each.PS = &grass;
    each.TargetTransform = &player;
    // A distance divided by this radius would not be finite, so the controller has to read the
    // curve at 0 instead. The check for NaN below guards that.
    each.TargetRadius = 0.0f;
    world.Frame();
    ASSERT_EQ(each.rotations.size(), 64u) << "one rest rotation per slot";
    // The rest rotations are made by the controller as whole degrees about y. The tolerance covers
    // the way through a quaternion and back.
    for (const Quaternion& rest : each.rotations) {
        const float degrees = EulerAngles(rest).y;
        EXPECT_NEAR(degrees, std::round(degrees), 1e-2f);
    }
    for (const Particle& p : grass.Particles()) {
        EXPECT_FALSE(glm::any(glm::isnan(p.rotation3D))) << "a radius of 0 reads the curve's start";
    }
    // The second particle is the one compared, because it is beyond the reach of the periodic
    // controller that is still on the grass. This controller adds no height offset and blends with
    // Slerp.
    const Quaternion far = Slerp(LookRotation(Vector3(2, 1, 0) - Vector3(0, 0, 10)), each.rotations[1],
                                 each.StrengthCurve.Evaluate(0));
    EXPECT_NEAR(glm::distance(grass.Particles()[1].rotation3D, -EulerAngles(far)), 0.0f, 1e-3f)
        << "every one turns";
}

TEST(ParticleSystemFloatFactorController, MapsTheFactorOntoSpeedAndPausesAtZero) {
    TestWorld world;
    GameObject& object = world.InstantiateYaml(R"(
name: Wind
components:
  - ParticleSystemFloatFactorController: {_usePausing: true, _magnitudeRange: [1, 3]}
children:
  - {name: A, components: [ParticleSystem]}
  - {name: B, components: [ParticleSystem]}
)");
    auto& factor = *object.GetComponent<ParticleSystemFloatFactorController>();
    auto& a = *object.GetTransform().Child(0)->GetGameObject().GetComponent<ParticleSystem>();
    auto& b = *object.GetTransform().Child(1)->GetGameObject().GetComponent<ParticleSystem>();
    // The factor's place in the range 1 to 3, held to 0 to 1, is multiplied by 5: a factor of 2 is
    // halfway and gives 2.5, and 5 is past the end and gives 5. Going from 0 to 5 also shows that
    // a paused system plays again.
    const struct {
        float f, speed;
        bool playing;
    } cases[] = {{2, 2.5f, true}, {0, 0, false}, {5, 5, true}, {1.5f, 1.25f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("factor {}", c.f));
        factor.UpdateFactor(c.f);
        EXPECT_EQ(a.main.simulationSpeed, c.speed);
        EXPECT_EQ(b.main.simulationSpeed, c.speed);
        EXPECT_EQ(a.IsPlaying(), c.playing);
    }
    // The speed is changed behind the controller's back, so a repeated write would show.
    a.main.simulationSpeed = 9;
    factor.UpdateFactor(1.5f);
    EXPECT_EQ(a.main.simulationSpeed, 9) << "the same factor again changes nothing";

    GameObject& flat = world.InstantiateYaml(R"(
name: Flat
components:
  - ParticleSystemFloatFactorController: {_magnitudeRange: [2, 2]}
  - ParticleSystem
)");
    // Both ends of the range are 2, so its width can't be divided by. The place in the range is
    // taken as 0, which makes the speed 0.
    flat.GetComponent<ParticleSystemFloatFactorController>()->UpdateFactor(4);
    EXPECT_EQ(flat.GetComponent<ParticleSystem>()->main.simulationSpeed, 0)
        << "an empty range reads its start";
}

TEST(ParticleSystemPreviewController, ReplaysOneShotSystemsAndStopsClean) {
    TestWorld world;
    GameObject& gallery = world.InstantiateYaml(R"(
name: Gallery
components:
  - ParticleSystemPreviewController
children:
  - name: Trail
    components:
      - Text
      - ParticleSystem: {main: {looping: false, duration: 0.1, startLifetime: 1, startSpeed: 0},
                         emission: {rateOverTime: 0, rateOverDistance: 2, bursts: [{time: 0, count: 5}]}}
)");
    auto& preview = *gallery.GetComponent<ParticleSystemPreviewController>();
    auto& ps = *preview.ParticleSystem;
    EXPECT_EQ(preview.Text->GetText(), "Trail");
    // Any component with an enabled flag would do here. It starts disabled, so the check after
    // Cache proves that it was switched on.
    auto& marker = world.Spawn<ParticleSystemPreviewSceneManager>("Trail marker");
    marker.SetIsEnabled(false);
    preview.DistanceEmissionComponent = &marker;
    // Reads the system's settings again. A rate over distance above 0 needs the component that
    // provides movement, so it is enabled; the last check shows the opposite for a rate of 0.
    preview.Cache();
    EXPECT_TRUE(preview.DistanceEmissionComponent->IsEnabled());
    // The burst's particles live for 1 s, so they are gone by 1.45 s, while the replay is due at
    // 1.5 * 1 = 1.5 s. The next 0.1 s passes that point.
    world.RunSeconds(1.45f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    world.RunSeconds(0.1f);
    EXPECT_EQ(ps.ParticleCount(), 5) << "replayed after 1.5 times the lifetime";

    preview.Stop();
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.emission.enabled);
    // Longer than the 1.5 s between replays, so a timer left running would have emitted again.
    world.RunSeconds(2);
    EXPECT_EQ(ps.ParticleCount(), 0) << "a stopped preview does not loop";
    preview.Play();
    EXPECT_TRUE(ps.emission.enabled);

    ps.emission.rateOverDistance = 0;
    preview.Cache();
    EXPECT_FALSE(preview.DistanceEmissionComponent->IsEnabled());
}
