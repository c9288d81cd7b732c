// Upgrades: levels bought with currency, saved per ID, loaded safely.
#include <gtest/gtest.h>

#include "core/progression/currency_controller.h"
#include "core/progression/upgrade_controller.h"
#include "engine/storage/preference_store.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Buys upgrade levels with currency and checks the balance, the saved level and the events. The
// loader writes a table of three levels for one upgrade, puts the balance into the store and then
// loads the controllers, so the saved values must be in place before the scene. A purchase takes
// the next level's price from CurrencyController, saves the level under the upgrade's ID and
// reports it. Loading reads that level back and clamps it to the table.
UpgradeController& LoadUpgrades(TestWorld& world, PreferenceStore& store, int balance) {
    store.SetInt("PPKey_Currency", balance);
    world->SetPreferences(&store);
    world.WriteFile("tests/speed.yaml", R"(type: UpgradeDataSOFloat
ID: Speed
DisplayTitle: Faster
DataList: [{Price: 0, Factor: 1}, {Price: 50, Factor: 1.5}, {Price: 120, Factor: 2}]
)");
    world.WriteFile("tests/upgrades.yaml", "type: UpgradeDataManager\nUpgradeDataList: [tests/speed.yaml]\n");
    world.LoadScene(R"(
objects:
  - {name: Currency, components: [CurrencyController]}
  - {name: Upgrades, components: [{UpgradeController: {Data: tests/upgrades.yaml}}]}
)");
    world.Frame();
    return *world->FindFirst<UpgradeController>();
}

// Keeps the world and the store together for the tests that need one load. The clamping test makes
// its own pair for every case instead.
class Upgrades : public testing::Test {
protected:
    UpgradeController& Load(int balance) { return LoadUpgrades(world, store, balance); }
    TestWorld world;
    PreferenceStore store;
};

}  // namespace

TEST_F(Upgrades, BuyingLevelsPaysSavesAndFlushesTheGoodsUntilTheTop) {
    // 170 is exactly the two prices together: 50 leaves 120, and 120 leaves 0.
    UpgradeController& upgrades = Load(170);
    CurrencyController& currency = *CurrencyController::Instance();
    std::vector<std::tuple<std::string, int, int>> bought;
    upgrades.OnUpgradePurchased.AddListener(
        nullptr, [&](std::string id, int level, int next) { bought.emplace_back(id, level, next); });
    EXPECT_EQ(upgrades.GetCurrentFactorForID("Speed"), 1.0f);

    const int flushes = store.FlushCount();
    upgrades.Purchase("Speed");
    EXPECT_EQ(currency.CurrentCurrency(), 120);
    EXPECT_EQ(store.GetInt("Upgrade_Speed"), 1);
    EXPECT_EQ(store.FlushCount(), flushes + 2) << "the payment is flushed, then the goods";
    upgrades.Purchase("Speed");
    EXPECT_EQ(currency.CurrentCurrency(), 0) << "exactly the price is enough";
    // Neither a purchase at the top level nor one for an unknown ID raises the event, so the list
    // below holds two entries. Each entry carries the ID, the level reached and the next price,
    // with -1 once there is no next level.
    upgrades.Purchase("Speed");
    upgrades.Purchase("Nothing");
    EXPECT_EQ(bought, (std::vector<std::tuple<std::string, int, int>>{{"Speed", 1, 120}, {"Speed", 2, -1}}));
    EXPECT_EQ(upgrades.GetCurrentFactorForID("Speed"), 2.0f);
    EXPECT_EQ(upgrades.GetCurrentFactorForID("Nothing"), 0.0f);
}

TEST_F(Upgrades, TooLittleCurrencyBuysNothingAndBalanceChangesRefresh) {
    // One short of the price of 50. The listener is attached before the refused purchase, so the
    // single refresh counted at the end also shows that the refusal raised none.
    UpgradeController& upgrades = Load(49);
    const auto refreshes = std::make_shared<int>(0);
    upgrades.OnRefresh.AddListener(nullptr, [refreshes] { ++*refreshes; });
    upgrades.Purchase("Speed");
    EXPECT_EQ(CurrencyController::Instance()->CurrentCurrency(), 49);
    EXPECT_FALSE(store.HasKey("Upgrade_Speed"));
    CurrencyController::Instance()->SetCurrentCurrency(60);
    EXPECT_EQ(*refreshes, 1);
}

TEST(UpgradeController, SavedLevelsOutsideTheTableLoadClampedWithoutRewritingTheKey) {
    const struct {
        int saved;
        int loaded;
    } cases[] = {{-3, 0}, {9, 2}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        TestWorld fresh;
        PreferenceStore saved;
        saved.SetInt("Upgrade_Speed", c.saved);
        UpgradeController& upgrades = LoadUpgrades(fresh, saved, 1000);
        EXPECT_EQ(upgrades.GetRuntimeDataByID("Speed")->CurrentIndex, c.loaded);
        EXPECT_EQ(saved.GetInt("Upgrade_Speed"), c.saved);
        EXPECT_TRUE(std::isfinite(upgrades.GetCurrentFactorForID("Speed")));
    }
}

TEST_F(Upgrades, ClearSaveStartsTheNextRunAtLevelZero) {
    Load(100).Purchase("Speed");
    world->FindFirst<UpgradeController>()->ClearSave();
    // Clearing writes 0 to the store but leaves the running controller at level index 1, so the
    // change takes effect at the next load.
    EXPECT_EQ(world->FindFirst<UpgradeController>()->GetRuntimeDataByID("Speed")->CurrentIndex, 1)
        << "the levels in memory stay";
    EXPECT_EQ(store.GetInt("Upgrade_Speed", -1), 0);
}
