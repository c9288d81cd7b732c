// Particle systems as a scene uses them: emission, lifetimes, stop actions, bulk access, seeds and geometry.
#include <gtest/gtest.h>

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/content/content.h"
#include "engine/object/transform.h"
#include "engine/object/world_time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/primitives.h"
#include "engine/world/scene_renderer.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A stopped, cleared system with long-lived particles at rest, configured by the test and then played.
template <class F>
ParticleSystem& MakeSystem(TestWorld& world, F configure) {
    auto& system = world.Spawn<ParticleSystem>("Sparks");
    // Stopped and emptied first, so nothing emitted under the default settings is left to upset
    // the counts.
    system.Stop(true, true);
    // Far longer than the tests run, so a count equals what was emitted unless a test sets its own
    // lifetime.
    system.main.startLifetime = 100.0f;
    system.main.startSpeed = 0.0f;
    system.emission.rateOverTime = 0.0f;
    system.shape.shape = EmitterShape::None;
    // Comes after the defaults above, so a test can override them, and before Play, so prewarming
    // and the start delay take effect.
    configure(system);
    system.Play();
    return system;
}

// Lists the seeds in storage order; the seed serves as a particle's identity from one frame to the
// next.
std::vector<uint32_t> Seeds(const ParticleSystem& system) {
    std::vector<uint32_t> seeds;
    for (const Particle& p : system.Particles()) seeds.push_back(p.randomSeed);
    return seeds;
}

}  // namespace

TEST(ParticleSystem, EmitsItsRatesAndBursts) {
    // Expected counts follow from the rows: 20 a second for 2.5 s make 50 across cycles of 1 s, so
    // looping loses none. Three cycles of 5 from 0.1 s, 0.25 s apart, make 15 in the first second.
    // A burst of 5 at 0.5 s in each 1 s loop also makes 15 in 3 s. Without looping, only the first
    // second of three emits, which leaves 10.
    const struct {
        const char* name;
        float rate;
        std::vector<ParticleBurst> bursts;
        float duration;
        bool looping;
        int maxParticles;
        float seconds;
        int expected;
    } cases[] = {
        {"ten a second", 10, {}, 5, true, 1000, 1, 10},
        {"across loops", 20, {}, 1, true, 1000, 2.5f, 50},
        {"stops with the cycle", 10, {}, 1, false, 1000, 3, 10},
        {"one burst", 0, {{0.0f, 30.0f, 1, 0.01f, 1.0f}}, 5, true, 1000, 1, 30},
        {"burst cycles", 0, {{0.1f, 5.0f, 3, 0.25f, 1.0f}}, 5, true, 1000, 1, 15},
        {"burst each loop", 0, {{0.5f, 5.0f, 1, 0.01f, 1.0f}}, 1, true, 1000, 3, 15},
        {"burst never drawn", 0, {{0.0f, 5.0f, 1, 0.01f, 0.0f}}, 1, true, 1000, 3, 0},
        {"capped", 100, {}, 5, true, 40, 1, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        auto& system = MakeSystem(world, [&](ParticleSystem& s) {
            s.emission.rateOverTime = c.rate;
            s.emission.bursts = c.bursts;
            s.main.duration = c.duration;
            s.main.looping = c.looping;
            s.main.maxParticles = c.maxParticles;
        });
        world.RunSeconds(c.seconds);
        EXPECT_EQ(system.ParticleCount(), c.expected);
    }
}

TEST(ParticleSystem, EmitsOverDistanceAfterItsDelayAndWhenPrewarmed) {
    TestWorld world;
    auto& moving = MakeSystem(world, [](ParticleSystem& s) { s.emission.rateOverDistance = 2.0f; });
    for (int i = 1; i <= 10; ++i) {
        // Half a unit a frame at 2 a unit makes one particle in each of the ten frames.
        moving.GetTransform().SetPosition({0.5f * static_cast<float>(i), 0, 0});
        world.Frame();
    }
    EXPECT_EQ(moving.ParticleCount(), 10);  // 5 units at 2 a unit

    auto& delayed = MakeSystem(world, [](ParticleSystem& s) {
        s.emission.rateOverTime = 10.0f;
        s.main.startDelay = 0.5f;
    });
    // Stops just short of the 0.5 s delay.
    world.RunSeconds(0.45f);
    EXPECT_EQ(delayed.ParticleCount(), 0);
    world.RunSeconds(1.05f);
    // 1.5 s have passed in all; less the delay, one second at 10 a second is left.
    EXPECT_EQ(delayed.ParticleCount(), 10);

    auto& warm = MakeSystem(world, [](ParticleSystem& s) {
        s.emission.rateOverTime = 10.0f;
        s.main.duration = 2.0f;
        s.main.prewarm = true;
    });
    // No frame has run since MakeSystem: Play itself put in a whole cycle, 2 s at 10 a second.
    EXPECT_EQ(warm.ParticleCount(), 20);
}

TEST(ParticleSystem, ZeroDurationAndIntervalDoNotStallTheFrame) {
    TestWorld world;
    auto& system = MakeSystem(world, [](ParticleSystem& s) {
        // A cycle of no length, like the burst's interval of 0 below, lets no time pass between
        // repeats. A loop that worked through them one by one would never leave the frame.
        s.main.duration = 0.0f;
        s.emission.rateOverTime = 10.0f;
        s.emission.bursts = {{0.0f, 1.0f, 0, 0.0f, 1.0f}};
        // Set very high so that the count has to stay below it without the cap's help.
        s.main.maxParticles = 100000;
    });
    world.RunSeconds(1);
    EXPECT_GT(system.ParticleCount(), 0);
    EXPECT_LT(system.ParticleCount(), 100000);
}

TEST(ParticleSystem, LifetimeEndsParticlesAndTheStopActionRunsOnce) {
    const StopAction actions[] = {StopAction::None, StopAction::Callback, StopAction::Disable,
                                  StopAction::Destroy};
    for (StopAction action : actions) {
        SCOPED_TRACE(static_cast<int>(action));
        TestWorld world;
        auto& system = MakeSystem(world, [&](ParticleSystem& s) {
            s.main.startLifetime = 1.0f;
            s.main.duration = 0.5f;
            s.main.looping = false;
            s.main.stopAction = action;
            // All ten are born at the start and live 1 s, while the cycle is over after 0.5 s.
            // Emission and particles therefore end at different times.
            s.emission.bursts = {{0.0f, 10.0f, 1, 0.01f, 1.0f}};
        });
        const auto stopped = Count(system.OnSystemStopped);
        // Held as a Ref because the Destroy action takes the object away, and the system with it.
        Ref<GameObject> object = system.GetGameObject();
        world.RunSeconds(0.6f);
        // At 0.6 s the cycle is over but the particles are not, so the system is alive without
        // emitting.
        EXPECT_EQ(system.ParticleCount(), 10);
        EXPECT_FALSE(system.IsEmitting());
        EXPECT_TRUE(system.IsAlive());
        world.RunSeconds(0.5f);
        // An ASSERT, since the checks below would otherwise go through a reference to a destroyed
        // system.
        ASSERT_EQ(action == StopAction::Destroy, !object);
        if (action == StopAction::Destroy) continue;
        EXPECT_EQ(system.ParticleCount(), 0);
        EXPECT_FALSE(system.IsAlive());
        // By 1.1 s the last particle has died. Only the Callback action raises the event, and it
        // does so once.
        EXPECT_EQ(*stopped, action == StopAction::Callback ? 1 : 0);
        EXPECT_EQ(object->ActiveSelf(), action != StopAction::Disable);
    }
}

TEST(ParticleSystem, PausesStopsAndClearsWithItsChildren) {
    TestWorld world;
    auto& parent = MakeSystem(world, [](ParticleSystem& s) { s.emission.rateOverTime = 10.0f; });
    // Made after the parent's Play, and not through MakeSystem, so it plays by its own default
    // settings and needs its rate and lifetime set here.
    auto& child = world.Create("Child", &parent.GetGameObject()).AddComponent<ParticleSystem>();
    child.emission.rateOverTime = 10.0f;
    child.main.startLifetime = 100.0f;
    world.RunSeconds(1);
    ASSERT_EQ(parent.ParticleCount(), 10);
    ASSERT_EQ(child.ParticleCount(), 10);

    // Takes the child along: the position noted below must not change for a second.
    parent.Pause();
    const Vector3 before = child.Particles()[0].position;
    world.RunSeconds(1);
    EXPECT_EQ(parent.ParticleCount(), 10);
    EXPECT_EQ(child.Particles()[0].position, before);

    // Resumes both systems; the Stop that follows has false for its children and holds back the
    // parent alone.
    parent.Play();
    parent.Stop(false);
    world.RunSeconds(1);
    EXPECT_EQ(parent.ParticleCount(), 10);  // stopped emitting, particles live on
    // Ten from before the pause and ten from this second; the paused second added none.
    EXPECT_EQ(child.ParticleCount(), 20);
    EXPECT_TRUE(parent.IsAlive());

    parent.Stop(true, true);
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_FALSE(parent.IsAlive());

    // A stopped system still emits when asked directly.
    parent.Emit(3);
    EXPECT_EQ(parent.ParticleCount(), 3);
    parent.Clear();
    EXPECT_EQ(parent.ParticleCount(), 0);
}

TEST(ParticleSystem, KeepsAStableOrderThroughDeathsAndBulkWrites) {
    TestWorld world;
    auto& system = MakeSystem(world, [](ParticleSystem& s) {
        // Uneven lifetimes make particles die in the middle of the list, where a careless removal
        // would disturb the order.
        s.main.startLifetime = RangedValue::Between(0.2f, 1.5f);
        s.main.startSpeed = 1.0f;
        s.emission.rateOverTime = 30.0f;
    });
    world.RunSeconds(1);
    for (int frame = 0; frame < 30; ++frame) {
        const std::vector<uint32_t> before = Seeds(system);
        world.Frame();
        const std::vector<uint32_t> after = Seeds(system);
        // The survivors keep their order, and newcomers follow them.
        size_t next = 0;
        // Matches the old list against the new one, passing over the dead. With {a, b, c} before
        // and {a, c, d} after, next ends at 2.
        for (uint32_t seed : before) {
            if (next < after.size() && after[next] == seed) ++next;
        }
        // What is left must be new. A survivor out of its order would not have been matched above,
        // so it would turn up here and be found in the old list.
        for (size_t i = next; i < after.size(); ++i) {
            EXPECT_EQ(std::count(before.begin(), before.end(), after[i]), 0);
        }
    }

    // Five slots too many, to show that GetParticles fills and returns only the living; the resize
    // then cuts the spare ones off.
    std::vector<Particle> particles(system.ParticleCount() + 5);
    ASSERT_EQ(system.GetParticles(particles), system.ParticleCount());
    particles.resize(system.ParticleCount());
    for (size_t i = 0; i < particles.size(); ++i) {
        // A particle written back with no lifetime left is dropped by SetParticles.
        if (i % 2 == 1) particles[i].remainingLifetime = 0.0f;
        particles[i].position = {static_cast<float>(i), 0, 0};
        particles[i].velocity = {0, 0, 1};
        particles[i].color = {0.25f, 0.5f, 1.0f, 1.0f};
    }
    system.SetParticles(particles);
    // The even indexes survive: of five particles 0, 2 and 4, which is (5 + 1) / 2.
    ASSERT_EQ(system.ParticleCount(), static_cast<int>((particles.size() + 1) / 2));
    for (int i = 0; i < system.ParticleCount(); ++i) {
        const Particle& p = system.Particles()[i];
        // Every second one is gone, so survivor i was at 2 * i in the written list.
        EXPECT_EQ(p.randomSeed, particles[2 * i].randomSeed);
        EXPECT_EQ(p.position, Vector3(2.0f * static_cast<float>(i), 0, 0));
        EXPECT_EQ(p.color, (Color{0.25f, 0.5f, 1.0f, 1.0f}));
    }
    system.Stop();
    const std::vector<Particle> written = system.Particles();
    world.Frame(0.1f);
    // A death in this frame would shift the indexes, but every particle was written with z 0 and
    // the same velocity, so comparing by index still holds.
    for (size_t i = 0; i < system.Particles().size(); ++i) {
        EXPECT_NEAR(system.Particles()[i].position.z, written[i].position.z + 0.1f, 1e-5f);
    }
}

TEST(ParticleSystem, RepeatsExactlyFromTheWorldsSeed) {
    const auto run = [](uint64_t seed, bool autoSeed) {
        WorldOptions options;
        options.seed = seed;
        TestWorld world(options);
        auto& system = MakeSystem(world, [&](ParticleSystem& s) {
            s.main.autoRandomSeed = autoSeed;
            // Counts only while autoRandomSeed is off.
            s.main.randomSeed = 7;
            s.main.startSpeed = RangedValue::Between(1.0f, 3.0f);
            s.main.startColor = RangedColor::Between(kBlack, kWhite);
            s.shape.shape = EmitterShape::Sphere;
            s.noise.enabled = true;
            s.emission.rateOverTime = 50.0f;
        });
        // A fresh system seeded after the first must not share its picks.
        system.Stop(true, true);
        system.Play();
        world.RunSeconds(1);
        std::vector<float> trace;
        for (const Particle& p : system.Particles()) {
            // Position, velocity and colour together take in the random picks for shape, speed,
            // noise and colour, so a difference in one of them shows.
            trace.insert(trace.end(), {p.position.x, p.position.y, p.position.z, p.velocity.x, p.color.r});
        }
        return trace;
    };
    EXPECT_EQ(run(11, true), run(11, true));
    EXPECT_NE(run(11, true), run(12, true));
    // With a seed of its own the system ignores the world's, so 11 and 12 give the same trace.
    EXPECT_EQ(run(11, false), run(12, false));
}

TEST(ParticleSystem, FollowsGameOrRealTime) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        TestWorld world;
        auto& system = MakeSystem(world, [&](ParticleSystem& s) {
            s.emission.rateOverTime = 10.0f;
            s.main.useUnscaledTime = unscaled;
        });
        // At scale 0 no game time passes, so only the system on real time emits its 10.
        Time::SetScale(0.0f);
        world.RunSeconds(1);
        EXPECT_EQ(system.ParticleCount(), unscaled ? 10 : 0);
    }
}

TEST(ParticleSystem, MovesParticlesByGravityVelocityAndLimit) {
    TestWorld world;
    auto& falling = MakeSystem(world, [](ParticleSystem& s) { s.main.gravityModifier = 1.0f; });
    falling.Emit(1);
    auto& drifting = MakeSystem(world, [](ParticleSystem& s) {
        s.velocityOverLifetime.enabled = true;
        s.velocityOverLifetime.x = 2.0f;
        s.velocityOverLifetime.space = SimulationSpace::World;
    });
    // Turned a quarter so that local and world x differ; a velocity wrongly taken as local would
    // carry the particle along z.
    drifting.GetTransform().SetEulerAngles({0, 90, 0});
    drifting.Emit(1);
    auto& limited = MakeSystem(world, [](ParticleSystem& s) {
        s.main.startSpeed = 10.0f;
        s.shape.shape = EmitterShape::None;
        s.limitVelocity.enabled = true;
        s.limitVelocity.limit = 3.0f;
    });
    limited.Emit(1);
    world.RunSeconds(1);
    EXPECT_NEAR(falling.Particles()[0].velocity.y, -ParticleSystem::kGravity, 1e-3f);
    // The position is summed frame by frame, so it only comes near half of gravity after one
    // second, hence the wide tolerance.
    EXPECT_NEAR(falling.Particles()[0].position.y, -ParticleSystem::kGravity / 2, 0.1f);
    // Local simulation under a quarter turn: world +x is local -z.
    const Vector3 drift = drifting.WorldPosition(drifting.Particles()[0]);
    EXPECT_NEAR(drift.x, 2.0f, 1e-3f);
    EXPECT_NEAR(drift.z, 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(limited.Particles()[0].velocity), 3.0f, 1e-4f);
    // Three units in one second: the limit holds from the first frame, or the start speed of 10
    // would have carried it further.
    EXPECT_NEAR(limited.Particles()[0].position.z, 3.0f, 1e-3f);
}

TEST(ParticleSystem, EmitsFromInsideItsShape) {
    const struct {
        EmitterShape shape;
        float maxDistance;  // from the emitter, with radius 2 and a box of 2
    } cases[] = {
        {EmitterShape::Sphere, 2.0f},         {EmitterShape::Hemisphere, 2.0f}, {EmitterShape::Cone, 2.0f},
        {EmitterShape::Box, std::sqrt(3.0f)}, {EmitterShape::Circle, 2.0f},     {EmitterShape::Edge, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        TestWorld world;
        auto& system = MakeSystem(world, [&](ParticleSystem& s) {
            s.shape.shape = c.shape;
            s.shape.radius = 2.0f;
            // Half a side is 1 on each axis, so a corner lies at the square root of 3, the limit
            // in the Box row.
            s.shape.boxSize = Vector3(2.0f);
            s.main.startSpeed = 1.0f;
        });
        system.Emit(200);
        float farthest = 0.0f;
        for (const Particle& p : system.Particles()) {
            farthest = std::max(farthest, glm::length(p.position));
            // The start speed sets the length of the velocity, whichever direction the shape
            // gives.
            EXPECT_NEAR(glm::length(p.velocity), 1.0f, 1e-4f);
            if (c.shape == EmitterShape::Hemisphere) {
                EXPECT_GE(p.position.z, 0.0f);
            }
            if (c.shape == EmitterShape::Circle || c.shape == EmitterShape::Edge) {
                EXPECT_EQ(p.position.y, 0.0f);
            }
        }
        EXPECT_LE(farthest, c.maxDistance + 1e-4f);
        // The bound above would also pass if everything came from the centre; this one demands
        // that 200 particles reach out to four fifths of the shape.
        EXPECT_GT(farthest, c.maxDistance * 0.8f);
    }
}

TEST(ParticleSystem, BuildsCameraFacingQuadsAndInstancesInDrawOrder) {
    TestWorld world;
    auto& system = MakeSystem(world, [](ParticleSystem& s) {
        s.shape.shape = EmitterShape::None;
        s.main.startSize = 2.0f;
        s.main.simulationSpace = SimulationSpace::Local;
        s.rendering.sortMode = ParticleSortMode::ByDistance;
    });
    // Puts the particles, at local z -1 and 1, at 4 and 6 in the world, both in front of a viewer
    // at the origin.
    system.GetTransform().SetPosition({0, 0, 5});
    std::vector<Particle> placed(2);
    placed[0].size = placed[1].size = 2.0f;
    placed[0].position = {0, 0, -1};
    placed[1].position = {0, 0, 1};
    placed[1].color = {1, 0, 0, 1};
    system.SetParticles(placed);

    const ParticleGeometry quads = system.BuildGeometry(kZero3, kIdentity);
    // Four vertices and six indices for each of the two quads.
    ASSERT_EQ(quads.vertices.size(), 8u);
    ASSERT_EQ(quads.indices.size(), 12u);
    // The farther particle (red, at z 6) comes first; each quad spans its size across the view.
    EXPECT_EQ(quads.vertices[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(quads.vertices[0].position, Vector3(-1, -1, 6));
    EXPECT_EQ(quads.vertices[2].position, Vector3(1, 1, 6));
    // Vertex 4 opens the second quad, that of the nearer particle.
    EXPECT_EQ(quads.vertices[4].position, Vector3(-1, -1, 4));

    system.rendering.renderMode = ParticleRenderMode::Mesh;
    const ParticleGeometry meshes = system.BuildGeometry(kZero3, kIdentity);
    ASSERT_EQ(meshes.instances.size(), 2u);
    EXPECT_TRUE(meshes.vertices.empty());
    // Instance 1 is the nearer particle: the point (1, 0, 0) is doubled by the size of 2 and moved
    // to z 4.
    EXPECT_EQ(Vector3(meshes.instances[1].transform * Vector4(1, 0, 0, 1)), Vector3(2, 0, 4));
}

TEST(ParticleSystem, ScalesSizeAndColourOverLife) {
    TestWorld world;
    Gradient fade;
    fade.SetKeys({{kWhite, 0.0f}, {{1, 0, 0, 1}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    auto& system = MakeSystem(world, [&](ParticleSystem& s) {
        s.main.startLifetime = 2.0f;
        s.main.startSize = 4.0f;
        s.sizeOverLifetime.enabled = true;
        s.sizeOverLifetime.size = RangedValue::Of(AnimationCurve::Linear(0, 1, 1, 0));
        s.colorOverLifetime.enabled = true;
        s.colorOverLifetime.color = RangedColor::Of(fade);
    });
    system.Emit(1);
    // The times add up. After 0.5 s of a 2 s life a quarter is gone, so the size is 4 * 0.75 = 3;
    // after 1.5 s it is 4 * 0.25 = 1. Green and alpha fall in the same way.
    const struct {
        float seconds;  // more
        float size;
        Color color;
    } steps[] = {{0.5f, 3.0f, {1, 0.75f, 0.75f, 0.75f}}, {1.0f, 1.0f, {1, 0.25f, 0.25f, 0.25f}}};
    for (const auto& step : steps) {
        world.RunSeconds(step.seconds);
        const Particle& p = system.Particles().at(0);
        EXPECT_EQ(p.size, 4.0f);  // the start value stays as written
        EXPECT_NEAR(system.CurrentSize(p), step.size, 1e-3f);
        const Color c = system.CurrentColor(p);
        EXPECT_NEAR(c.g, step.color.g, 1e-3f);
        EXPECT_NEAR(c.a, step.color.a, 1e-3f);
        // Red is 1 at both ends of the gradient and so never moves.
        EXPECT_EQ(c.r, 1.0f);
    }
    // 2.05 s in all, just past the lifetime.
    world.RunSeconds(0.55f);
    EXPECT_EQ(system.ParticleCount(), 0);

    // A start value shaped over the cycle: a particle born halfway through gets the curve's middle.
    auto& growing = MakeSystem(world, [](ParticleSystem& s) {
        s.main.duration = 1.0f;
        s.main.startSize = RangedValue::Of(AnimationCurve::Linear(0, 1, 1, 3));
    });
    world.RunSeconds(0.5f);
    growing.Emit(1);
    // The curve climbs from 1 to 3 over a cycle of 1 s, so at 0.5 s it stands at 2.
    EXPECT_NEAR(growing.Particles().at(0).size, 2.0f, 1e-3f);
}

TEST(ParticleSystem, LoadsFromContent) {
    TestWorld world;
    GameObject& object = world.InstantiateYaml(R"(
name: Sparks
components:
  - ParticleSystem:
      main: {duration: 2, looping: false, startLifetime: [1, 2], startColor: "#ff0000", maxParticles: 50,
             stopAction: Callback}
      emission:
        rateOverTime: 0
        bursts: [{time: 0, count: 12}]
      shape: {shape: Sphere, radius: 0.5}
      sizeOverLifetime: {enabled: true, size: {curve: [[0, 1], [1, 0]], scale: 2}}
      colorOverLifetime: {enabled: true, color: {gradient: ["#ffffff", "#ffffff00"]}}
      OnSystemStopped:
        - {target: Smoke, call: ParticleSystem.Play}
children:
  - name: Smoke
    components:
      - ParticleSystem: {main: {playOnAwake: false}}
)");
    auto* system = object.GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    // A pair of numbers in the file is read as a range, and a curve as a curve with its scale.
    EXPECT_EQ(system->main.startLifetime.mode, RangedMode::Range);
    EXPECT_EQ(system->main.startColor.min, (Color{1, 0, 0, 1}));
    EXPECT_EQ(system->sizeOverLifetime.size.mode, RangedMode::Curve);
    // The curve has fallen to 0.75 at a quarter of the life, and the scale of 2 makes that 1.5.
    EXPECT_EQ(system->sizeOverLifetime.size.Evaluate(0.25f, 0.0f), 1.5f);
    EXPECT_EQ(system->colorOverLifetime.color.Evaluate(1.0f, 0.0f).a, 0.0f);
    world.RunSeconds(0.5f);
    ASSERT_EQ(system->ParticleCount(), 12);
    for (const Particle& p : system->Particles()) {
        EXPECT_GE(p.startLifetime, 1.0f);
        EXPECT_LE(p.startLifetime, 2.0f);
    }
    auto* smoke = object.GetTransform().Find("Smoke")->GetGameObject().GetComponent<ParticleSystem>();
    // Has playOnAwake off, so it stays idle until the parent's event calls its Play.
    EXPECT_FALSE(smoke->IsPlaying());
    world.RunSeconds(3.0f);
    // At 3.5 s the cycle of 2 s and the longest lifetime of 2 s are both over. The false leaves
    // out the children, since Smoke is playing by now.
    EXPECT_FALSE(system->IsAlive(false));
    EXPECT_TRUE(smoke->IsPlaying());
}

TEST(ParticleSystem, LocalParticlesFollowTheEmitterAndWorldOnesStay) {
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        SCOPED_TRACE(space == SimulationSpace::Local ? "local" : "world");
        TestWorld world;
        auto& system = MakeSystem(world, [&](ParticleSystem& s) { s.main.simulationSpace = space; });
        system.GetTransform().SetPosition({1, 0, 0});
        system.Emit(1);
        // Moved after the emission: a particle kept in local space goes along to 5, one kept in
        // world space stays at 1.
        system.GetTransform().SetPosition({5, 0, 0});
        world.Frame();
        const Vector3 seen = system.WorldPosition(system.Particles().at(0));
        EXPECT_EQ(seen, space == SimulationSpace::Local ? Vector3(5, 0, 0) : Vector3(1, 0, 0));
        // The first vertex is a left corner, half of the default size of 1 from the centre.
        EXPECT_EQ(system.BuildGeometry(kZero3, kIdentity).vertices.at(0).position.x, seen.x - 0.5f);
    }
}

TEST(ParticleSystem, GoesIntoTheFrameAsOneMeshBesideSkinnedModels) {
    TestWorld world;
    world.Spawn<Camera>("Camera");
    auto& system = MakeSystem(world, [](ParticleSystem& s) { s.main.startColor = Color{0, 1, 0, 1}; });
    system.Emit(3);
    GameObject& strip = world->GetContent().Load<Model>("common/models/bending_strip.gltf")->Instantiate();
    strip.GetTransform().SetPosition({0, 0, 4});
    // Draw items are told apart by their vertex counts: 12 for the particles, 8 for the strip.
    // Gives null when none matches.
    const auto find = [](const Frame& frame, int vertices) -> const DrawItem* {
        for (const DrawItem& item : frame.cameras.at(0).items) {
            if (item.mesh->VertexCount() == vertices) return &item;
        }
        return nullptr;
    };

    Frame frame = world->Service<SceneRenderer>()->BuildFrame();
    // Three quads of four vertices in a single mesh; vertex 11, checked below, is the last of
    // them.
    const DrawItem* quads = find(frame, 12);
    ASSERT_NE(quads, nullptr);
    EXPECT_EQ(quads->mesh->TriangleCount(0), 6);
    EXPECT_EQ(quads->mesh->Colors().at(11), (Color{0, 1, 0, 1}));
    EXPECT_NE(quads->material->GetShader(), nullptr);
    int stripItems = 0;
    for (const DrawItem& item : frame.cameras.at(0).items) {
        if (item.mesh->VertexCount() == 8) {
            ++stripItems;
            // The fourth column of the matrix holds the translation, here where the strip was
            // placed.
            EXPECT_EQ(Vector3(item.world[3]), Vector3(0, 0, 4));
        }
    }
    EXPECT_EQ(stripItems, 2);  // one a submesh

    auto& box = world->CreateAsset<Mesh>(Primitives::Box());
    system.rendering.renderMode = ParticleRenderMode::Mesh;
    system.rendering.mesh = &box;
    // Replaces the frame that quads points into, so that pointer must not be used from here on.
    frame = world->Service<SceneRenderer>()->BuildFrame();
    // The three boxes are joined in one mesh, which has three times the vertices and triangles of
    // one.
    const DrawItem* boxes = find(frame, 3 * box.VertexCount());
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->mesh->TriangleCount(0), 3 * box.TriangleCount(0));
}

TEST(ParticleSystem, ScalesByTheHierarchyItsOwnScaleOrOnlyTheShape) {
    // The parent's 2/3 times the system's own 3 makes 2 for the whole hierarchy. Hierarchy stores
    // 1 and shows it at 2, while Local uses only the system's 3. Shape scales the emitter's offset
    // to 2 before storing it, and the particle is then shown unscaled.
    const struct {
        ScalingMode mode;
        Vector3 stored;  // where the particle is kept, in the system's space
        Vector3 seen;    // where it is in the world
    } cases[] = {
        {ScalingMode::Hierarchy, {1, 0, 0}, {2, 0, 0}},
        {ScalingMode::Local, {1, 0, 0}, {3, 0, 0}},
        {ScalingMode::Shape, {2, 0, 0}, {2, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TestWorld world;
        GameObject& parent = world.Create("Parent");
        parent.GetTransform().SetLocalScale(Vector3(2.0f / 3.0f));
        auto& system = world.Create("Sparks", &parent).AddComponent<ParticleSystem>();
        system.GetTransform().SetLocalScale(Vector3(3.0f));
        system.main.scalingMode = c.mode;
        system.shape.shape = EmitterShape::None;
        system.shape.position = {1, 0, 0};
        system.Emit(1);
        const Particle& p = system.Particles().at(0);
        // Compared with a tolerance, as 2/3 has no exact value in a float.
        EXPECT_NEAR(glm::distance(p.position, c.stored), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(system.WorldPosition(p), c.seen), 0.0f, 1e-5f);
    }
}

TEST(ParticleSystem, EmitsOneAtAPlaceAndDropsParticlesWithoutAStartLifetime) {
    TestWorld world;
    auto& system = MakeSystem(world, [](ParticleSystem& s) {
        s.main.startSpeed = 3.0f;
        s.main.startSize = 0.5f;
        s.main.maxParticles = 3;
    });
    system.GetTransform().SetPosition({10, 0, 0});
    system.EmitAt({1, 2, 3}, 2.0f);
    system.EmitAt({4, 5, 6});
    ASSERT_EQ(system.ParticleCount(), 2);
    EXPECT_EQ(system.Particles()[0].position, Vector3(1, 2, 3))
        << "the simulation space, not moved by the shape";
    // The start speed of 3 is not applied to a particle placed with EmitAt.
    EXPECT_EQ(system.Particles()[0].velocity, Vector3(0));
    EXPECT_EQ(system.Particles()[0].size, 2.0f);
    EXPECT_EQ(system.Particles()[1].size, 0.5f) << "no size keeps the start size";
    system.EmitAt({0, 0, 0});
    // The third particle filled the system, so this one is dropped.
    system.EmitAt({0, 0, 0});
    EXPECT_EQ(system.ParticleCount(), 3) << "the maximum count holds";

    std::vector<Particle> particles(3);
    ASSERT_EQ(system.GetParticles(particles), 3);
    // Only the start lifetime is cleared; the remaining one stays as read, and the particle goes
    // all the same.
    particles[1].startLifetime = 0.0f;
    system.SetParticles(particles);
    ASSERT_EQ(system.ParticleCount(), 2);
    // The third particle, placed at the origin, has moved up into the slot of the one at (4, 5,
    // 6).
    EXPECT_EQ(system.Particles()[1].position, Vector3(0)) << "the order stays, without the killed one";
}
