// Colour themes: material records, the theme for each level, the runtime manager and its bridges, the
// Crendle theme applied and captured, and objects that recolour themselves.
#include <gtest/gtest.h>

#include "core/flow/level_manager.h"
#include "core/progress/lives_controller.h"
#include "effects/color_data/color_data_assets.h"
#include "effects/color_data/color_runtime_bridges.h"
#include "effects/color_data/color_runtime_manager.h"
#include "effects/color_data/gradient_utility_qel.h"
#include "effects/color_data/scene_color_info_mono_crendle.h"
#include "effects/color_data/scene_color_setup_object_base.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "engine/render/shader.h"
#include "engine/ui/image.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Counts its recolourings.
class CountingColorSetup : public SceneColorSetupObjectBase {
public:
    // The DESCRIBE line below supplies the body. It is empty, so the counter is not described as a
    // field, and the tests read it straight from the object.
    static void Describe(Type<CountingColorSetup>& type);
    void RefreshColors() override { ++refreshes; }
    int refreshes = 0;
};

DESCRIBE(CountingColorSetup, SceneColorSetupObjectBase) {}

// Counts the manager's announcements.
std::shared_ptr<int> Changes(ColorRuntimeManager& manager) {
    // Listener and caller share the count, so it outlives this function and stays valid for as
    // long as either of them holds it.
    auto count = std::make_shared<int>(0);
    manager.OnColorDataChanged.AddListener(nullptr, [count] { ++*count; });
    return count;
}

// Each call makes a separate material, so a colour written to one cannot be mistaken for a write
// to another.
Material& Lit(TestWorld& world) { return world->CreateAsset<Material>(LoadShader("lit")); }

// A theme whose only distinguishing value is its ball colour.
ColorDataSO_Crendle& Theme(TestWorld& world, Color ball) {
    auto& theme = world->CreateAsset<ColorDataSO_Crendle>();
    theme.ColorData.CDSS_Ball.DiffuseColor = ball;
    return theme;
}

// Plain pointers into the world, not owned here: they can be used only while the TestWorld that
// the scene was built in is alive.
struct CrendleScene {
    ColorRuntimeManager* manager;
    SceneColorInfoMono_Crendle* info;
    Material *ball, *cannon, *cannonTop, *floor, *glass, *ring;
};

// The Crendle colour set-up, with themes in `themes` order; `extra` adds objects.
CrendleScene Crendle(TestWorld& world, const std::string& extra = "") {
    // The scene text names two files: this prefab, written here, and tests/colours/themes.yaml,
    // which comes from WriteThemes. Callers therefore run WriteThemes before they call this
    // function.
    world.WriteFile("tests/colours/ball_trail.yaml",
                    "name: BallTrail\ncomponents:\n  - TrailRenderer\n  - SetTrailColor: {Trail: .}\n");
    // `extra` is pasted straight after the last object, so it has to be more items of the same
    // list, indented by two spaces as the ones here are.
    world.LoadScene(R"(
objects:
  - name: Colours
    components:
      - SceneColorInfoMono_Crendle:
          BackgroundLineRenderer: /Background
          BallPrefabTrailRenderer: tests/colours/ball_trail.yaml
          UIGraphicsList: [/Panel, /Label]
      - ColorRuntimeManager: {SceneColorInfoBaseMono: /Colours, ColorDataManager: tests/colours/themes.yaml}
  - {name: Background, components: [LineRenderer]}
  - {name: Panel, components: [Image]}
  - {name: Label, components: [Image]}
)" + extra);
    // The values follow the member order of CrendleScene. The six materials have the same type, so
    // the compiler would not notice if two of those members changed places.
    CrendleScene scene{ColorRuntimeManager::Instance(),
                       world->FindObject("Colours")->GetComponent<SceneColorInfoMono_Crendle>(),
                       &Lit(world),
                       &Lit(world),
                       &Lit(world),
                       &Lit(world),
                       &Lit(world),
                       &Lit(world)};
    // The materials are made in code, so they are linked to the info here, after the load, and not
    // through the scene text.
    scene.info->BallMaterial = scene.ball;
    scene.info->CannonMaterial = scene.cannon;
    scene.info->CannonTopMaterial = scene.cannonTop;
    scene.info->FloorTrackMaterial = scene.floor;
    scene.info->GlassMaterial = scene.glass;
    scene.info->RingMaterial = scene.ring;
    return scene;
}

// Theme i has a UI colour with red at i * 0.25, so three themes get 0, 0.25 and 0.5, while the
// bonus theme is green. Up to 5 themes keep the red within 0 to 1.
void WriteThemes(TestWorld& world, int count, bool withBonus = true) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        // In the format strings a doubled brace stands for one literal brace, so the text comes
        // out as "ColorData: {UIColor: [0.25, 0, 0, 1]}" for theme 1.
        world.WriteFile(
            fmt::format("tests/colours/theme{}.yaml", i),
            fmt::format("type: ColorDataSO_Crendle\nColorData: {{UIColor: [{}, 0, 0, 1]}}\n", i * 0.25f));
        // The separator goes in front of each path except the first, so the list can be put
        // between brackets as it is.
        list += fmt::format("{}tests/colours/theme{}.yaml", i ? ", " : "", i);
    }
    world.WriteFile("tests/colours/bonus.yaml",
                    "type: ColorDataSO_Crendle\nColorData: {UIColor: [0, 1, 0, 1]}\n");
    world.WriteFile(
        "tests/colours/themes.yaml",
        fmt::format("type: ColorDataManager\n{}ColorDataSOList: [{}]\n",
                    withBonus ? "ColorDataSOForBonusLevel: tests/colours/bonus.yaml\n" : "", list));
}

}  // namespace

TEST(MaterialColorRecords, WriteAndReadTheirShaderProperties) {
    TestWorld world;
    Material& m = Lit(world);
    // Emission starts on and green, which gives the plain record a keyword to switch off and a
    // colour to leave alone.
    m.EnableKeyword("_EMISSION");
    m.SetColor("_EmissionColor", Color(0, 1, 0, 1));
    ColorDataStandardShader plain;
    plain.DiffuseColor = Color(0.5f, 0, 0, 1);
    plain.Glossiness = 0.25f;
    plain.ApplyToMaterial(m);
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color(0, 1, 0, 1)) << "emission off leaves its colour";
    EXPECT_EQ(m.GetFloat("_Glossiness"), 0.25f);
    ColorDataStandardShader glowing = plain;
    glowing.UseEmissive = true;
    glowing.EmissiveColor = Color(0, 0, 1, 1);
    glowing.ApplyToMaterial(m);
    // Reading into a fresh record tests the reverse direction: what it holds afterwards can only
    // have come from the material.
    ColorDataStandardShader read;
    read.CacheFromMaterial(m);
    EXPECT_TRUE(read.UseEmissive);
    EXPECT_EQ(read.EmissiveColor, Color(0, 0, 1, 1));
    EXPECT_EQ(read.DiffuseColor, Color(0.5f, 0, 0, 1));

    ColorDataSurfaceSpecularRim rim;
    rim.RimFactor = 3;
    rim.ApplyToMaterial(m);
    EXPECT_EQ(m.GetFloat("_rimFactor"), 3.0f);

    ColorDataSurfaceSpecularRimTexturesTiling tiling;
    // In an _ST vector x and y are the scale and z and w the offset. The tilings start at (0, 0),
    // so a record applied without setting them shrinks each texture to a single point.
    tiling.ApplyToMaterial(m);
    EXPECT_EQ(m.GetVector("_MainTex_ST"), Vector4(0, 0, 0, 0)) << "a fresh record scales both textures to 0";
    EXPECT_EQ(m.GetVector("_EmissiveTex_ST"), Vector4(0, 0, 0, 0));
    tiling.AlbedoTiling = {2, 3};
    tiling.Metallic = 0.5f;
    tiling.ApplyToMaterial(m);
    ColorDataSurfaceSpecularRimTexturesTiling back;
    back.CacheFromMaterial(m);
    EXPECT_EQ(back.AlbedoTiling, Vector2(2, 3));
    EXPECT_EQ(back.Metallic, 0.5f);
}

TEST(ColorDataManager, PicksTheThemeForEachLevelIndex) {
    TestWorld world;
    // The bonus divisor is not an argument of GetColorDataForLevelIndex but comes from the
    // LevelManager, so the world gets one here.
    world.Spawn<LevelManager>("Levels");
    WriteThemes(world, 3);
    const auto* manager = world->GetContent().Load<ColorDataManager>("tests/colours/themes.yaml");
    ASSERT_NE(manager, nullptr);
    const ColorDataBaseSO* bonus = manager->ColorDataSOForBonusLevel.Get();
    auto theme = [&](int i) { return manager->ColorDataSOList[static_cast<size_t>(i)].Get(); };
    // With bonus colouring on, the bonus levels already passed, one in 5, are taken off the index.
    // The rest is divided by perTheme and wraps round the 3 themes. Index 5 gives 5 - 1 = 4, 4 / 5
    // = 0, theme 0; index 12 gives 12 - 2 = 10, 10 / 5 = 2, theme 2. Index 7 with colouring off
    // and 1 per theme gives 7 mod 3 = 1.
    const struct {
        int index;
        // A bonus level gets the bonus theme only while bonus colouring is on: index 14 appears
        // both ways, once with the bonus theme and once with theme 2.
        bool isBonus, bonusColouring;
        // How many levels share a theme before the next one takes over. One case passes 0, which
        // has to give the first theme and not a division by zero.
        int perTheme;
        const ColorDataBaseSO* expected;
    } cases[] = {
        {0, false, true, 5, theme(0)},   {3, false, true, 5, theme(0)},  {5, false, true, 5, theme(0)},
        {6, false, true, 5, theme(1)},   {11, false, true, 5, theme(1)}, {12, false, true, 5, theme(2)},
        {4, true, true, 5, bonus},       {14, true, true, 5, bonus},     {14, true, false, 5, theme(2)},
        {14, false, false, 0, theme(0)}, {7, false, false, 1, theme(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("index {} bonus {} colouring {} per {}", c.index, c.isBonus,
                                 c.bonusColouring, c.perTheme));
        EXPECT_EQ(manager->GetColorDataForLevelIndex(c.index, c.isBonus, c.bonusColouring, c.perTheme),
                  c.expected);
    }
    // With nothing taken off, index 9 gives 9 / 5 = 1. The divisor has to be tested for 0 before
    // anything is divided by it.
    LevelManager::Instance()->BonusLevelMod = 0;
    EXPECT_EQ(manager->GetColorDataForLevelIndex(9, false, true, 5), theme(1))
        << "a bonus divisor of 0 drops none";

    // This manager has a bonus theme but no theme list. The result is null even for a bonus level,
    // so an empty list outweighs the bonus theme.
    world.WriteFile("tests/colours/none.yaml",
                    "type: ColorDataManager\nColorDataSOForBonusLevel: tests/colours/bonus.yaml\n");
    EXPECT_EQ(world->GetContent()
                  .Load<ColorDataManager>("tests/colours/none.yaml")
                  ->GetColorDataForLevelIndex(4, true, true, 5),
              nullptr);
}

TEST(ColorData, DeepCopySharesTheGlassAndRingRecordsOnly) {
    TestWorld world;
    auto& crendle = world->CreateAsset<ColorDataSO_Crendle>();
    auto& source = world->CreateAsset<ColorDataSO>();
    source.ColorDataCrendle = &crendle;
    source.ColorData.BackgroundGradient = GradientUtilityQel::GradFromColors(kBlack, kWhite, 0, 1);
    source.Apply();
    EXPECT_EQ(crendle.ColorData.BackgroundGradient, source.ColorData.BackgroundGradient);
    // Both edits come after Apply. Glass is held by pointer and the copy shares it, so its new
    // colour shows in both assets. Ball is held by value, so the copy keeps the white it received.
    source.ColorData.CDSS_Glass->DiffuseColor = Color(0, 1, 1, 1);
    source.ColorData.CDSS_Ball.DiffuseColor = Color(1, 0, 1, 1);
    EXPECT_EQ(crendle.ColorData.CDSS_Glass->DiffuseColor, Color(0, 1, 1, 1));
    EXPECT_EQ(crendle.ColorData.CDSS_Ball.DiffuseColor, kWhite);
}

TEST(SceneColorInfoMono_Crendle, AppliesTheThemeAndCapturesItBack) {
    TestWorld world;
    WriteThemes(world, 1);
    CrendleScene scene = Crendle(world);
    auto& theme = world->CreateAsset<ColorDataSO_Crendle>();
    ColorData_Crendle& data = theme.ColorData;
    data.BackgroundGradient = GradientUtilityQel::GradFromColors(Color(1, 0, 0, 1), Color(0, 0, 1, 1), 0, 1);
    data.CDSS_Ball.DiffuseColor = Color(1, 0.5f, 0, 1);
    data.CDSS_Glass->UseEmissive = true;
    data.CDSS_Glass->EmissiveColor = Color(0, 0, 1, 1);
    data.CannonTopUnlitColor = Color(0.1f, 0.2f, 0.3f, 1);
    data.FloorTrackColor = Color(0.4f, 0.5f, 0.6f, 1);
    data.UIColor = Color(0, 1, 0, 1);
    auto* line = world->FindObject("Background")->GetComponent<LineRenderer>();

    // This goes to the info directly, past the manager. The manager still has no current theme
    // afterwards, which is why the unforced call further down counts as a new theme and is
    // applied.
    scene.info->SetCurrentColorDataToScene(&theme, true);
    EXPECT_EQ(line->ColorGradient(), Gradient()) << "from a teardown the background keeps its gradient";
    EXPECT_EQ(scene.ball->MainColor(), Color(1, 0.5f, 0, 1)) << "and everything else is set";

    scene.manager->SetColorDataInstant(&theme, false);
    EXPECT_EQ(line->ColorGradient(), data.BackgroundGradient);
    EXPECT_EQ(world->FindObject("Label")->GetComponent<Image>()->GetColor(), Color(0, 1, 0, 1));
    EXPECT_TRUE(scene.glass->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(scene.cannonTop->MainColor(), Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(scene.floor->MainColor(), Color(0.4f, 0.5f, 0.6f, 1));
    // The trail belongs to the ball prefab, not to an object in the scene. It takes the ball's
    // diffuse colour and fades from alpha 1 at its start to alpha 0 at its end.
    auto* trail = scene.info->BallPrefabTrailRenderer->Trail.Get();
    EXPECT_EQ(trail->StartColor(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(trail->EndColor(), Color(1, 0.5f, 0, 0));

    auto& captured = world->CreateAsset<ColorDataSO_Crendle>();
    scene.ring->SetColor("_Color", Color(0.7f, 0.7f, 0, 1));
    // Only Panel is repainted and Label keeps the theme's green. A theme stores a single UI
    // colour, so the capture has to choose, and Panel comes first in UIGraphicsList.
    world->FindObject("Panel")->GetComponent<Image>()->SetColor(Color(0.9f, 0, 0.9f, 1));
    // `data` is a reference into this theme, so capturing here rewrites it too. The background
    // check below then compares two captures of the same line.
    theme.CacheColorsFromScene();
    captured.CacheColorsFromScene();
    EXPECT_EQ(captured.ColorData.BackgroundGradient, data.BackgroundGradient);
    EXPECT_EQ(captured.ColorData.UIColor, Color(0.9f, 0, 0.9f, 1)) << "the first graphic's colour";
    EXPECT_EQ(captured.ColorData.CDSS_Ring->DiffuseColor, Color(0.7f, 0.7f, 0, 1));
    EXPECT_TRUE(captured.ColorData.CDSS_Glass->UseEmissive);
    EXPECT_EQ(captured.ColorData.FloorTrackColor, Color(0.4f, 0.5f, 0.6f, 1));
}

TEST(ColorRuntimeManager, AppliesANewThemeOrAForcedOneAndNeverNone) {
    TestWorld world;
    WriteThemes(world, 1);
    CrendleScene scene = Crendle(world);
    const auto changes = Changes(*scene.manager);
    auto& red = Theme(world, Color(1, 0, 0, 1));
    scene.manager->SetColorDataInstant(&red, false);
    EXPECT_EQ(*changes, 1);
    // Black marks the ball: it stays black if the next call is skipped and turns red if the theme
    // is applied again.
    scene.ball->SetMainColor(kBlack);
    scene.manager->SetColorDataInstant(&red, false);
    EXPECT_EQ(*changes, 1) << "the current theme again, unforced, does nothing";
    EXPECT_EQ(scene.ball->MainColor(), kBlack);
    scene.manager->SetColorDataInstant(&red, true);
    EXPECT_EQ(*changes, 2);
    EXPECT_EQ(scene.ball->MainColor(), Color(1, 0, 0, 1));

    scene.manager->SetColorDataInstant(nullptr, true);
    EXPECT_EQ(*changes, 2) << "no theme leaves the scene's colours as they are";
    EXPECT_EQ(scene.manager->CurrentColorData.Get(), &red);
    EXPECT_EQ(scene.ball->MainColor(), Color(1, 0, 0, 1));

    scene.manager->SetCurrentColorDataToScene(true);
    EXPECT_EQ(*changes, 2) << "a teardown is not announced";
    // The theme asks the manager to apply it. It is already the current one, yet the change is
    // announced, so this route behaves like a forced call.
    red.SetColorsToColorManagerCurrentColorData();
    EXPECT_EQ(*changes, 3);
}

TEST(ColorRuntimeBridgeLevels, ThemesFollowTheLevelAndAreReappliedAtEveryChange) {
    TestWorld world;
    WriteThemes(world, 3);
    CrendleScene scene = Crendle(world);
    GameObject& levelsObject = world.Create("Levels");
    // Inactive while it is built, because the bridge picks its first theme when it starts and
    // needs its level count and bonus settings by then.
    levelsObject.SetActive(false);
    levelsObject.AddComponent<LevelManager>().UseBonusLevels = true;
    auto& bridge = levelsObject.AddComponent<ColorRuntimeBridgeLevels>();
    bridge.ColorDataPerLevelsCount = 2;
    bridge.UseBonusLevelColoring = true;
    levelsObject.SetActive(true);
    world.Frame();
    auto& content = world->GetContent();
    EXPECT_EQ(scene.manager->CurrentColorData.Get(),
              content.Load<ColorDataBaseSO>("tests/colours/theme0.yaml"))
        << "set up at start";
    // The listener is added after the theme chosen at start-up, so the count covers the level
    // changes alone.
    const auto changes = Changes(*scene.manager);
    LevelManager& levels = *LevelManager::Instance();
    // There are 2 levels per theme and 3 themes, and one level in 5 is a bonus level. Level 6
    // gives 6 - 1 = 5, 5 / 2 = 2, theme2. Level 10 gives 10 - 2 = 8, 8 / 2 = 4, 4 mod 3 = 1,
    // theme1.
    const struct {
        int level;
        const char* theme;
    } cases[] = {{1, "theme0"}, {2, "theme1"}, {4, "bonus"}, {6, "theme2"}, {9, "bonus"}, {10, "theme1"}};
    int expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("level {}", c.level));
        // No level data is set up, so each change of level logs this error. The change still
        // reaches the bridge, as the checks below show.
        world.ExpectError("LevelManager has no LevelDataManager");
        levels.SetCurrentLevelIndex(c.level);
        EXPECT_EQ(*changes, ++expected) << "re-applied, forced, at every change";
        EXPECT_EQ(scene.manager->CurrentColorData.Get(),
                  content.Load<ColorDataBaseSO>(fmt::format("tests/colours/{}.yaml", c.theme)));
    }
}

TEST(ColorRuntimeBridgeLevels, NotUsedInRuntimeLogsOnceAndNeverChangesTheTheme) {
    TestWorld world;
    WriteThemes(world, 2);
    // Expected before the load, because the bridge is part of the scene text and comes to life
    // with it.
    world.ExpectError("ColorRuntimeBridgeLevels active, but not used in runtime");
    CrendleScene scene = Crendle(world, R"(  - name: Levels
    components:
      - LevelManager
      - ColorRuntimeBridgeLevels: {UsedInRuntime: false}
)");
    // Several frames are run so that a message repeated in each frame would push the count above
    // 1. The direct call that follows has to be refused as well, without logging again.
    world.RunFrames(3);
    ColorRuntimeBridgeLevels::Instance()->SetupColorByLevel();
    EXPECT_EQ(world.CountLogged("ColorRuntimeBridgeLevels active, but not used in runtime"), 1);
    EXPECT_EQ(scene.manager->CurrentColorData.Get(), nullptr);
}

TEST(ColorRuntimeBridgeLives, FlashesAtEachLifeLostAndRestartsOnAnother) {
    TestWorld world;
    GameObject& holder = world.Create("Lives");
    holder.SetActive(false);
    auto& lives = holder.AddComponent<LivesController>();
    // Three lives leave room for both losses below without reaching 0.
    lives.CurrentLives = 3;
    Material& hull = Lit(world);
    // The first colour is shown during the flash and the second at rest, so the hull is green
    // before a loss and green again once the flash is over.
    holder.AddComponent<ColorRuntimeBridgeLives>().AddExtraBlinkSet(&hull, Color(1, 0, 0, 1),
                                                                    Color(0, 1, 0, 1));
    holder.SetActive(true);
    world.Frame();
    EXPECT_EQ(hull.MainColor(), Color(0, 1, 0, 1)) << "reset when it starts";
    lives.LoseALife();
    world.RunSeconds(0.1f);
    EXPECT_EQ(hull.MainColor(), Color(1, 0, 0, 1));
    lives.LoseALife();
    // At the next check 0.25 s have passed since the first loss but only 0.15 s since the second.
    // The last check comes 0.3 s after the second loss, when the flash has ended.
    world.RunSeconds(0.15f);
    EXPECT_EQ(hull.MainColor(), Color(1, 0, 0, 1)) << "the second loss restarted the flash";
    world.RunSeconds(0.15f);
    EXPECT_EQ(hull.MainColor(), Color(0, 1, 0, 1));
}

TEST(ColorRuntimeBridgeLives, DoesNothingWithoutALivesController) {
    TestWorld world;
    Material& hull = Lit(world);
    // Black is neither of the two blink colours, so a write by the bridge, whether a reset or a
    // flash, would show.
    hull.SetMainColor(kBlack);
    auto& bridge = world.Spawn<ColorRuntimeBridgeLives>("Lives");
    bridge.AddExtraBlinkSet(&hull, Color(1, 0, 0, 1), Color(0, 1, 0, 1));
    world.RunFrames(2);
    EXPECT_EQ(hull.MainColor(), kBlack);
}

TEST(SceneColorSetupObjectBase, RefreshesAtSetUpAndOnEveryChangeInItsMode) {
    TestWorld world;
    WriteThemes(world, 1);
    CrendleScene scene = Crendle(world);
    auto& red = Theme(world, Color(1, 0, 0, 1));
    // This one keeps the default set-up type, which waits for the object's start: being spawned
    // active is not enough to refresh it before the first frame.
    auto& once = world.Spawn<CountingColorSetup>("Once");
    GameObject& toggled = world.Create("Toggled");
    toggled.SetActive(false);
    auto& whileEnabled = toggled.AddComponent<CountingColorSetup>();
    whileEnabled.SetupType = SceneColorSetupObjectBase::SceneColorSetupType::EnableDisable;
    toggled.SetActive(true);
    EXPECT_EQ(whileEnabled.refreshes, 1) << "set up when enabled";
    EXPECT_EQ(once.refreshes, 0) << "set up when it starts";
    // Starting adds no refresh in the EnableDisable mode: whileEnabled stays at 1 through this
    // frame, so the next change brings it to 2.
    world.Frame();
    EXPECT_EQ(once.refreshes, 1);

    scene.manager->SetColorDataInstant(&red, true);
    EXPECT_EQ(once.refreshes, 2);
    EXPECT_EQ(whileEnabled.refreshes, 2);
    toggled.SetActive(false);
    scene.manager->SetColorDataInstant(&red, true);
    EXPECT_EQ(whileEnabled.refreshes, 2) << "not listening while disabled";

    // Other listeners may be registered too, so the test compares the count before and after the
    // destruction instead of expecting a fixed number.
    const int listeners = scene.manager->OnColorDataChanged.GetListenerCount();
    once.GetGameObject().SetActive(false);
    // The fourth refresh of this object: one at its start, one for each of the two changes above,
    // and one now while it is disabled.
    scene.manager->SetColorDataInstant(&red, true);
    EXPECT_EQ(once.refreshes, 4) << "a Start-mode object keeps listening while disabled";
    world->DestroyImmediate(&once.GetGameObject());
    EXPECT_EQ(scene.manager->OnColorDataChanged.GetListenerCount(), listeners - 1);
    // Nothing is checked after this call. It is there because a listener left behind by the
    // destroyed object would be called now.
    scene.manager->SetColorDataInstant(&red, true);
}

TEST(GradientUtilityQel, LowestHueReversalAndTwoColourGradients) {
    // Saturation and value are both 1, so the two ends of the gradient differ in hue alone.
    const auto hued = [](float from, float to) {
        return GradientUtilityQel::GradFromColors(HsvToRgb(from, 1, 1), HsvToRgb(to, 1, 1), 0, 1);
    };
    EXPECT_NEAR(GradientUtilityQel::LowestGradientHue(hued(0.2f, 0.6f)), 0.2f, 1e-4f);
    Gradient falling = hued(0.6f, 0.2f);
    // The sign tells the direction: a hue that falls from start to end gives a negative result, so
    // it cannot be used as a hue directly. Reverse swaps the ends in place, after which the same
    // gradient gives 0.2.
    EXPECT_NEAR(GradientUtilityQel::LowestGradientHue(falling), -1.2f, 1e-4f);
    GradientUtilityQel::Reverse(falling);
    EXPECT_NEAR(GradientUtilityQel::LowestGradientHue(falling), 0.2f, 1e-4f);

    // 0.85 and 1 are the times of the two colours. Up to 0.85 the first one holds, so time 0.5 is
    // pure red, and the whole change to green falls in the last 0.15.
    const Gradient blink = GradientUtilityQel::GradFromColors(Color(1, 0, 0, 1), Color(0, 1, 0, 1), 0.85f, 1);
    EXPECT_EQ(blink.Evaluate(0.5f), Color(1, 0, 0, 1));
    EXPECT_EQ(blink.Evaluate(1), Color(0, 1, 0, 1));
    // The alpha keys are those of a new Gradient, so only the colour keys are set from the
    // arguments.
    EXPECT_EQ(blink.AlphaKeys(), Gradient().AlphaKeys());
}
