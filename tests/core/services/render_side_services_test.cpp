// Render-side services: the material pool and the scoped lighting override.
#include <gtest/gtest.h>

#include "core/services/lighting_settings.h"
#include "core/services/material_pool_controller.h"
#include "engine/content/content.h"
#include "engine/render/render_settings.h"
#include "support/test_world.h"

using namespace engine;

// Exercises a pool that lends out copies of a material, and a container that writes a lighting
// asset into the scene's RenderSettings while it is enabled. The pool test follows copies by
// pointer as they are lent, returned and lent again, up to the pool's destruction. The lighting
// tests share a fixture that records the scene's settings before a container exists and compares
// later states with that record.
TEST(MaterialPoolController, ReusesReturnedCopiesInOrderAndDestroysOnlyThose) {
    TestWorld world;
    Material& original = world->CreateAsset<Material>();
    original.SetFloat("_Glossiness", 0.3f);
    auto& pool = world.Spawn<MaterialPoolController>("Pool");
    const Ref<Material> a = pool.GetFreeMaterial(&original);
    const Ref<Material> b = pool.GetFreeMaterial(&original);
    const Ref<Material> c = pool.GetFreeMaterial(&original);
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a.Get(), &original);
    EXPECT_NE(a.Get(), b.Get());
    EXPECT_EQ(c->GetFloat("_Glossiness"), 0.3f) << "a copy holds the original's values";

    pool.ReturnUsedMaterial(&original, c);
    pool.ReturnUsedMaterial(&original, a);
    // The copies came back as c, then a, and go out in the same order, so the longest waiting one
    // is reused first.
    EXPECT_EQ(pool.GetFreeMaterial(&original).Get(), c.Get());
    EXPECT_EQ(pool.GetFreeMaterial(&original).Get(), a.Get());
    // Both returned copies are out again and b was not handed back, so this request has to make a
    // new one.
    const Ref<Material> fresh = pool.GetFreeMaterial(&original);
    EXPECT_NE(fresh.Get(), a.Get());
    EXPECT_NE(fresh.Get(), b.Get());
    EXPECT_NE(fresh.Get(), c.Get());

    // Now b is the one copy resting in the pool, while a, c and fresh are still lent out.
    // Destroying the pool must tell the two groups apart.
    pool.ReturnUsedMaterial(&original, b);
    world->Destroy(&pool.GetGameObject());
    world.Frame();
    EXPECT_FALSE(b) << "a returned copy goes with the pool";
    EXPECT_TRUE(a && c && fresh) << "copies in use stay";
    // The original belongs to the caller, so it must outlive the pool that copied it.
    EXPECT_NE(Ref<Material>(&original).Get(), nullptr);
}

class LightingOverride : public testing::Test {
protected:
    void SetUp() override {
        world.WriteFile("tests/dusk.yaml", R"(type: LightingSettingsDataSO
Data: {SkyColor: [0.1, 0.2, 0.3, 1], EquatorColor: [0, 0, 1, 1], GroundColor: [0, 1, 0, 1],
       IsFogEnabled: true, FogColor: [0.5, 0.4, 0.3, 1], FogMode: 1, FogDensity: 0.2,
       FogStartDistance: 3, FogEndDistance: 9}
)");
        dusk = world->GetContent().Load<LightingSettingsDataSO>("tests/dusk.yaml");
        ASSERT_NE(dusk, nullptr);
        scene = &world.Spawn<RenderSettings>("Settings");
        // Held by value, so later writes to the scene's settings do not reach this record.
        before = scene->Settings();
    }
    // Enabling is what triggers the application, so the object stays inactive until ApplyOnEnable
    // and Data are set. Adding the component to an active object would enable it before it had its
    // asset.
    LightingSettingsDataContainerMono& MakeContainer(bool applyOnEnable) {
        GameObject& object = world.Create("Lighting");
        object.SetActive(false);
        auto& container = object.AddComponent<LightingSettingsDataContainerMono>();
        container.ApplyOnEnable = applyOnEnable;
        container.Data = dusk;
        object.SetActive(true);
        return container;
    }
    // Compares the ambient and fog fields, the ones the lighting asset carries, and no other part
    // of FrameSettings.
    static void ExpectSame(const FrameSettings& a, const FrameSettings& b) {
        EXPECT_EQ(a.ambientSky, b.ambientSky);
        EXPECT_EQ(a.ambientEquator, b.ambientEquator);
        EXPECT_EQ(a.ambientGround, b.ambientGround);
        EXPECT_EQ(a.fog, b.fog);
        EXPECT_EQ(a.fogColor, b.fogColor);
        EXPECT_EQ(a.fogMode, b.fogMode);
        EXPECT_EQ(a.fogDensity, b.fogDensity);
        EXPECT_EQ(a.fogStart, b.fogStart);
        EXPECT_EQ(a.fogEnd, b.fogEnd);
    }
    TestWorld world;
    // Both pointers are borrowed from the world, which owns the asset and the component.
    LightingSettingsDataSO* dusk = nullptr;
    RenderSettings* scene = nullptr;
    FrameSettings before;
};

TEST_F(LightingOverride, EnablingAppliesTheAssetAndDisablingRestoresTheSceneFoundBefore) {
    auto& container = MakeContainer(true);
    // A reference to the live settings, unlike the copy in before.
    const FrameSettings& now = scene->Settings();
    EXPECT_EQ(now.ambientSky, (Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_TRUE(now.fog);
    EXPECT_EQ(now.fogMode, FogMode::Exponential);
    EXPECT_EQ(now.fogEnd, 9.0f);

    // Changing the asset while it is applied shows that the restored values come from the cached
    // scene settings and not from the asset.
    dusk->Data.SkyColor = kBlack;
    container.SetIsEnabled(false);
    ExpectSame(scene->Settings(), before);
}

TEST_F(LightingOverride, RestoresNothingThatItNeverCached) {
    const struct {
        const char* what;
        bool applyFirst;
        bool cacheBeforeApply;
    } cases[] = {{"disabled before any application", false, true}, {"applied without caching", true, false}};
    // In the first case caching is on, but nothing was applied and so nothing was cached. In the
    // second the asset was applied with caching off, so its values must remain after disabling.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case applies values that stay, and the cases share one scene, so each starts
        // from the recorded settings.
        scene->Settings() = before;
        auto& container = MakeContainer(false);
        container.CacheBeforeApply = c.cacheBeforeApply;
        if (c.applyFirst) container.Apply();
        const FrameSettings reached = scene->Settings();
        container.SetIsEnabled(false);
        ExpectSame(scene->Settings(), reached);
    }
}

TEST_F(LightingOverride, AnUnknownFogModeCodeKeepsTheScenesMode) {
    // Only the mode is skipped for a code that maps to no fog mode; the density of 0.2 from the
    // same asset still arrives.
    dusk->Data.FogMode = 7;
    MakeContainer(true);
    EXPECT_EQ(scene->Settings().fogMode, before.fogMode);
    EXPECT_EQ(scene->Settings().fogDensity, 0.2f) << "the rest still applies";
}
