// The transform registry, ID and tag carriers, the template table, the layer asset and frame settings.
#include <gtest/gtest.h>

#include "core/services/frame_rate_settings.h"
#include "core/services/id_to_prefab_data_so.h"
#include "core/services/physics_matrix_and_layers_data_so.h"
#include "core/services/scene_tags.h"
#include "core/services/transform_cache_controller.h"
#include "engine/content/content.h"
#include "support/test_world.h"

using namespace engine;

// Loads small scenes and assets, then checks what can be looked up in them: transforms by ID, tags
// and references on carriers, templates by ID, and the rate and VSync count on the clock. Cache
// elements enter themselves under their ID and remove that ID when they go, so the order of
// creation and destruction decides what a look-up finds. The template table answers an unknown ID
// with its first entry, and with null only when it is empty.
TEST(TransformCache, FirstRegistrationWinsAndAnyUnregisterRemovesTheID) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - {name: Cache, components: [TransformCacheController]}
  - {name: First, components: [{TransformCacheElement: {ID: X}}]}
  - {name: Second, components: [{TransformCacheElement: {ID: X}}]}
  - {name: Other, components: [{TransformCacheElement: {ID: Y}}]}
  - {name: Panel, components: [RectTransform, {TransformCacheElement: {ID: P}}]}
)");
    // The frame gives the elements their turn to register before the look-ups begin.
    world.Frame();
    TransformCacheController* cache = TransformCacheController::Instance();
    ASSERT_NE(cache, nullptr);
    ASSERT_NE(cache->GetTransformForID("X"), nullptr);
    EXPECT_EQ(cache->GetTransformForID("X")->GetGameObject().Name(), "First");
    EXPECT_EQ(cache->GetTransformForID("Z"), nullptr);
    EXPECT_EQ(cache->GetRectTransformForID("X"), nullptr) << "a plain transform is only in the transform map";
    ASSERT_NE(cache->GetRectTransformForID("P"), nullptr) << "a canvas element is in both";
    EXPECT_EQ(cache->GetTransformForID("P"), cache->GetRectTransformForID("P"));

    // Second lost the race for X, so the map holds First's transform. Removal goes by the ID
    // alone, so X disappears although First is still in the scene.
    Destroy(world->FindObject("Second"));
    world.Frame();
    EXPECT_EQ(cache->GetTransformForID("X"), nullptr) << "the second element's exit removes X for both";
    EXPECT_NE(cache->GetTransformForID("Y"), nullptr);
    // A canvas element was entered in both maps, so its exit has to clear both.
    Destroy(world->FindObject("Panel"));
    world.Frame();
    EXPECT_EQ(cache->GetRectTransformForID("P"), nullptr);
    EXPECT_EQ(cache->GetTransformForID("P"), nullptr);
}

TEST(SceneTags, CarriersLoadFromContent) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Tagged
    components:
      - CustomID: {ID: Enemy, TagList: [a, b]}
      - CustomTagSource: {_customTag: Night}
      - TransformReferenceHolder: {ID: Spots, TransformList: [Spot]}
    children: [{name: Spot}]
)");
    GameObject* tagged = world->FindObject("Tagged");
    EXPECT_EQ(tagged->GetComponent<CustomID>()->TagList, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(tagged->GetComponent<CustomTagSource>()->CustomTag(), "Night");
    // The scene text gives the child by name, and loading turns that name into a reference to its
    // Transform.
    const auto& held = tagged->GetComponent<TransformReferenceHolder>()->TransformList;
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]->GetGameObject().Name(), "Spot");
}

TEST(IDToPrefabDataSO, UnknownIDGivesTheFirstTemplateAndAnEmptyTableNone) {
    TestWorld world;
    world.WriteFile("tests/a.yaml", "name: A\n");
    world.WriteFile("tests/b.yaml", "name: B\n");
    world.WriteFile("tests/prefabs.yaml", R"(
type: IDToPrefabDataSO
List: [{ID: a, Prefab: tests/a.yaml}, {ID: b, Prefab: tests/b.yaml}]
)");
    world.WriteFile("tests/no_prefabs.yaml", "type: IDToPrefabDataSO\n");
    auto* table = world->GetContent().Load<IDToPrefabDataSO>("tests/prefabs.yaml");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetPrefabForID("b")->Name(), "B");
    // The order of List matters: a comes first, so its template A is the fallback for an ID that
    // is not there.
    EXPECT_EQ(table->GetPrefabForID("unknown")->Name(), "A");
    auto* empty = world->GetContent().Load<IDToPrefabDataSO>("tests/no_prefabs.yaml");
    // With no first entry to fall back on the result is null, so a caller has to allow for it.
    EXPECT_EQ(empty->GetPrefabForID("a"), nullptr);
}

TEST(PhysicsMatrixAndLayersDataSO, LoadsNamesAndMatrices) {
    TestWorld world;
    world.WriteFile("tests/layers.yaml", R"(
type: PhysicsMatrixAndLayersDataSO
_layerNameList: [Default, Player]
_physics3DLayerCollisionMatrix: [{Layer1: 8, Layer2: 9, IsColliding: true}]
)");
    EXPECT_NE(world->GetContent().Load<PhysicsMatrixAndLayersDataSO>("tests/layers.yaml"), nullptr);
}

TEST(FrameRate, ComponentsSetTargetRateAndVSync) {
    TestWorld world;
    // Starts from a count of 1 so that the drop to 0 further down is visible.
    world->GetClock().SetVSyncCount(1);
    world.LoadScene(R"(
objects:
  - {name: Once, components: [{SetTargetFrameRate: {TargetFrameRate: 30}}]}
)");
    EXPECT_EQ(world->GetClock().TargetFrameRate(), 30);
    // Its defaults, a rate of 60 with VSync off, apply on creation without a call to Apply.
    world.Spawn<LimitTargetFramerate>("Limit");
    EXPECT_EQ(world->GetClock().TargetFrameRate(), 60);
    EXPECT_EQ(world->GetClock().VSyncCount(), 0);

    // The component is added to an active object, so its defaults have been applied before the two
    // fields below change. The new values take effect through the explicit Apply.
    auto& kept = world.Create("Kept").AddComponent<LimitTargetFramerate>();
    kept.SetVSync = false;
    kept.TargetFrameRate = 120;
    // Set just before Apply, so that a write of 0 would show. With SetVSync off, the rate changes
    // to 120 and the count stays at 2.
    world->GetClock().SetVSyncCount(2);
    kept.Apply();
    EXPECT_EQ(world->GetClock().TargetFrameRate(), 120);
    EXPECT_EQ(world->GetClock().VSyncCount(), 2);
}
