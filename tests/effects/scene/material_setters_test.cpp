// Material setters: distinct pans on own instances, shared pans by slot, material lists and random picks.
#include <gtest/gtest.h>

#include <set>

#include "effects/scene/material_setters.h"
#include "engine/object/game_object.h"
#include "engine/render/shader.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// `count` renderers under one object, each with a single slot holding `material`.
GameObject& Shelf(TestWorld& world, int count, Material& material) {
    // All boxes start out with the very same material, so any difference seen later was made by
    // the setter under test.
    GameObject& shelf = world.Create("Shelf");
    for (int i = 0; i < count; ++i) {
        world.Create(fmt::format("Box {}", i), &shelf).AddComponent<MeshRenderer>().SetMaterial(material);
    }
    return shelf;
}

// The vector holds the tiling in x and y and the offset in z and w, so the pan is its second half.
Vector2 Pan(const Material& material) {
    const Vector4 st = material.GetVector("_MainTex_ST");
    return {st.z, st.w};
}

}  // namespace

TEST(SetMaterialInstancesRandomPan, GivesEachInstanceADistinctStepAndMakesInstancesOnce) {
    // Sixteen renderers over 16 steps use each step once. Twenty over 16 have to reuse some, so 16
    // remain distinct. A range of 0 leaves one step for all three.
    const struct {
        int renderers, range;
        size_t distinct;
    } cases[] = {{16, 16, 16}, {20, 16, 16}, {3, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} renderers over {} steps", c.renderers, c.range));
        TestWorld world;
        Material& shared = world->CreateAsset<Material>(LoadShader("lit"));
        GameObject& shelf = Shelf(world, c.renderers, shared);
        // The setter works on enabling, so the object is kept inactive until the list and the
        // range are filled in; activating it then does the run.
        shelf.SetActive(false);
        auto& pan = shelf.AddComponent<SetMaterialInstancesRandomPan>();
        for (MeshRenderer* r : shelf.GetComponentsInChildren<MeshRenderer>(true))
            pan.RendererList.emplace_back(r);
        pan.OffsetVectorRange = c.range;
        shelf.SetActive(true);
        std::vector<Material*> first;
        std::set<float> steps;
        for (const auto& r : pan.RendererList) {
            first.push_back(r->Material().Get());
            EXPECT_NE(r->Material().Get(), &shared);
            const Vector2 offset = Pan(*r->Material());
            EXPECT_EQ(offset.x, 0.0f);
            EXPECT_GE(offset.y, 0.0f);
            EXPECT_LT(offset.y, 1.0f);
            // Offsets are whole sixteenths, which a float holds exactly: 0.1875 * 16 gives 3. That
            // is why the steps can be compared below without a tolerance.
            steps.insert(offset.y * 16);
        }
        EXPECT_EQ(steps.size(), c.distinct);
        for (float step : steps) EXPECT_EQ(step, std::round(step));

        shelf.SetActive(false);
        shelf.SetActive(true);
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(pan.RendererList[i]->Material().Get(), first[i]) << "instances are made once";
        }
    }
}

TEST(SetMaterialInstancesRandomPanVariants, ShareInstancesBySlotOrGroupAndSkipEmptyLists) {
    TestWorld world;
    Material& shared = world->CreateAsset<Material>(LoadShader("lit"));
    Material& other = world->CreateAsset<Material>(LoadShader("lit"));
    GameObject& shelf = Shelf(world, 4, shared);
    std::vector<MeshRenderer*> r = shelf.GetComponentsInChildren<MeshRenderer>();
    // Only the first renderer gets a second slot, so slot 1 exists on it and is missing on the
    // others.
    r[0]->Materials().emplace_back(&other);

    auto& indexed = shelf.AddComponent<SetMaterialInstancesRandomPanIndexed>();
    indexed.Execute();  // an empty list does nothing
    // Each entry is a renderer and a slot number. One copy is shared by all entries, though their
    // slots differ: slot 1 of the first renderer and slot 0 of the third end up with the same
    // material.
    indexed.RendererDataList = {{r[0], 1}, {r[1], 1}, {r[2], 0}};
    indexed.Execute();
    Material* copy = r[0]->Materials()[1].Get();
    EXPECT_NE(copy, &other);
    EXPECT_EQ(r[1]->Materials().size(), 1u) << "a renderer without the slot is left alone";
    EXPECT_EQ(r[2]->Material().Get(), copy);
    EXPECT_GE(Pan(*copy).y, 0.0f);
    EXPECT_LE(Pan(*copy).y, 1.0f);
    indexed.Execute();
    EXPECT_NE(r[0]->Materials()[1].Get(), copy) << "a new copy on every run";

    auto& grouped = shelf.AddComponent<SetMaterialInstancesRandomPanSharedRenderer>();
    // The first two renderers form a group and share one copy. The empty group in the middle must
    // be stepped over without disturbing the one after it.
    grouped.RendererList = {{{r[0], r[1]}}, {}, {{r[3]}}};
    grouped.Execute();
    EXPECT_EQ(r[0]->Material().Get(), r[1]->Material().Get());
    EXPECT_NE(r[0]->Material().Get(), r[3]->Material().Get());
    EXPECT_NE(Pan(*r[0]->Material()).y, Pan(*r[3]->Material()).y) << "distinct steps per group";

    auto& random = shelf.AddComponent<SetRandomMaterialIndexed>();
    random.RendererDataList = {{r[3], 0}};
    random.Execute();  // no materials: nothing
    EXPECT_NE(r[3]->Material().Get(), &other);
    // With a single material in the list the random pick is certain.
    random.MaterialList = {&other};
    random.Execute();
    EXPECT_EQ(r[3]->Material().Get(), &other);

    auto& all = shelf.AddComponent<SetMaterialsToRenderersEffect>();
    // Both renderers have one slot at this point, so a size of 2 shows that the whole list
    // replaces their materials and not just the first slot.
    all.RendererList = {r[1], r[2]};
    all.MaterialList = {&shared, &other};
    all.Execute();
    EXPECT_EQ(r[2]->Materials().size(), 2u);
    EXPECT_EQ(r[1]->Materials()[1].Get(), &other);
}
