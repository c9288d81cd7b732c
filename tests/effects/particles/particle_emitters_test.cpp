// Particle emitters: the registry by ID, the invokers, the pre-emitter, the factor setters and the grid
// spawners.
#include <gtest/gtest.h>

#include "effects/particles/particle_effect_pre_emit_on_awake.h"
#include "effects/particles/particle_emit_invokers.h"
#include "effects/particles/particle_system_emit.h"
#include "effects/particles/particle_system_factor_setters.h"
#include "effects/particles/particle_system_spawners.h"
#include "effects/particles/particle_system_utility_qel.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/object/transform.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Quiet, long-lived particles that stay where they are emitted.
constexpr const char* kQuietSystem =
    "ParticleSystem: {main: {playOnAwake: false, startLifetime: 100, startSpeed: 0, maxParticles: 5000}, "
    "emission: {rateOverTime: 0}, shape: {enabled: false}}";

// The YAML with each "SYSTEM" replaced by the quiet system.
std::string WithSystem(std::string yaml, const char* system = kQuietSystem) {
    // The search resumes at the start of the inserted text. It ends because the systems used here
    // don't contain the upper-case word; one that did would be replaced without end.
    for (size_t at = yaml.find("SYSTEM"); at != std::string::npos; at = yaml.find("SYSTEM", at)) {
        // The 6 is the length of "SYSTEM". The inserted text is a complete key and value, so the
        // word can stand wherever a component entry may, in a block list or in a bracketed one.
        yaml.replace(at, 6, system);
    }
    return yaml;
}

// The object must exist and carry a particle system, since neither lookup is checked for null.
ParticleSystem& System(TestWorld& world, const char* name) {
    return *world->FindObject(name)->GetComponent<ParticleSystem>();
}

}  // namespace

TEST(ParticleSystemEmit, EmitsByIDAtAPlaceAndReportsUnknownIDs) {
    TestWorld world;
    world.LoadScene(WithSystem(R"(
objects:
  - name: Sparks
    components:
      - SYSTEM
      - ParticleSystemEmit: {ID: Sparks, DefaultEmitCount: 4}
  - name: Invoker
    position: [1, 0, 0]
    components:
      - ParticleSystemEmitInvoker: {ID: Sparks}
      - ParticleSystemEmitInvokerAdvanced: {ID: Sparks, UseCustomRotation: true, CustomRotation: [0, 90, 0]}
      - ParticleSystemEmitInvokerMultiple: {IDList: [Sparks, Sparks]}
      - ParticleSystemEmitChangeAmount: {ID: Sparks}
      - ParticleSystemEmitSetColor: {ID: Sparks, Color: "#ff0000"}
)"));
    ParticleSystem& sparks = System(world, "Sparks");
    Transform& sparksTransform = sparks.GetTransform();
    GameObject& invoker = *world->FindObject("Invoker");

    // The emitter's transform is moved to the given place and left there, which is why the
    // transform can be checked after the call.
    ParticleSystemEmit::Emit("Sparks", {0, 2, 0});
    EXPECT_EQ(sparks.ParticleCount(), 4);
    EXPECT_EQ(sparksTransform.Position(), Vector3(0, 2, 0));

    auto& simple = *invoker.GetComponent<ParticleSystemEmitInvoker>();
    simple.EmitWithMyPosition();
    EXPECT_EQ(sparksTransform.Position(), Vector3(1, 0, 0));
    invoker.GetTransform().SetPosition({5, 0, 0});
    simple.EmitWithMyPosition();
    EXPECT_EQ(sparksTransform.Position(), Vector3(5, 0, 0)) << "the current position each time";
    // Three emissions of the default 4 so far: one by ID and two through the invoker.
    EXPECT_EQ(sparks.ParticleCount(), 12);

    // The call without a count adds another 4, which makes 16. The explicit position is used
    // instead of the invoker's own.
    invoker.GetComponent<ParticleSystemEmitInvokerAdvanced>()->Emit(Vector3(0, 0, 3));
    EXPECT_NEAR(EulerAngles(sparksTransform.Rotation()).y, 90.0f, 1e-3f);
    EXPECT_EQ(sparksTransform.Position(), Vector3(0, 0, 3));

    // Lowers the emitter's default count from 4 to 1. The list names Sparks twice, so the next
    // call adds 1 + 1 and the total goes from 16 to 18.
    invoker.GetComponent<ParticleSystemEmitChangeAmount>()->Apply(1);
    invoker.GetComponent<ParticleSystemEmitInvokerMultiple>()->Emit();
    EXPECT_EQ(sparks.ParticleCount(), 18) << "one for each ID of the list";

    invoker.GetComponent<ParticleSystemEmitSetColor>()->SetColor();
    EXPECT_EQ(ParticleSystemUtilityQel::GetStartColor(sparks), (Color{1, 0, 0, 1}));

    // Announced before the call that logs it.
    world.ExpectError("No ParticleSystemEmit with ID \"Missing\"");
    ParticleSystemEmit::Emit("Missing");
    auto& quiet = *invoker.GetComponent<ParticleSystemEmitSetColor>();
    // The ID is changed on a live component, so each call has to look its emitter up again and
    // must cope with not finding one.
    quiet.ID = "Missing";
    quiet.SetColor(kBlack);
    invoker.GetComponent<ParticleSystemEmitChangeAmount>()->ID = "Missing";
    invoker.GetComponent<ParticleSystemEmitChangeAmount>()->Apply(50);
    EXPECT_EQ(sparks.ParticleCount(), 18);
}

TEST(ParticleSystemEmit, ADuplicateIDStaysOutAndItsDisableDropsTheFirst) {
    TestWorld world;
    // Registration happens while the scene loads, so the error has to be expected before
    // LoadScene.
    world.ExpectError("\"Sparks\" is already registered");
    world.LoadScene(WithSystem(R"(
objects:
  - {name: First, components: [SYSTEM, {ParticleSystemEmit: {ID: Sparks, DefaultEmitCount: 1}}]}
  - {name: Second, components: [SYSTEM, {ParticleSystemEmit: {ID: Sparks, DefaultEmitCount: 1}}]}
)"));
    ParticleSystemEmit::Emit("Sparks");
    EXPECT_EQ(System(world, "First").ParticleCount(), 1);
    EXPECT_EQ(System(world, "Second").ParticleCount(), 0);
    // Removal goes by ID and not by owner. Second was not the registered emitter, yet disabling it
    // empties the entry that First held.
    world->FindObject("Second")->SetActive(false);
    EXPECT_EQ(ParticleSystemEmit::Find("Sparks"), nullptr);
    GameObject& first = *world->FindObject("First");
    // First is still active, but registration takes place on enabling, so it has to be switched
    // off and on to return to the registry.
    first.SetActive(false);
    first.SetActive(true);
    EXPECT_NE(ParticleSystemEmit::Find("Sparks"), nullptr) << "enabled again, it registers again";
}

TEST(ParticleEffectPreEmitOnAwake, EmitsBehindTheCameraOnceAndPutsTheSystemBack) {
    TestWorld world;
    // This system simulates in world space, unlike the quiet one. The particles' positions then
    // read as world positions and don't follow the transform when it is put back.
    world.LoadScene(WithSystem(R"(
objects:
  - {name: Camera, position: [0, 0, -10]}
  - name: Sparks
    position: [3, 0, 0]
    components:
      - SYSTEM
      - ParticleEffectPreEmitOnAwake: {PS: ., PSTransform: ., CameraTransform: /Camera, EmitCount: 7,
                                        BackDistance: 100}
)",
                               "ParticleSystem: {main: {playOnAwake: false, startLifetime: 100, startSpeed: "
                               "0, simulationSpace: World}, "
                               "emission: {rateOverTime: 0}, shape: {enabled: false}}"));
    ParticleSystem& sparks = System(world, "Sparks");
    // Checked without running a frame, because the emission happens during the load.
    ASSERT_EQ(sparks.ParticleCount(), 7);
    // The camera stands at z = -10 and looks along +z, so 100 units behind it is z = -110. The x
    // of 0 is the camera's too, not the 3 of the system's own place.
    EXPECT_EQ(sparks.Particles()[0].position, Vector3(0, 0, -110));
    EXPECT_EQ(sparks.GetTransform().Position(), Vector3(3, 0, 0));
    EXPECT_FALSE(sparks.IsEmitting());
}

TEST(ParticleSystemFactorSetters, MapFactorsOntoRatesAndTheCachedStartSize) {
    TestWorld world;
    GameObject& object = world.InstantiateYaml(WithSystem(R"(
name: Sparks
components:
  - SYSTEM
  - ParticleSystemSetEmissionRateByNormalizedFactor: {EmissionValueRange: [10, 20]}
  - ParticleSystemSetStartSizeByNormalizedFactor: {}
  - ParticleSystemSetEmissionEnabledEffect: {PS: .}
)"));
    auto& ps = *object.GetComponent<ParticleSystem>();
    auto& rate = *object.GetComponent<ParticleSystemSetEmissionRateByNormalizedFactor>();
    // Factors are held to 0 to 1 and spread over 10 to 20, so 2 gives 20 and -1 gives 10. The
    // scale curve eases in and out: at 0.25 it yields 0.15625, hence 10 + 1.5625 = 11.5625.
    const struct {
        float factor;
        bool overTime, useCurve;
        float expected;
    } cases[] = {
        {0.5f, true, false, 15}, {2, true, false, 20}, {-1, false, false, 10}, {0.25f, true, true, 11.5625f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("factor {} over time {} curve {}", c.factor, c.overTime, c.useCurve));
        rate.UseEmissionOverTime = c.overTime;
        rate.UseScaleCurve = c.useCurve;
        rate.Execute(c.factor);
        // The flag picks which of the two rates is written, so the value is read from the same
        // one.
        const RangedValue& written = c.overTime ? ps.emission.rateOverTime : ps.emission.rateOverDistance;
        EXPECT_NEAR(written.Evaluate(0, 0), c.expected, 1e-4f);
    }

    auto& size = *object.GetComponent<ParticleSystemSetStartSizeByNormalizedFactor>();
    // Set before the first Execute, which caches it. The results follow from this 0.5: 0.5 * 50 =
    // 25 at factor 0.5 and 0.5 * 100 = 50 at factor 1. Scaling the written 25 again would give
    // 2500.
    ps.main.startSize = 0.5f;
    size.Execute(0.5f);
    EXPECT_EQ(ps.main.startSize.Evaluate(0, 0), 25.0f);
    size.SetFactor(1);
    size.Execute();
    EXPECT_EQ(ps.main.startSize.Evaluate(0, 0), 50.0f) << "scales the size cached first, never compounds";
    // In this mode the cached 0.5 plays no part: a factor of 0.1 gives 0.1 * 100 = 10, where the
    // cached size would have made it 5.
    size.UseStartSizeMultiplier = true;
    size.Execute(0.1f);
    EXPECT_EQ(ps.main.startSize.Evaluate(0, 0), 10.0f);

    auto& emission = *object.GetComponent<ParticleSystemSetEmissionEnabledEffect>();
    // Without an argument the component's own setting is applied, which is off here. An argument
    // takes its place.
    emission.Execute();
    EXPECT_FALSE(ps.emission.enabled);
    emission.Execute(true);
    EXPECT_TRUE(ps.emission.enabled);
}

TEST(ParticleSystemSpawnInBoxController, FillsTheBoxFromItsCorner) {
    TestWorld world;
    GameObject& object = world.InstantiateYaml(WithSystem(R"(
name: Box
position: [1, 2, 3]
components: [SYSTEM, ParticleSystemSpawnInBoxController]
)"));
    auto& ps = *object.GetComponent<ParticleSystem>();
    object.GetComponent<ParticleSystemSpawnInBoxController>()->Emit();
    // Five cells along each axis, 5 * 5 * 5. With z innermost and x outermost, a step in z is one
    // index, a step in y is 5 and a step in x is 25.
    ASSERT_EQ(ps.ParticleCount(), 125);
    const auto& p = ps.Particles();
    // The box is 2 wide around (1, 2, 3), so its lowest corner is (0, 1, 2). The first centre lies
    // half a step of 0.2 inside it.
    EXPECT_NEAR(glm::distance(p[0].position, Vector3(0.1f, 1.1f, 2.1f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(p[1].position, p[0].position + Vector3(0, 0, 0.2f)), 0.0f, 1e-5f)
        << "z innermost";
    EXPECT_NEAR(glm::distance(p[25].position, p[0].position + Vector3(0.2f, 0, 0)), 0.0f, 1e-5f)
        << "x outermost";
    for (const Particle& particle : p) {
        EXPECT_GE(particle.size, 0.15f);
        EXPECT_LE(particle.size, 0.25f);
    }
    Overlay overlay;
    overlay.DrawFrom(*object.GetComponent<ParticleSystemSpawnInBoxController>(), true);
    ASSERT_EQ(overlay.CountOf(Overlay::ShapeKind::WireBox), 1) << "the volume's outline when selected";
    // For a wire box the first vector is the centre and the second the edge lengths, not the
    // opposite corner.
    EXPECT_EQ(overlay.Shapes()[0].from, Vector3(1, 2, 3));
    EXPECT_EQ(overlay.Shapes()[0].to, Vector3(2, 2, 2));
}

TEST(ParticleSystemSpawnInGrid, LaysCellsOverTheAreaOrInsideThePolygon) {
    // A right triangle over a 3 x 1 box: of the 3 x 3 cells of size 1, centres (0.5, 0.5) and (1.5, 0.5) lie
    // under its hypotenuse y = 1 - x / 3.
    const std::vector<Vector2> vertices = {{0, 0}, {3, 0}, {0, 1}};
    const std::vector<int> indices = {0, 1, 2};
    // The cell is the 3 units of width divided by the cell count, which is capped by maxCubes. At
    // most 2 cells makes each 1.5 wide, and a cube size of 0 falls back on the cap, 3 / 6 = 0.5.
    // Centres on the hypotenuse count: at 0.5 the row y = 0.25 holds five up to x = 2.25 and the
    // row y = 0.75 holds two, 7 in all.
    const struct {
        float minCubeSize;
        int maxCubes, expected;
        float cell;
    } cases[] = {{1, 20, 2, 1.0f}, {0.5f, 20, 7, 0.5f}, {1, 2, 1, 1.5f}, {0, 6, 7, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("cube size {} at most {}", c.minCubeSize, c.maxCubes));
        TestWorld world;
        GameObject& object =
            world.InstantiateYaml(WithSystem("name: Grid\ncomponents: [SYSTEM, {ParticleSystemSpawnInGrid: "
                                             "{PS: ., UseMinMaxOfDiscardedArea: true}}]\n"));
        auto& grid = *object.GetComponent<ParticleSystemSpawnInGrid>();
        grid.MinCubeSize = c.minCubeSize;
        grid.MaxCubesInAxis = c.maxCubes;
        // Called directly with the polygon, as the listener would be when a surface is discarded.
        grid.OnSurfaceDiscardedListener(vertices, indices);
        auto& ps = *object.GetComponent<ParticleSystem>();
        ASSERT_EQ(ps.ParticleCount(), c.expected);
        // The area's lowest corner is the origin, so the first centre lies half a cell from it on
        // both axes.
        EXPECT_EQ(ps.Particles()[0].position, Vector3(c.cell / 2, c.cell / 2, 0));
        EXPECT_EQ(ps.Particles()[0].size, c.cell);
    }

    TestWorld world;
    GameObject& object = world.InstantiateYaml(
        WithSystem("name: Grid\ncomponents: [SYSTEM, {ParticleSystemSpawnInGrid: {PS: ., "
                   "MinXYLimits: [0, 0], MaxXYLimits: [4, 1], ParticleCountPerAxis: 4}}]\n"));
    auto& grid = *object.GetComponent<ParticleSystemSpawnInGrid>();
    auto& ps = *object.GetComponent<ParticleSystem>();
    // Four cells over an x extent of 4 are 1 wide, and the same four are laid along y although
    // that extent is only 1. The last centre is therefore (3.5, 3.5), above the limit.
    grid.SpawnInFullArea();
    ASSERT_EQ(ps.ParticleCount(), 16) << "the x extent sizes both axes";
    EXPECT_EQ(ps.Particles()[15].position, Vector3(3.5f, 3.5f, 0));
    ps.Clear();
    // UseMinMaxOfDiscardedArea is left unset here, so the grid comes from the limits and the
    // triangle only filters it. The centres (0.5, 0.5) and (1.5, 0.5) remain.
    grid.OnSurfaceDiscardedListener(vertices, indices);
    EXPECT_EQ(ps.ParticleCount(), 2) << "the authored grid, clipped";
}
