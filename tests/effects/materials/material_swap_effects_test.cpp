// Material swaps by slot index, flag and index, and private copies panned to random grid steps.
#include <gtest/gtest.h>

#include <set>

#include "effects/materials/material_swap_effects.h"
#include "engine/object/game_object.h"
#include "engine/render/shader.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Each call makes a new material, so the tests can identify it by its address.
Material& Lit(TestWorld& world) { return world->CreateAsset<Material>(LoadShader("lit")); }

// Replaces the renderer's whole slot list, so the number of slots is the number of materials
// passed in.
MeshRenderer& Box(TestWorld& world, const char* name, std::vector<Ref<Material>> slots) {
    auto& renderer = world.Create(name).AddComponent<MeshRenderer>();
    renderer.Materials() = std::move(slots);
    return renderer;
}

Vector2 Offset(const Material& m) {
    const Vector4 st = m.GetVector("_MainTex_ST");
    return {st.z, st.w};
}

}  // namespace

TEST(ChangeMaterialEffect, EachRendererTakesItsOwnListsEntryAndAnIndexOutsideChangesNothing) {
    TestWorld world;
    Material &a0 = Lit(world), &a1 = Lit(world), &b0 = Lit(world), &b1 = Lit(world);
    MeshRenderer& a = Box(world, "A", {&a0});
    MeshRenderer& b = Box(world, "B", {&b0});
    GameObject& holder = world.Create("Swap");
    holder.SetActive(false);
    auto& effect = holder.AddComponent<ChangeMaterialEffect>();
    // Each entry pairs a renderer with its own list, so one index gives different materials: index
    // 1 means a1 for A and b1 for B.
    effect.MaterialDataList = {{&a, {&a0, &a1}}, {&b, {&b0, &b1}}};
    effect.IndexOnEnable = 1;
    // Activating the holder applies IndexOnEnable, which is why the lists and the index are set
    // while it is inactive.
    holder.SetActive(true);
    EXPECT_EQ(a.Material().Get(), &a1);
    EXPECT_EQ(b.Material().Get(), &b1);
    // Both lists have two entries, so 2 is the first index past the end and -1 lies below the
    // start.
    effect.ChangeMaterialToSlotIndex(2);
    effect.ChangeMaterialToSlotIndex(-1);
    EXPECT_EQ(a.Material().Get(), &a1);

    // Here one list serves all the renderers, so index 0 puts a0 on B too. The list has a single
    // entry, which makes index 1 out of range.
    auto& byIndex = world.Spawn<MaterialChangeByIndexEffect>("ByIndex");
    byIndex.MaterialList = {&a0};
    byIndex.RendererList = {&a, &b};
    byIndex.Execute(0);
    EXPECT_EQ(b.Material().Get(), &a0);
    byIndex.Execute(1);
    EXPECT_EQ(b.Material().Get(), &a0);

    auto& byBool = world.Spawn<MaterialChangeByBoolEffect>("ByBool");
    byBool.MaterialForTrue = &b0;
    byBool.MaterialForFalse = &b1;
    byBool.RendererList = {&a, &b};
    // The very first flag is false, and it must still be applied, since no earlier call has set a
    // material. Repeating it must leave the same result.
    byBool.Execute(false);
    byBool.Execute(false);
    EXPECT_EQ(a.Material().Get(), &b1);
    byBool.Execute(true);
    EXPECT_EQ(b.Material().Get(), &b0);
}

TEST(RandomMaterialsInstance, PansPrivateCopiesToGridStepsAndAZeroRangeNotAtAll) {
    // The range is the number of steps that OffsetVector is divided into, with both ends included.
    // Range 4 gives 0.5 + k / 4 for k from 0 to 4, and range 1 gives 0.5 or 1.5. Range 0 stays at
    // the base without dividing by zero.
    const struct {
        Vector2Int range;
        std::set<float> xs, ys;  // with OffsetVector (1, 1) from BaseOffsetVector (0.5, 0.5)
    } cases[] = {
        {{4, 1}, {0.5f, 0.75f, 1, 1.25f, 1.5f}, {0.5f, 1.5f}},
        {{0, 2}, {0.5f}, {0.5f, 1, 1.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("range {} {}", c.range.x, c.range.y));
        TestWorld world;
        Material& shared = Lit(world);
        MeshRenderer& box = Box(world, "Box", {&shared});
        box.GetGameObject().SetActive(false);
        auto& effect = box.GetGameObject().AddComponent<RandomMaterialsInstance>();
        effect.Renderer = &box;
        effect.OffsetVector = {1, 1};
        effect.OffsetVectorRange = c.range;
        effect.BaseOffsetVector = {0.5f, 0.5f};
        box.GetGameObject().SetActive(true);
        std::set<float> xs, ys;
        // At most five values are possible on each axis, so 200 even draws practically never miss
        // one. The grid values are exact in floats, which lets the sets be compared directly.
        for (int i = 0; i < 200; ++i) {
            effect.Execute();
            // The material is fetched again in each round because every run puts new copies into
            // the slots.
            const Material& copy = *box.Material();
            EXPECT_NE(&copy, &shared);
            xs.insert(Offset(copy).x);
            ys.insert(Offset(copy).y);
        }
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(ys, c.ys);
        EXPECT_EQ(Offset(shared), Vector2(0, 0)) << "the shared material is never changed";
    }
}

TEST(RandomMaterialsInstance, ReleasesEachRunsCopiesAndSkipsMissingSlots) {
    TestWorld world;
    Material &first = Lit(world), &second = Lit(world);
    MeshRenderer& box = Box(world, "Box", {&first, &second});
    box.GetGameObject().SetActive(false);
    auto& effect = box.GetGameObject().AddComponent<RandomMaterialsInstance>();
    effect.Renderer = &box;
    // The box has two slots, so only index 1 exists; 5 and -1 must be passed over without touching
    // any slot.
    effect.MaterialIndexList = {1, 5, -1};
    box.GetGameObject().SetActive(true);
    // Enabling has already made the first run. The Ref doesn't keep the copy alive: it turns false
    // once the material is destroyed, and so the test can follow the copy's lifetime.
    const Ref<Material> run1 = box.Materials()[1];
    EXPECT_NE(run1.Get(), &second);
    EXPECT_EQ(box.Materials()[0].Get(), &first) << "unlisted slots keep the shared material";
    effect.Execute();
    const Ref<Material> run2 = box.Materials()[1];
    // The old copy is checked after a frame, by which time its release must have taken effect.
    world.Frame();
    EXPECT_FALSE(run1) << "the previous run's copy is released";
    EXPECT_TRUE(run2);
    // Only the component is destroyed, not the box, so the copies have to go with the component
    // itself. The shared material in slot 0 must stay alive.
    Destroy(&effect);
    world.Frame();
    EXPECT_FALSE(run2) << "destroying the component releases its copies";
    EXPECT_TRUE(Ref<Material>(&first));

    GameObject& unused = world.Create("Unused");
    unused.SetActive(false);
    // This component has no renderer and never runs, so it has no copies to release. There is no
    // expectation: the test passes if destroying it doesn't crash.
    unused.AddComponent<RandomMaterialsInstance>().ExecuteOnEnable = false;
    unused.SetActive(true);
    Destroy(&unused);
    world.Frame();
}
