// Particles and animation on the CPU, as particles, poses or vertices per second.
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/content/content.h"
#include "engine/log/log.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/world/world.h"

namespace {

using namespace engine;

// A full system of 1000 particles under gravity, noise and the over-lifetime modules, stepped a frame.
void ParticleStep(benchmark::State& state) {
    Log::SetEcho(false);
    World world;
    GameObject& object = world.CreateObject("Sparks");
    auto& system = object.AddComponent<ParticleSystem>();
    system.main.maxParticles = 1000;
    // A lifetime of 1000 is some 60,000 steps of a sixtieth, so a shorter run does not lose its
    // particles to old age halfway.
    system.main.startLifetime = 1000.0f;
    system.main.gravityModifier = 1.0f;
    system.noise.enabled = true;
    system.sizeOverLifetime.enabled = true;
    system.sizeOverLifetime.size = RangedValue::Of(AnimationCurve::Linear(0, 1, 1, 0));
    system.shape.shape = EmitterShape::Sphere;
    system.Emit(1000);
    for (auto _ : state) system.Simulate(1.0f / 60.0f);
    // The count is read after the loop, so the rate takes every step to have moved as many
    // particles as are alive at the end.
    state.SetItemsProcessed(state.iterations() * system.ParticleCount());
}
BENCHMARK(ParticleStep);

// The same particles turned into camera-facing quads.
void ParticleQuads(benchmark::State& state) {
    Log::SetEcho(false);
    World world;
    auto& system = world.CreateObject("Sparks").AddComponent<ParticleSystem>();
    system.main.maxParticles = 1000;
    system.main.startLifetime = 1000.0f;
    system.shape.shape = EmitterShape::Sphere;
    system.rendering.sortMode = ParticleSortMode::ByDistance;
    system.Emit(1000);
    // Nothing is simulated between iterations, so the same particles are sorted and expanded from
    // the same camera position every time; DoNotOptimize stops the compiler from dropping geometry
    // that nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(system.BuildGeometry({0, 0, -10}, kIdentity));
    state.SetItemsProcessed(state.iterations() * system.ParticleCount());
}
BENCHMARK(ParticleQuads);

// The sample strip skinned with both blend shapes on, many times over.
void SkinStrip(benchmark::State& state) {
    Log::SetEcho(false);
    World world;
    Model* model = world.GetContent().Load<Model>("common/models/bending_strip.gltf");
    // This has to return before the timed loop: without the model there is nothing to instantiate.
    if (!model) {
        state.SkipWithError("the sample model did not load");
        return;
    }
    GameObject& strip = model->Instantiate();
    auto* renderer = strip.GetComponentInChildren<SkinnedMeshRenderer>();
    // Weights other than zero on shapes 0 and 1 give the bake both shapes to blend.
    renderer->SetBlendShapeWeight(0, 50);
    renderer->SetBlendShapeWeight(1, 50);
    // Turning the tip bends the strip out of its loaded pose. It is done once, before timing, so
    // each bake repeats the same work.
    strip.GetTransform().Find("Root/Tip")->SetLocalEulerAngles({0, 0, 30});
    for (auto _ : state) benchmark::DoNotOptimize(renderer->Bake());
    // One bake counts as all the vertices of the mesh, which makes the rate comparable between
    // meshes of different sizes.
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(renderer->SharedMesh()->positions.size()));
}
BENCHMARK(SkinStrip);

}  // namespace
