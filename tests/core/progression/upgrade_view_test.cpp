// The menu's upgrade rows: texts by level, buttons by balance, and hints until the first purchase.
#include <gtest/gtest.h>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "core/progression/currency_controller.h"
#include "core/progression/upgrade_view.h"
#include "engine/storage/preference_store.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Loads a menu with upgrade rows and compares what each row shows as balance, level and game state
// change. The loader fills the store, writes two upgrades and a row template, and builds a scene
// in which UpgradeView links the controller to its rows. Tests then buy through the rows, set the
// currency or move through the game flow. Shown turns a row into one line of text, so a single
// comparison covers its level, price, button, coin and hint.
struct UpgradeMenu {
    UpgradeView* view;
    UpgradeItemView* speed;
    UpgradeItemView* magnet;
    std::string Shown(const UpgradeItemView& row) const {
        return row.CurrentUpgradeIndexText->GetText() + " | " + row.NextIndexPriceText->GetText() + " | " +
               (row.PurchaseButton->Interactable() ? "can buy" : "cannot buy") +
               (row.PriceCoinObject->ActiveSelf() ? " | coin" : "") +
               (row.UpgradeRoot->ActiveSelf() ? " | hint" : "");
    }
};

// The scene has three rows whatever the count. Asking for 3 merely adds the spare one to the
// view's list, which then has more rows than there are upgrades.
UpgradeMenu LoadMenu(TestWorld& world, PreferenceStore& store, int balance, int rows = 2) {
    store.SetInt("PPKey_Currency", balance);
    world->SetPreferences(&store);
    WriteTestLevels(world);
    world.WriteFile("tests/speed.yaml", R"(type: UpgradeDataSOFloat
ID: Speed
DisplayTitle: Faster
DataList: [{Price: 0, Factor: 1}, {Price: 50, Factor: 1.5}, {Price: 120, Factor: 2}]
)");
    // Magnet's second level costs 0, which gives a row that can be bought with any balance and
    // shows FREE in place of a price. With two levels it also reaches its top after one purchase.
    world.WriteFile("tests/magnet.yaml", R"(type: UpgradeDataSOFloat
ID: Magnet
DataList: [{Price: 0, Factor: 1}, {Price: 0, Factor: 3}]
)");
    world.WriteFile("tests/upgrades.yaml",
                    "type: UpgradeDataManager\nUpgradeDataList: [tests/speed.yaml, tests/magnet.yaml]\n");
    // References in the template are relative: a dot means the row object itself, and the names
    // mean its children. The hint starts inactive, so a row that the view does not touch shows
    // none.
    world.WriteFile("tests/row.yaml", R"(name: Row
components:
  - RectTransform
  - Image
  - Button
  - UpgradeItemView: {PurchaseButton: ., IconImage: ., DisplayTitleText: Title, NextIndexPriceText: Price,
                      CurrentUpgradeIndexText: Level, PriceCoinObject: Coin, UpgradeRoot: Hint}
children:
  - {name: Title, components: [RectTransform, RichText]}
  - {name: Price, components: [RectTransform, RichText]}
  - {name: Level, components: [RectTransform, RichText]}
  - {name: Coin, components: [RectTransform]}
  - {name: Hint, active: false, components: [RectTransform]}
)");
    std::string list = "[Rows/Speed, Rows/Magnet]";
    if (rows == 3) list = "[Rows/Speed, Rows/Magnet, Rows/Spare]";
    // The rig part passes through fmt::format, so its literal braces are doubled and the plain
    // pair takes the row list.
    world.LoadScene(GameRigYaml("", "", "Menu",
                                fmt::format(R"(  - {{name: Currency, components: [CurrencyController]}}
  - {{name: Upgrades, components: [{{UpgradeController: {{Data: tests/upgrades.yaml}}}}]}}
  - name: UpgradeMenu
    components:
      - Canvas
      - UpgradeView: {{Controller: /Upgrades, Canvas: ., ItemViewList: {}}}
    children:
      - name: Rows
        children:
          - {{template: tests/row.yaml, name: Speed}}
          - {{template: tests/row.yaml, name: Magnet}}
          - {{template: tests/row.yaml, name: Spare}}
)",
                                            list)));
    world.Frame();
    GameObject* menu = world->FindObject("UpgradeMenu");
    return {menu->GetComponent<UpgradeView>(),
            menu->GetTransform().Find("Rows/Speed")->GetGameObject().GetComponent<UpgradeItemView>(),
            menu->GetTransform().Find("Rows/Magnet")->GetGameObject().GetComponent<UpgradeItemView>()};
}

}  // namespace

TEST(UpgradeView, RowsShowLevelsPricesAndTheTopAndFollowTheBalance) {
    TestWorld world;
    PreferenceStore store;
    const UpgradeMenu menu = LoadMenu(world, store, 49);
    EXPECT_EQ(menu.speed->DisplayTitleText->GetText(), "Faster");
    // Level texts count from 1 while the saved index counts from 0. At 49 the price of 50 is out
    // of reach, so this row has neither an active button nor a hint, while the free one has both.
    EXPECT_EQ(menu.Shown(*menu.speed), "Level 1 | 50 | cannot buy | coin");
    EXPECT_EQ(menu.Shown(*menu.magnet), "Level 1 | FREE | can buy | hint");

    // No frame is run after the change: the rows follow the balance through events at once.
    CurrencyController::Instance()->SetCurrentCurrency(50);
    EXPECT_EQ(menu.Shown(*menu.speed), "Level 1 | 50 | can buy | coin");
    menu.speed->Purchase();
    EXPECT_EQ(CurrencyController::Instance()->CurrentCurrency(), 0);
    EXPECT_EQ(menu.Shown(*menu.speed), "Level 2 | 120 | cannot buy | coin") << "no hints after a purchase";
    EXPECT_EQ(store.GetInt("PPKey_DidShowUpgradeText"), 1);
    // Works with a balance of 0 because the level is free. At the top the price text is empty, and
    // the coin and button go with it.
    menu.magnet->Purchase();
    EXPECT_EQ(menu.Shown(*menu.magnet), "MAX |  | cannot buy");
}

TEST(UpgradeView, HintsShowInTheMenuUntilTheFirstPurchaseUnlessAlwaysAsked) {
    const struct {
        bool didShow;
        bool always;
        bool hinted;
    } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("shown before {} always {}", c.didShow, c.always));
        TestWorld world;
        PreferenceStore store;
        // Must be stored before the menu loads, so that the view meets it as the result of an
        // earlier run.
        store.SetInt("PPKey_DidShowUpgradeText", c.didShow ? 1 : 0);
        const UpgradeMenu menu = LoadMenu(world, store, 100);
        menu.view->AlwaysShowUpgradeText = c.always;
        // The setting above was changed after the rows were first drawn. Leaving the menu and
        // coming back makes the view decide about the hints again.
        GameplayManager::Instance()->GoToSetup();
        EXPECT_FALSE(menu.speed->UpgradeRoot->ActiveSelf()) << "hidden out of the menu";
        GameplayManager::Instance()->GameOver();
        GameplayManager::Instance()->GoToMenu();
        EXPECT_EQ(menu.speed->UpgradeRoot->ActiveSelf(), c.hinted);
    }
}

// Asked to show always, the hints stay on every row that the balance still covers after a purchase, and
// leave a row that has reached its top.
TEST(UpgradeView, HintsAskedAlwaysFollowWhatIsStillAffordable) {
    TestWorld world;
    PreferenceStore store;
    const UpgradeMenu menu = LoadMenu(world, store, 100);
    menu.view->AlwaysShowUpgradeText = true;
    // The free purchase leaves the balance at 100, so the other row at 50 stays affordable and
    // keeps its hint. Buying that one leaves 50 against a next price of 120, and its hint goes
    // too.
    menu.magnet->Purchase();
    EXPECT_EQ(menu.Shown(*menu.magnet), "MAX |  | cannot buy") << "nothing left to buy, nothing to hint at";
    EXPECT_EQ(menu.Shown(*menu.speed), "Level 1 | 50 | can buy | coin | hint");
    menu.speed->Purchase();
    EXPECT_EQ(menu.Shown(*menu.speed), "Level 2 | 120 | cannot buy | coin");
}

TEST(UpgradeView, RowsBeyondTheUpgradesAreLeftAlone) {
    TestWorld world;
    PreferenceStore store;
    // With three rows for two upgrades, the last row has no data to show: it must get no ID and no
    // hint, and the load must cope with the longer list.
    LoadMenu(world, store, 100, 3);
    const auto* spare = world->FindObject("Spare")->GetComponent<UpgradeItemView>();
    EXPECT_EQ(spare->ID, "");
    EXPECT_FALSE(spare->UpgradeRoot->ActiveSelf());
}
