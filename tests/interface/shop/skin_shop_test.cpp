// The skin shop: its grid, saves, selection, purchases, their sounds and the owned-only layout.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <functional>

#include "core/progression/currency_controller.h"
#include "core/progression/skin_color.h"
#include "core/progression/skin_runtime_manager.h"
#include "core/safe_event_count.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/storage/preference_store.h"
#include "interface/shop/skin_button_ui.h"
#include "interface/shop/skin_runtime_purchase_manager.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Records the skins applied to the scene.
class RecordingSkinInfo : public SkinInfoBaseMono {
public:
    static void Describe(Type<RecordingSkinInfo>& type);
    // The suffix tells a skin applied during teardown ("s0 at destroy") from an ordinary one
    // ("s0"), so the exact lists compared below would also catch an unwanted call at destroy.
    void SetCurrentSkinDataToScene(SkinDataBaseSO* skin, bool isFromDestroy) override {
        applied.push_back(skin->ID + (isFromDestroy ? " at destroy" : ""));
    }
    void CacheSkinToSkinDataSO(SkinDataBaseSO*) override {}
    std::vector<std::string> applied;
};
// Describes no fields, so the scene names the component without values. The tests read the
// recorded list directly.
DESCRIBE(RecordingSkinInfo, SkinInfoBaseMono) {}

// The tests fill this with designated initialisers, which must follow the order of declaration. A
// new field therefore has to be placed with the existing calls in mind.
struct ShopOptions {
    int skins = 5;
    int perGroup = 2;
    bool ownedOnly = false;
    int balance = 0;
    std::string prepurchased;  // "0,3": skins owned from the start
    bool audio = false;        // an audio manager whose effects source is "Audio/Effects"
};

// Plain pointers to objects owned by the world, so a Shop must not be used after its TestWorld is
// gone.
struct Shop {
    SkinRuntimePurchaseManager* manager;
    RecordingSkinInfo* info;
    CurrencyController* currency;

    SkinButtonUI& Cell(int i) const { return *manager->SkinButtonUIList[size_t(i)]; }
    // The selected mark is tested first because it takes precedence over the owned one. "for sale"
    // is what remains when neither root is active; the state of UnpurchasedRoot is not read.
    std::string Look(int i) const {
        const SkinButtonUI& c = Cell(i);
        return c.SelectedRoot->ActiveSelf()    ? "selected"
               : c.PurchasedRoot->ActiveSelf() ? "owned"
                                               : "for sale";
    }
    Transform& Group(int g) const { return *manager->SkinButtonParentTransformList[size_t(g)]; }
};

// Goes in at the end of the scene text, and its indentation makes Audio one more root object.
// Neither source plays on awake, so a sound heard from Effects comes from a step of the test.
constexpr const char* kAudio = R"(  - name: Audio
    components:
      - {AudioManager: {AudioSourceMusic: Music, AudioSourceEffects: Effects}}
    children:
      - {name: Music, components: [{AudioSource: {_playOnAwake: false}}]}
      - {name: Effects, components: [{AudioSource: {_playOnAwake: false}}]}
)";

// Writes the balance and the asset files first, because the scene refers to those files by path
// and its components read the saves when they start. A test that needs other saves must put them
// in the store before calling this.
Shop LoadShop(TestWorld& world, PreferenceStore& store, const ShopOptions& o) {
    store.SetInt("PPKey_Currency", o.balance);
    world->SetPreferences(&store);
    std::string entries;
    std::string looks;
    for (int i = 0; i < o.skins; ++i) {
        // This is a substring search, so the indices in use must stay single digits: "0,3" marks
        // skins 0 and 3, whereas "12" would mark skins 1 and 2.
        const bool pre = o.prepurchased.find(std::to_string(i)) != std::string::npos;
        // Prices follow from the index: skin 0 costs 10, skin 2 costs 30 and skin 3 costs 40. The
        // balances chosen in the tests rest on this.
        entries += fmt::format("  - {{ID: s{}, Price: {}, IsPrepurchased: {}}}\n", i, 10 * (i + 1), pre);
        world.WriteFile(fmt::format("tests/look{}.yaml", i),
                        fmt::format("type: SkinDataColorSO\nID: s{}\n", i));
        looks += fmt::format("{}tests/look{}.yaml", i ? ", " : "", i);
    }
    // With no skins the list is written as an explicit [], since a key with nothing below it would
    // not be a list. The looks file needs no such case, as its brackets are always there.
    world.WriteFile("tests/shop.yaml", "type: SkinPurchaseDataManagerSO\nSkinDataList:\n" +
                                           (entries.empty() ? std::string("  []\n") : entries));
    world.WriteFile("tests/looks.yaml", "type: SkinDataManagerSO\nSkinDataList: [" + looks + "]\n");
    world.WriteFile("tests/group.yaml", "name: Group\ncomponents: [RectTransform]\n");
    world.WriteFile("tests/soon.yaml", "name: Soon\ncomponents: [RectTransform]\n");
    // The button and the preview image are on the cell itself, while the three state roots are
    // children that Look tells apart by their active flags.
    world.WriteFile("tests/cell.yaml", R"(name: Cell
components:
  - RectTransform
  - Image
  - Button
  - SkinButtonUI: {SelectedRoot: Selected, PurchasedRoot: Owned, UnpurchasedRoot: ForSale, PreviewImage: .,
                   PriceText: ForSale/Price, PurchaseButton: .}
children:
  - {name: Selected, components: [RectTransform]}
  - {name: Owned, components: [RectTransform]}
  - name: ForSale
    components: [RectTransform]
    children:
      - {name: Price, components: [RectTransform, Text]}
)");
    // Doubled braces come out as single ones in the YAML. The three plain {} take the group size,
    // the owned-only flag and the audio block, in that order, so the arguments must keep it.
    world.LoadScene(fmt::format(R"(
objects:
  - {{name: Currency, components: [CurrencyController]}}
  - {{name: Player, components: [RecordingSkinInfo]}}
  - name: Skins
    components:
      - SkinRuntimeManager: {{SkinInfo: /Player, SkinDataManager: tests/looks.yaml}}
  - name: Shop
    components:
      - Canvas
      - SkinRuntimePurchaseManager:
          SkinPurchaseDataManager: tests/shop.yaml
          SkinCanvas: .
          RootScrollTransform: Content
          VerticalGroupPrefab: tests/group.yaml
          VerticalItemCount: {}
          SkinButtonUIPrefab: tests/cell.yaml
          SkinButtonUIDummyComingSoonPrefab: tests/soon.yaml
          ShowOnlyOwnedSkins: {}
    children:
      - {{name: Content, components: [RectTransform]}}
{})",
                                o.perGroup, o.ownedOnly, o.audio ? kAudio : ""));
    // Lets the components start, so that the shop has built its cells before its lists are used.
    world.Frame();
    return {SkinRuntimePurchaseManager::Instance(), world->FindFirst<RecordingSkinInfo>(),
            CurrencyController::Instance()};
}

// The skin index of each cell of a group, "soon" for the coming-soon cell, in brackets when hidden.
std::vector<std::string> CellsIn(const Transform& group) {
    std::vector<std::string> cells;
    for (const Transform* child : group.Children()) {
        const GameObject& object = child->GetGameObject();
        // The coming-soon prefab has no SkinButtonUI, and that is how its cell is recognised.
        const auto* cell = object.GetComponent<SkinButtonUI>();
        const std::string name = cell ? std::to_string(cell->MyIndex) : "soon";
        // Looks at the cell's own flag, not its parent's. A coming-soon cell in a hidden group is
        // therefore still written "soon", without brackets.
        cells.push_back(object.ActiveSelf() ? name : "(" + name + ")");
    }
    return cells;
}

}  // namespace

TEST(SkinRuntimePurchaseManager, BuildsColumnsWithAComingSoonCellAndAppliesTheFirstSkinAtFirstLaunch) {
    // The coming-soon cell counts as one more. 5 skins make 6 cells, three full groups of 2. 6
    // skins make 7 cells, so a fourth group holds one. A group size of 0 acts as 1, so 3 skins
    // give four groups of one cell.
    const struct {
        int skins;
        int perGroup;
        size_t groups;
        size_t lastGroupCells;
    } cases[] = {{5, 2, 3, 2}, {6, 2, 4, 1}, {3, 0, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} skins in groups of {}", c.skins, c.perGroup));
        TestWorld world;
        PreferenceStore store;
        const Shop shop = LoadShop(world, store, {.skins = c.skins, .perGroup = c.perGroup});
        EXPECT_EQ(shop.manager->SkinButtonParentTransformList.size(), c.groups);
        EXPECT_EQ(shop.Group(int(c.groups) - 1).ChildCount(), c.lastGroupCells);
        EXPECT_EQ(shop.Group(int(c.groups) - 1).Children().back()->GetGameObject().Name(), "Soon");
        EXPECT_FALSE(shop.manager->SkinCanvas->IsEnabled()) << "built hidden";
        EXPECT_EQ(shop.manager->SelectedIndex, 0);
        // The store starts without a selection, so skin 0 is chosen, applied exactly once and
        // saved, although it was not marked as pre-purchased.
        EXPECT_EQ(shop.info->applied, (std::vector<std::string>{"s0"}));
        EXPECT_EQ(store.GetInt("SkinSelectedIndex", -1), 0);
        EXPECT_EQ(shop.Look(0), "selected");
        EXPECT_EQ(shop.Look(1), "for sale");
        EXPECT_EQ(shop.Cell(1).PriceText->GetText(), "20");
    }
}

TEST(SkinRuntimePurchaseManager, BuyingPaysFlushesTheGoodsAndSelectsWhileTooLittleBuysNothing) {
    TestWorld world;
    PreferenceStore store;
    // 35 lies between the price of skin 2, which is 30, and that of skin 3, which is 40. One can
    // be bought and the other is refused.
    const Shop shop = LoadShop(world, store, {.balance = 35});
    const auto selections = Record(shop.manager->OnSelectedIndexChanged);
    shop.manager->ShowUI();
    EXPECT_EQ(shop.Cell(2).PriceText->GetColor(), shop.Cell(2).PriceTextPurchaseableColor);
    EXPECT_EQ(shop.Cell(3).PriceText->GetColor(), shop.Cell(3).PriceTextNonPurchaseableColor);

    shop.Cell(3).Click();
    EXPECT_EQ(shop.currency->CurrentCurrency(), 35);
    // The refusal leaves no trace in the saves; the key appears with the first purchase.
    EXPECT_FALSE(store.HasKey("SkinPurchasedIndices"));
    // Taken just before the purchase, so the difference covers that one click and nothing from
    // loading.
    const int flushes = store.FlushCount();
    shop.Cell(2).Click();
    EXPECT_EQ(shop.currency->CurrentCurrency(), 5);
    EXPECT_EQ(store.FlushCount(), flushes + 2) << "the payment is flushed, then the goods";
    // Exactly the price of skin 3. The price colour is checked right away, with no frame or second
    // ShowUI between.
    shop.currency->SetCurrentCurrency(40);
    EXPECT_EQ(shop.Cell(3).PriceText->GetColor(), shop.Cell(3).PriceTextPurchaseableColor)
        << "a balance change refreshes the open shop";
    shop.Cell(3).Click();
    EXPECT_EQ(shop.currency->CurrentCurrency(), 0) << "exactly the price is enough";
    // Bought indices are joined by underscores. Skin 0 is not among them: being selected at first
    // launch did not record it as a purchase.
    EXPECT_EQ(store.GetString("SkinPurchasedIndices"), "2_3");
    EXPECT_EQ(store.GetInt("SkinSelectedIndex"), 3);
    EXPECT_EQ(shop.Look(2), "owned");
    EXPECT_EQ(shop.Look(3), "selected");

    shop.Cell(3).Click();
    shop.Cell(2).Click();
    // Recording began after loading, so the launch's choice of skin 0 is missing here while "s0"
    // does appear in the applied list. The four clicks since the balance was raised and before it
    // come to three changes: buy 2, buy 3, then back to 2.
    EXPECT_EQ(*selections, (std::vector<int>{2, 3, 2})) << "clicking the selected skin changes nothing";
    EXPECT_EQ(shop.info->applied, (std::vector<std::string>{"s0", "s2", "s3", "s2"}));
    EXPECT_EQ(shop.currency->CurrentCurrency(), 0) << "an owned skin is selected, not bought again";

    // Five skins make 0 to 4 the valid range, so 9 and -1 try both ends.
    shop.manager->ExternalSetSelectedIndex(9, true);
    shop.manager->ExternalAttemptToPurchaseAtIndex(-1);
    EXPECT_EQ(shop.manager->SelectedIndex, 2) << "indices outside the list do nothing";
}

TEST(SkinRuntimePurchaseManager, SelectionsPurchasesAndRefusalsEachPlayTheirOwnSound) {
    // The steps run in order on one shop and depend on each other. The balance of 25 refuses skin
    // 3 at 40, then buys skin 1 at 20. Skin 0 must be selected before it can be chosen again, and
    // skin 1 is already owned when the last step selects it.
    const struct {
        const char* what;
        std::function<void(const Shop&)> act;
        const char* sound;  // the one field heard, or "" for silence
    } steps[] = {
        {"too little for skin 3", [](const Shop& s) { s.Cell(3).Click(); }, "fail"},
        {"buying skin 1 selects it silently", [](const Shop& s) { s.Cell(1).Click(); }, "success"},
        {"choosing skin 0 with effects", [](const Shop& s) { s.manager->ExternalSetSelectedIndex(0, true); },
         "click"},
        {"the selected skin again, even without effects",
         [](const Shop& s) { s.manager->ExternalSetSelectedIndex(0, false); }, "click"},
        {"skin 1 without effects", [](const Shop& s) { s.manager->ExternalSetSelectedIndex(1, false); }, ""},
    };
    // One run per sound field, that field alone given a clip: a step is heard only where it names it.
    for (const std::string field : {"click", "success", "fail"}) {
        SCOPED_TRACE(field);
        TestWorld world;
        PreferenceStore store;
        const Shop shop = LoadShop(world, store, {.balance = 25, .audio = true});
        // One second of mono sound at 22050 samples per second. No frame runs between a step and
        // its check, so a clip that was started is still playing.
        const std::vector<float> samples(22050, 0.25f);
        // The conditional below yields a reference to one of the manager's own sound fields, so
        // the clip is set on the manager and not on a copy.
        const Ref<AudioClipAsset> tone =
            &world->CreateAsset<AudioClipAsset>(AudioClip::FromSamples(samples, 1, 22050));
        (field == "click"     ? shop.manager->SFXClick
         : field == "success" ? shop.manager->SFXPurchaseSuccess
                              : shop.manager->SFXPurchaseFail)
            .Clip = tone;
        AudioSource& effects = *world->FindObject("Audio")
                                    ->GetTransform()
                                    .Find("Effects")
                                    ->GetGameObject()
                                    .GetComponent<AudioSource>();
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            // Silences what the previous step started; otherwise IsPlaying could report the wrong
            // step.
            effects.Stop();
            step.act(shop);
            // Compares text. The "" of the last step equals none of the three fields, so that step
            // must be silent in all three runs.
            EXPECT_EQ(effects.IsPlaying(), field == step.sound);
        }
    }
}

TEST(SkinRuntimePurchaseManager, GrantsAndResetsChangeOwnershipOnly) {
    TestWorld world;
    PreferenceStore store;
    const Shop shop = LoadShop(world, store, {.skins = 2, .prepurchased = "0"});
    // Skin 1 is not owned yet. Once it is granted, both skins are owned and the answer below turns
    // false.
    EXPECT_TRUE(shop.manager->HasAvailableRewards());
    shop.manager->ExternalPurchaseOverrideID("nobody");
    EXPECT_FALSE(store.HasKey("SkinPurchasedIndices"));
    shop.manager->ExternalPurchaseOverrideID("s1");
    EXPECT_EQ(store.GetString("SkinPurchasedIndices"), "1") << "a pre-purchased skin is not listed";
    EXPECT_FALSE(shop.manager->HasAvailableRewards());
    // The grant changes ownership and the save but does not redraw the cell, so Look still gives
    // the earlier state. Code that grants a skin cannot rely on the cell to show it at once.
    EXPECT_EQ(shop.Look(1), "for sale") << "until the next refresh";
    EXPECT_EQ(shop.manager->SelectedIndex, 0);

    const int flushes = store.FlushCount();
    shop.manager->ResetSaveData();
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_FALSE(store.HasKey("SkinPurchasedIndices"));
    EXPECT_FALSE(store.HasKey("SkinSelectedIndex"));
    // The bought skin is lost with the save, while skin 0 stays owned because its ownership comes
    // from the shop data.
    EXPECT_FALSE(shop.manager->IsSkinDataAtIndexOwned(1));
    EXPECT_TRUE(shop.manager->IsSkinDataAtIndexOwned(0));
    // The saved key is gone, but the index held in memory is left as it was.
    EXPECT_EQ(shop.manager->SelectedIndex, 0) << "the selection stays";
}

TEST(SkinRuntimePurchaseManager, UnreadableSavesNeverStopALaunch) {
    // Unusable pieces are skipped one by one and the rest kept. In "1_x_9_2" the x is no number
    // and 9 is beyond four skins, leaving 1 and 2. In the second row the empty pieces, -1 and " 2"
    // with its space are dropped, leaving 3. A selection out of range becomes 0. The third row
    // keeps skin 2 although it is not owned, so range decides and not ownership. With no skins the
    // index is -1.
    const struct {
        const char* purchased;
        int selected;
        int skins;
        std::vector<bool> owned;
        int selectedAfter;
    } cases[] = {
        {"1_x_9_2", 7, 4, {false, true, true, false}, 0},
        {"_3_-1_ 2_", -2, 4, {false, false, false, true}, 0},
        {"3", 2, 4, {false, false, false, true}, 2},
        {"0_1", 1, 0, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("\"{}\" selecting {} of {}", c.purchased, c.selected, c.skins));
        TestWorld world;
        PreferenceStore store;
        // Both saves go in before LoadShop, which loads the scene that reads them.
        store.SetString("SkinPurchasedIndices", c.purchased);
        store.SetInt("SkinSelectedIndex", c.selected);
        const Shop shop = LoadShop(world, store, {.skins = c.skins});
        for (int i = 0; i < c.skins; ++i)
            EXPECT_EQ(shop.manager->IsSkinDataAtIndexOwned(i), c.owned[size_t(i)]) << i;
        EXPECT_EQ(shop.manager->SelectedIndex, c.selectedAfter);
        // A bad save still leads to exactly one applied skin; an empty list applies nothing.
        EXPECT_EQ(shop.info->applied.size(), c.skins ? 1u : 0u);
    }
}

TEST(SkinRuntimePurchaseManager, OwnedOnlyModePacksOwnedSkinsIntoTheFirstGroups) {
    using Groups = std::vector<std::vector<std::string>>;
    // Six skins start as {0, 1}, {2, 3}, {4, 5} and {soon}. Owned cells are packed two to a group
    // and end up behind the hidden ones, which keep their first group: with 0, 2 and 5 owned,
    // group 0 reads (1), 0, 2. The last active group has the index owned / 2: 3 / 2 gives 1, and 4
    // / 2 gives 2, whose cells are both hidden.
    const struct {
        const char* owned;
        Groups groups;
        std::vector<bool> active;
    } cases[] = {
        {"0,2,5", {{"(1)", "0", "2"}, {"(3)", "5"}, {"(4)"}, {"soon"}}, {true, true, false, false}},
        {"0,1,2,3", {{"0", "1"}, {"2", "3"}, {"(4)", "(5)"}, {"soon"}}, {true, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned);
        TestWorld world;
        PreferenceStore store;
        const Shop shop = LoadShop(world, store, {.skins = 6, .ownedOnly = true, .prepurchased = c.owned});
        shop.manager->ShowUI();
        Groups groups;
        std::vector<bool> active;
        // Six skins and the coming-soon cell in groups of two make four groups.
        for (int g = 0; g < 4; ++g) {
            groups.push_back(CellsIn(shop.Group(g)));
            active.push_back(shop.Group(g).GetGameObject().ActiveSelf());
        }
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(active, c.active);
    }
}

TEST(SkinRuntimeManager, PaintsKnownSkinsRefusesUnknownOnesAndPutsTheDefaultBackWhenDestroyed) {
    TestWorld world;
    world.WriteFile("tests/red.yaml", "type: SkinDataColorSO\nID: red\nColor: [1, 0, 0, 1]\n");
    world.WriteFile("tests/plain.yaml", "type: SkinDataColorSO\nID: plain\n");
    world.WriteFile("tests/looks.yaml",
                    "type: SkinDataManagerSO\nSkinDataList: [tests/red.yaml, tests/plain.yaml]\n");
    // The body and the test share this one material, so its colour shows what the skin manager
    // painted through the renderer.
    Material& paint = world->CreateAsset<Material>();
    auto& body = world.Spawn<MeshRenderer>("Body");
    body.SetMaterial(&paint);
    auto& info = world.Spawn<SkinInfoColorMono>("Looks");
    info.Renderers = {&body};
    auto& skins = world.Spawn<SkinRuntimeManager>("Skins");
    skins.SkinInfo = &info;
    skins.SkinDataManager = world->GetContent().Load<SkinDataManagerSO>("tests/looks.yaml");
    skins.DefaultSkinData = world->GetContent().Load<SkinDataBaseSO>("tests/plain.yaml");

    skins.SetSkinID("red");
    EXPECT_EQ(paint.MainColor(), (Color{1, 0, 0, 1}));
    // The error must be announced before the call that logs it. An unknown ID leaves the last
    // skin's red in place.
    world.ExpectError("SkinDataManagerSO - no skin found for ID = \"blue\"");
    skins.SetSkinID("blue");
    EXPECT_EQ(paint.MainColor(), (Color{1, 0, 0, 1}));

    auto* cached = world->GetContent().Load<SkinDataColorSO>("tests/plain.yaml");
    // Works the other way round from SetSkinID: the colour now in the scene is copied into the
    // asset, so the plain skin becomes red.
    skins.CacheSkinToSkinDataSO(cached);
    EXPECT_EQ(cached->Color, (Color{1, 0, 0, 1}));
    // This is the same asset that DefaultSkinData points to, since both were loaded from one path.
    // Black differs from the red on the material, so the last check can tell a restored skin from
    // one left alone.
    cached->Color = kBlack;
    world->Destroy(&skins.GetGameObject());
    // Destroy is followed by a frame so that the removal is carried out before the colour is read.
    world.Frame();
    EXPECT_EQ(paint.MainColor(), kBlack) << "the default skin is put back";
}
