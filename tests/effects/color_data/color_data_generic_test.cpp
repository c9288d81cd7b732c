// Generic palettes: dictionaries over the ID lists, sorting and clearing, and the assign components that
// write palette values into their targets and capture them back.
#include <gtest/gtest.h>

#include "effects/color_data/color_data_assign.h"
#include "effects/color_data/color_runtime_bridges.h"
#include "effects/color_data/color_runtime_manager.h"
#include "effects/color_data/scene_color_info.h"
#include "effects/particles/particle_system_utility_qel.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/render/shader.h"
#include "support/test_world.h"

using namespace engine;
using namespace Quorvane::QelFramework::ColorData;

namespace {

// Records are held by shared pointer, so a palette's list and its dictionary can refer to one
// object, and a test can compare identity as well as colour.
std::shared_ptr<CDColorID> ColorRecord(std::string id, Color color) {
    auto record = std::make_shared<CDColorID>();
    record->ID = std::move(id);
    record->Color = color;
    return record;
}

// A scene with the runtime manager and a generic colour info.
ColorRuntimeManager& GenericScene(TestWorld& world) {
    // The manager reaches its scene info through the path /Colours, which is the object that both
    // components sit on. The scene has to be loaded before Instance() is dereferenced below.
    world.LoadScene(R"(
objects:
  - name: Colours
    components:
      - SceneColorInfoGenericMono
      - ColorRuntimeManager: {SceneColorInfoBaseMono: /Colours}
)");
    return *ColorRuntimeManager::Instance();
}

}  // namespace

// CacheDicts compares the size of a list with the size of its dictionary to decide whether to
// rebuild. The test takes that rule through a repeated ID, a rename at equal count and a clear.
TEST(ColorDataGenericSerializable, DictionariesKeepTheFirstIDAndStayStaleAtEqualCount) {
    TestWorld world;
    ColorDataGenericSerializable data;
    data.ColorList = {ColorRecord("sky", kWhite), ColorRecord("sea", kBlack), ColorRecord("sky", kClear)};
    // One expectation for each CacheDicts call: the list has 3 records but only 2 distinct IDs, so
    // the sizes differ both times and the repeated ID is met again.
    world.ExpectError("Existing ID for CDColorID \"sky\" at index 2");
    world.ExpectError("Existing ID for CDColorID \"sky\" at index 2");
    data.CacheDicts();
    data.CacheDicts();
    EXPECT_EQ(world.CountLogged("Existing ID for CDColorID \"sky\" at index 2"), 2)
        << "a list with a repeated ID never matches its dictionary's size, so it is rebuilt each time";
    EXPECT_EQ(data.ColorDict->Find("sky"), data.ColorList[0].get())
        << "the first wins, and it is the same record";

    // Dropping the repeated record leaves 2 records against the 2 keys built earlier. The sizes
    // now agree, so neither this CacheDicts nor the one after the rename rebuilds anything.
    data.ColorList.pop_back();
    data.CacheDicts();
    data.ColorList[1]->ID = "lake";
    data.CacheDicts();
    EXPECT_NE(data.ColorDict->Find("sea"), nullptr) << "a rename at equal count is not seen";
    EXPECT_EQ(data.ColorDict->Find("lake"), nullptr);
    // The old key "sea" still leads to the record now named "lake", so a colour written through
    // the dictionary appears at index 1 of the list.
    data.ColorDict->Find("sea")->Color = Color(0, 0, 1, 1);
    EXPECT_EQ(data.ColorList[1]->Color, Color(0, 0, 1, 1)) << "list and dictionary share records";

    auto gradient = std::make_shared<CDGradientID>();
    gradient->ID = "dusk";
    // Here 1 gradient stands against 0 keys, so the next CacheDicts builds the gradient
    // dictionary, while the colour dictionary, at 2 against 2, keeps its old keys.
    data.GradientList.push_back(gradient);
    data.CacheDicts();
    // The answer contains "sea" although no record has that ID any more, so the IDs come from the
    // dictionary keys and not from the records.
    EXPECT_EQ(data.GetAllIDs(), (std::vector<std::string>{"sky", "sea", "dusk"}));
    data.ClearAllIDs();
    EXPECT_TRUE(data.GetAllIDs().empty());
    EXPECT_NE(data.ColorDict, nullptr) << "clearing leaves empty dictionaries, not missing ones";
}

TEST(ColorDataGenericSerializable, SortsListsInDictionaryOrderAndLeavesTheDictionaries) {
    TestWorld world;
    ColorDataGenericSerializable data;
    data.ColorList = {ColorRecord("banana", kWhite), ColorRecord("Apple", kWhite),
                      ColorRecord("apple", kWhite)};
    // The dictionaries are built before the sort, so the last check can show that SortIDs reorders
    // the list alone: the keys stay in the order in which they were added.
    data.CacheDicts();
    data.SortIDs();
    std::vector<std::string> sorted;
    for (const auto& record : data.ColorList) sorted.push_back(record->ID);
    // This is not plain character order, which would put "Apple" before "apple" because capitals
    // have lower codes. Case only decides between IDs that are otherwise equal, with the small
    // letter first.
    EXPECT_EQ(sorted, (std::vector<std::string>{"apple", "Apple", "banana"}));
    EXPECT_EQ(data.ColorDict->Keys(), (std::vector<std::string>{"banana", "Apple", "apple"}));
}

TEST(ColorDataGenericSO, LoadsEveryRecordKindFromContent) {
    TestWorld world;
    // A gradient written as a bare list of colours has its first colour at time 0 and its last at
    // time 1, which is why Evaluate(1) below returns the blue one.
    world.WriteFile("tests/colours/day.yaml", R"(type: ColorDataGenericSO
ColorData:
  ColorList: [{ID: sky, Color: [0, 0.5, 1, 1]}]
  GradientList: [{ID: dusk, Gradient: [[1, 0, 0, 1], [0, 0, 1, 1]]}]
  StandardShaderList: [{ID: hull, CDSSData: {DiffuseColor: [1, 1, 0, 1], EmissiveColor: [0, 0, 0.5, 1]}}]
  ShaderPropList: [{ID: rim, Type: Vector4, Vector: [1, 2, 3, 4]}]
)");
    auto* day = world->GetContent().Load<ColorDataGenericSO>("tests/colours/day.yaml");
    ASSERT_NE(day, nullptr);
    // Find goes through the dictionaries and returns null for an ID it does not hold, so they are
    // built here before its results are dereferenced.
    day->ColorData.CacheDicts();
    EXPECT_EQ(day->ColorData.ColorDict->Find("sky")->Color, Color(0, 0.5f, 1, 1));
    EXPECT_EQ(day->ColorData.GradientDict->Find("dusk")->Gradient.Evaluate(1), Color(0, 0, 1, 1));
    EXPECT_EQ(day->ColorData.StandardShaderDict->Find("hull")->CDSSData.EmissiveColor, Color(0, 0, 0.5f, 1));
    EXPECT_EQ(day->ColorData.ShaderPropDict->Find("rim")->Type, CDShaderPropType::Vector4);
    // The IDs come grouped by kind: colours, then gradients, then standard shader records, then
    // shader properties.
    EXPECT_EQ(day->ColorData.GetAllIDs(), (std::vector<std::string>{"sky", "dusk", "hull", "rim"}));
}

// Two orders of events are covered. A component enabled before there is a palette gets its value
// when the palette is announced, and one enabled later reads the palette in force by itself.
TEST(ColorDataAssign, RefreshesFromThePaletteInForceAndLeavesUnknownIDsAlone) {
    TestWorld world;
    ColorRuntimeManager& manager = GenericScene(world);
    auto& palette = world->CreateAsset<ColorDataGenericSO>();
    palette.ColorData.ColorList = {ColorRecord("sky", Color(0, 0.5f, 1, 1))};
    auto dusk = std::make_shared<CDGradientID>();
    dusk->ID = "dusk";
    // SetKeys takes the colour keys first and the alpha keys second, each key as a value followed
    // by its time. Alpha is 1 at both ends here, so the gradient stays opaque.
    dusk->Gradient.SetKeys({{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 1), 1}}, {{1, 0}, {1, 1}});
    palette.ColorData.GradientList = {dusk};
    auto hull = std::make_shared<CDSSAEID>();
    hull->ID = "hull";
    hull->CDSSData = {Color(1, 1, 0, 1), Color(0, 0, 0.5f, 1)};
    palette.ColorData.StandardShaderList = {hull};

    GameObject& early = world.Create("Early");
    early.AddComponent<Image>();
    early.AddComponent<ColorDataAssignColorToUIGraphic>().ID = "sky";
    auto& earlyAssign = *early.GetComponent<ColorDataAssignColorToUIGraphic>();
    earlyAssign.Graphic = early.GetComponent<Image>();
    // The object was active while the component was being added and filled in. Switching it off
    // and on enables the component afresh, this time with both its ID and its Graphic in place.
    early.SetActive(false);
    early.SetActive(true);
    EXPECT_EQ(early.GetComponent<Image>()->GetColor(), kWhite) << "nothing to read before the first palette";

    manager.SetColorDataInstant(&palette, false);
    EXPECT_EQ(earlyAssign.Graphic->GetColor(), Color(0, 0.5f, 1, 1)) << "an early one waits for the change";

    GameObject& late = world.Create("Late");
    // Kept inactive while it is built, so that the components are first enabled with their IDs and
    // targets already set.
    late.SetActive(false);
    auto& line = late.AddComponent<LineRenderer>();
    auto& gradientAssign = late.AddComponent<ColorDataAssignGradientToLineRenderer>();
    gradientAssign.ID = "dusk";
    gradientAssign.LineRenderer = &line;
    auto& shadow = late.AddComponent<Shadow>();
    auto& shadowAssign = late.AddComponent<ColorDataAssignColorToUIEffect>();
    // No record in the palette has this ID. The shadow must therefore keep the colour it had just
    // before the object is activated, which is read into shadowBefore for the comparison.
    shadowAssign.ID = "missing";
    shadowAssign.BaseMeshEffect = &shadow;
    Material& material = world->CreateAsset<Material>(LoadShader("lit"));
    auto& materialAssign = late.AddComponent<ColorDataAssignStandardShaderAlbedoEmissive>();
    materialAssign.ID = "hull";
    materialAssign.Material = &material;
    const Color shadowBefore = shadow.EffectColor();
    late.SetActive(true);
    EXPECT_EQ(line.ColorGradient(), dusk->Gradient) << "a late one refreshes at once";
    EXPECT_EQ(line.EndColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(shadow.EffectColor(), shadowBefore);
    // One record feeds two shader properties: its diffuse colour goes to _Color and its emissive
    // colour to _EmissionColor.
    EXPECT_EQ(material.GetColor("_Color"), Color(1, 1, 0, 1));
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color(0, 0, 0.5f, 1));

    early.SetActive(false);
    // The record is edited inside the palette that is already in force, so the call below has to
    // be forced: unforced, the manager would skip it and the check would say nothing about the
    // disabled component.
    palette.ColorData.ColorList[0]->Color = kBlack;
    manager.SetColorDataInstant(&palette, true);
    EXPECT_EQ(earlyAssign.Graphic->GetColor(), Color(0, 0.5f, 1, 1)) << "a disabled one no longer listens";
}

// Capture runs the other way, from the scene into a palette, and matches by ID: "sky" is already
// there and is overwritten, while "sun" is not and is appended.
TEST(ColorDataAssign, CapturingTwiceUpdatesRecordsInPlaceAndAppendsNewIDs) {
    TestWorld world;
    ColorRuntimeManager& manager = GenericScene(world);
    auto& palette = world->CreateAsset<ColorDataGenericSO>();
    palette.ColorData.ColorList = {ColorRecord("sky", kBlack)};
    // A raw pointer to the record as it was before the captures. It stays valid only while the
    // palette keeps this very record, which is the point of the test: capture has to write into
    // it, not replace it.
    const CDColorID* sky = palette.ColorData.ColorList[0].get();

    GameObject& panel = world.Create("Panel");
    auto& graphic = panel.AddComponent<Image>();
    auto& assign = panel.AddComponent<ColorDataAssignColorToUIGraphic>();
    assign.ID = "sky";
    assign.Graphic = &graphic;
    GameObject& hidden = world.Create("Hidden");
    hidden.SetActive(false);
    auto& sprite = hidden.AddComponent<SpriteRenderer>();
    auto& spriteAssign = hidden.AddComponent<ColorDataAssignColorToSpriteRenderer>();
    spriteAssign.ID = "sun";
    spriteAssign.SpriteRenderer = &sprite;

    graphic.SetColor(Color(0.2f, 0.4f, 0.6f, 1));
    sprite.SetColor(Color(1, 0.8f, 0, 1));
    manager.CacheColorsToColorDataSO(palette);
    // Only the graphic changes between the two captures. The list goes from 1 record to 2 and
    // stays at 2, so the second capture found the "sun" record that the first one added.
    graphic.SetColor(Color(0.3f, 0.3f, 0.3f, 1));
    manager.CacheColorsToColorDataSO(palette);
    ASSERT_EQ(palette.ColorData.ColorList.size(), 2u) << "inactive objects are captured too, once";
    EXPECT_EQ(palette.ColorData.ColorList[0].get(), sky);
    EXPECT_EQ(sky->Color, Color(0.3f, 0.3f, 0.3f, 1));
    EXPECT_EQ(palette.ColorData.ColorList[1]->ID, "sun");
    EXPECT_EQ(palette.ColorData.ColorList[1]->Color, Color(1, 0.8f, 0, 1));
}

TEST(SceneColorInfoGenericMono, RefusesAnotherKindOfTheme) {
    TestWorld world;
    ColorRuntimeManager& manager = GenericScene(world);
    auto& palette = world->CreateAsset<ColorDataGenericSO>();
    manager.SetColorDataInstant(&palette, false);
    // Both kinds of theme are accepted by SetColorDataInstant's parameter, so the mismatch shows
    // only at run time, when the scene's info component is handed a theme it cannot use.
    auto& crendle = world->CreateAsset<ColorDataSO_Crendle>();
    world.ExpectError("SceneColorInfoGenericMono takes a ColorDataGenericSO");
    manager.SetColorDataInstant(&crendle, false);
    auto* info = world->FindObject("Colours")->GetComponent<SceneColorInfoGenericMono>();
    EXPECT_TRUE(info->IsReady());
    // Addresses are compared, not values: the info points into the palette asset itself, so later
    // edits to the asset are visible through it.
    EXPECT_EQ(info->ColorDataGenericSerializable(), &palette.ColorData) << "the palette in force stays";
}

TEST(ColorDataAssign, LoadsFromASceneAndTakesAPaletteFromContent) {
    TestWorld world;
    world.WriteFile("tests/colours/night.yaml",
                    "type: ColorDataGenericSO\nColorData:\n"
                    "  ColorList: [{ID: sky, Color: [0, 0, 0.2, 1]}]\n");
    // Here the links come from the scene text instead of from code. "Graphic: ." refers to the
    // object the component is on, so the Image beside it becomes the target.
    world.LoadScene(R"(
objects:
  - name: Colours
    components:
      - SceneColorInfoGenericMono
      - ColorRuntimeManager: {SceneColorInfoBaseMono: /Colours}
      - ColorRuntimeBridgeLevelsEditorTestBridge: {ComboKeyForActivation: F}
  - {name: Sky, components: [Image, {ColorDataAssignColorToUIGraphic: {ID: sky, Graphic: .}}]}
)");
    auto* night = world->GetContent().Load<ColorDataGenericSO>("tests/colours/night.yaml");
    ColorRuntimeManager::Instance()->SetColorDataInstant(night, false);
    EXPECT_EQ(world->FindObject("Sky")->GetComponent<Image>()->GetColor(), Color(0, 0, 0.2f, 1));

    auto& keys = *world->FindObject("Colours")->GetComponent<ColorRuntimeBridgeLevelsEditorTestBridge>();
    EXPECT_FALSE(keys.IsComboKeyValid());
    // A frame is run after each key event and before its check. The key counts as held from
    // KeyDown until KeyUp, not just in the frame where it went down.
    world->GetInput().KeyDown(Key::F);
    world.Frame();
    EXPECT_TRUE(keys.IsComboKeyValid());
    world->GetInput().KeyUp(Key::F);
    world.Frame();
    EXPECT_FALSE(keys.IsComboKeyValid());
    // F was released above, so the check can pass now only because the key is no longer required.
    keys.UseComboKeyForActivation = false;
    EXPECT_TRUE(keys.IsComboKeyValid());
}

TEST(ColorDataAssign, WritesSpritesParticleColoursAndTrailGradients) {
    TestWorld world;
    ColorRuntimeManager& manager = GenericScene(world);
    auto& palette = world->CreateAsset<ColorDataGenericSO>();
    auto& moon = world->CreateAsset<Sprite>();
    auto sprite = std::make_shared<CDSpriteID>();
    sprite->ID = "moon";
    sprite->Sprite = &moon;
    palette.ColorData.SpriteList = {sprite};
    palette.ColorData.ColorList = {ColorRecord("spark", Color(1, 1, 0, 1))};
    auto fade = std::make_shared<CDGradientID>();
    fade->ID = "fade";
    // The alpha keys fall from 1 at time 0 to 0 at time 1. The trail's end colour below is
    // therefore green with alpha 0, although the green colour key itself has alpha 1.
    fade->Gradient.SetKeys({{Color(1, 0, 0, 1), 0}, {Color(0, 1, 0, 1), 1}}, {{1, 0}, {0, 1}});
    palette.ColorData.GradientList = {fade};

    GameObject& object = world.Create("Things");
    object.SetActive(false);
    auto& image = object.AddComponent<Image>();
    object.AddComponent<ColorDataAssignSpriteToUIImage>().ID = "moon";
    auto& particles = object.AddComponent<ParticleSystem>();
    object.AddComponent<ColorDataAssignColorToParticleSystemStartColor>().ID = "spark";
    auto& trail = object.AddComponent<TrailRenderer>();
    object.AddComponent<ColorDataAssignGradientToTrailRenderer>().ID = "fade";
    // Only IDs were set above, no targets. The authoring reset lets the assign components find
    // their targets on their own object, so it runs once all the components are there.
    for (auto* assign : object.GetComponents<ColorDataAssignBaseMono>())
        world->GetLifecycle().RunAuthoringReset(*assign);
    object.SetActive(true);
    // The object is already active but no palette has been in force until now, so the three values
    // arrive through this change.
    manager.SetColorDataInstant(&palette, false);
    EXPECT_EQ(image.GetSprite(), &moon);
    EXPECT_EQ(ParticleSystemUtilityQel::GetStartColor(particles), Color(1, 1, 0, 1));
    EXPECT_EQ(trail.EndColor(), Color(0, 1, 0, 0));

    // Capturing into an empty palette means that the records found below were made from what the
    // scene's components hold, not left over from the palette that was applied.
    auto& captured = world->CreateAsset<ColorDataGenericSO>();
    manager.CacheColorsToColorDataSO(captured);
    captured.ColorData.CacheDicts();
    EXPECT_EQ(captured.ColorData.SpriteDict->Find("moon")->Sprite.Get(), &moon);
    EXPECT_EQ(captured.ColorData.GradientDict->Find("fade")->Gradient, fade->Gradient);
    // Sprites are listed after colours and gradients, although the sprite's component was the
    // first to be added to the object.
    EXPECT_EQ(captured.ColorData.GetAllIDs(), (std::vector<std::string>{"spark", "fade", "moon"}));
}
