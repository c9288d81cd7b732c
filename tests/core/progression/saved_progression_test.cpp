// Saved progression: the currency balance, experience levels and the player name, across restarts.
#include <gtest/gtest.h>

#include <climits>

#include "core/progression/currency_controller.h"
#include "core/progression/experience_level_controller.h"
#include "core/progression/player_name_manager.h"
#include "core/safe_event_count.h"
#include "core/utilities/scene_singleton.h"
#include "engine/content/content.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Adds coins from its own creation, as a component that happens to come first in a scene would.
class EarlyCoinAdder : public Component {
public:
    static void Describe(Type<EarlyCoinAdder>& type);

private:
    // Asks for the controller while the scene is still being created, so the balance it adds 5 to
    // must already be the saved one. Must turns a null instance into a failure here.
    void Created() override {
        CurrencyController* currency = &Must(CurrencyController::Instance());
        currency->SetCurrentCurrency(currency->CurrentCurrency() + 5);
    }
};
DESCRIBE(EarlyCoinAdder, Component) {}

}  // namespace

// Starting from a saved 7, setting 7 again neither raises nor flushes. Going to -3 and then to 0
// raises both, and the reset at 0 adds no third entry.
TEST(CurrencyController, EveryChangeIsWrittenAndFlushedAndEqualValuesDoNothing) {
    TestWorld world;
    PreferenceStore store;
    store.SetInt("PPKey_Currency", 7);
    // The store has to be in place before the controller is spawned, because the controller reads
    // the balance while it is being created.
    world->SetPreferences(&store);
    auto& currency = world.Spawn<CurrencyController>("Currency");
    EXPECT_EQ(currency.CurrentCurrency(), 7);
    const auto changes = Record(currency.OnCurrencyChanged);
    int flushes = store.FlushCount();

    currency.SetCurrentCurrency(7);
    EXPECT_TRUE(changes->empty());
    EXPECT_EQ(store.FlushCount(), flushes);
    currency.SetCurrentCurrency(-3);
    EXPECT_EQ(store.GetInt("PPKey_Currency"), -3) << "the balance may go negative";
    EXPECT_EQ(store.FlushCount(), ++flushes);
    currency.SetCurrentCurrency(0);
    // The count is taken again here so that the reset's flush is measured alone.
    flushes = store.FlushCount();
    currency.ResetCurrency();
    EXPECT_EQ(*changes, (std::vector<int>{-3, 0})) << "a reset at 0 raises nothing";
    EXPECT_EQ(store.FlushCount(), flushes + 1) << "but still writes 0 and flushes";
}

// A balance may go below zero while playing, but such a debt does not outlive a restart: loading
// turns it into 0. INT_MIN is among the cases because it has no positive counterpart, so negating
// it would overflow.
TEST(CurrencyController, ANegativeSavedBalanceLoadsAsNothingAndIsWrittenBack) {
    for (const int saved : {-1, -50, INT_MIN}) {
        SCOPED_TRACE(saved);
        TestWorld world;
        PreferenceStore store;
        store.SetInt("PPKey_Currency", saved);
        world->SetPreferences(&store);
        const int flushes = store.FlushCount();
        auto& currency = world.Spawn<CurrencyController>("Currency");
        EXPECT_EQ(currency.CurrentCurrency(), 0);
        // The fallback of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(store.GetInt("PPKey_Currency", -1), 0);
        EXPECT_EQ(store.FlushCount(), flushes + 1);
    }
}

// The adder stands before the controller in the scene, so it is created first. Loading late would
// either lose the saved 100 or overwrite the added 5; the result has to be 105, both in memory and
// in the store.
TEST(CurrencyController, ASavedBalanceIsLoadedBeforeAnEarlierComponentAdds) {
    TestWorld world;
    PreferenceStore store;
    store.SetInt("PPKey_Currency", 100);
    world->SetPreferences(&store);
    world.LoadScene(R"(
objects:
  - {name: Adder, components: [EarlyCoinAdder]}
  - {name: Currency, components: [CurrencyController]}
)");
    EXPECT_EQ(CurrencyController::Instance()->CurrentCurrency(), 105);
    EXPECT_EQ(store.GetInt("PPKey_Currency"), 105);
}

class ExperienceLevels : public testing::Test {
protected:
    // Preferences are set before the spawn so that saved values can load. The table is attached
    // after it, so the controller must manage its creation without one.
    ExperienceLevelController& Make(std::vector<int> table) {
        world->SetPreferences(&store);
        auto& data = world->CreateAsset<ExperienceLevelDataManagerSOList>();
        data.ExperienceLevelThresholdsList = std::move(table);
        auto& experience = world.Spawn<ExperienceLevelController>("Experience");
        experience.DataManager = &data;
        return experience;
    }
    TestWorld world;
    PreferenceStore store;
};

// The table holds the cost of each level, not running totals. Of 35, the first level takes 10 and
// leaves 25, which is 25/20 = 1.25 of the next cost; the second takes 20 and leaves 5, which is
// 5/20 = 0.25 as the last cost repeats. Each level is raised with its own factor, while the
// experience change is raised once, at the end.
TEST_F(ExperienceLevels, SeveralLevelUpsInOneAdditionAreEachSavedAndRaised) {
    auto& experience = Make({10, 20});
    std::vector<std::pair<int, float>> levels;
    experience.OnCurrentLevelChanged.AddListener(nullptr, [&](int l, float f) { levels.emplace_back(l, f); });
    const auto factors = Record(experience.OnCurrentExperienceChanged);
    const int flushes = store.FlushCount();
    experience.AddExperience(35);
    EXPECT_EQ(experience.CurrentLevelIndex(), 2);
    EXPECT_EQ(experience.CurrentExperience(), 5);
    EXPECT_EQ(levels, (std::vector<std::pair<int, float>>{{1, 1.25f}, {2, 0.25f}}));
    EXPECT_EQ(*factors, (std::vector<float>{0.25f}));
    // At least one flush per level gained; the exact number is left open.
    EXPECT_GE(store.FlushCount(), flushes + 2);
    EXPECT_EQ(store.GetInt("ExperienceLevel_Level"), 2);
    EXPECT_EQ(experience.CurrentLevelExperienceStart(), 20);
    EXPECT_EQ(experience.CurrentLevelExperienceEnd(), 20) << "the last requirement repeats";
}

// 5 is short of the 10 needed, so no level-up happens that could have done the saving. The second
// world shares the store and has no table, which shows that loading the experience does not depend
// on one.
TEST_F(ExperienceLevels, ExperienceWithoutALevelUpSurvivesARestart) {
    Make({10}).AddExperience(5);
    EXPECT_EQ(store.GetInt("ExperienceLevel_Experience"), 5);
    TestWorld restarted;
    restarted->SetPreferences(&store);
    EXPECT_EQ(restarted.Spawn<ExperienceLevelController>("Experience").CurrentExperience(), 5);
}

// A cost of 0 could be met endlessly, a negative one would add experience with every level, an
// empty table has no entry to read, and a saved level of -4 would index before the start.
TEST_F(ExperienceLevels, BadTablesAndSavedLevelsNeitherHangNorIndexOutOfRange) {
    const struct {
        std::vector<int> table;
        int savedLevel;
    } cases[] = {{{0}, 0}, {{-5, 10}, 0}, {{}, 0}, {{10}, -4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("table of {} from {}", c.table.size(), c.savedLevel));
        // A world and store of its own for each case, as the saved level must be written before
        // the controller is spawned.
        TestWorld fresh;
        PreferenceStore saved;
        saved.SetInt("ExperienceLevel_Level", c.savedLevel);
        fresh->SetPreferences(&saved);
        auto& data = fresh->CreateAsset<ExperienceLevelDataManagerSOList>();
        data.ExperienceLevelThresholdsList = c.table;
        auto& experience = fresh.Spawn<ExperienceLevelController>("Experience");
        experience.DataManager = &data;
        EXPECT_EQ(experience.CurrentLevelIndex(), 0) << "a negative saved level loads as 0";
        experience.AddExperience(3);
        EXPECT_EQ(experience.CurrentLevelIndex(), 0) << "no requirement above 3 is met";
        EXPECT_EQ(experience.CurrentExperience(), 3);
        // A plain division of 3 by a cost of 0 would give infinity, which a progress bar could not
        // show.
        EXPECT_TRUE(std::isfinite(experience.CurrentExperienceFactor()));
    }
}

// The name loads at the start, not at creation, so the default stands until the first frame.
// Loading raises the change too, which is why "Ada" is heard before the empty name.
TEST(PlayerNameManager, LoadsWhenStartedAndSavesEveryChangeWithoutFlush) {
    TestWorld world;
    PreferenceStore store;
    store.SetString("PlayerName", "Ada");
    world->SetPreferences(&store);
    auto& names = world.Spawn<PlayerNameManager>("Names");
    EXPECT_EQ(names.PlayerName, "Player") << "until it starts";
    const auto heard = Record(names.OnPlayerNameChanged);
    world.Frame();
    EXPECT_EQ(names.PlayerName, "Ada");
    const int flushes = store.FlushCount();
    names.SetPlayerName("");
    EXPECT_EQ(*heard, (std::vector<std::string>{"Ada", ""}));
    EXPECT_TRUE(store.HasKey("PlayerName"));
    EXPECT_EQ(store.GetString("PlayerName", "missing"), "") << "an empty name is kept as empty";
    // Unlike the currency, a name change is written without a flush, so code that needs it on disk
    // at once has to flush the store itself.
    EXPECT_EQ(store.FlushCount(), flushes);
}

// The manager stands between the two fields: an edit in one sets the name, saves it and is copied
// to the other, and a name set from code reaches both.
TEST(PlayerNameManager, KeepsBothNameFieldsInStepAndSavesEveryEdit) {
    TestWorld world;
    PreferenceStore store;
    store.SetString("PlayerName", "Ada");
    world->SetPreferences(&store);
    world.LoadScene(R"(
objects:
  - {name: Typed, components: [InputField]}
  - {name: Rich, components: [InputField]}
  - {name: Names, components: [{PlayerNameManager: {PlayerNameInputField: /Typed, PlayerNameInputField_RichText: /Rich}}]}
)");
    auto& names = *world->FindObject("Names")->GetComponent<PlayerNameManager>();
    auto& typed = *world->FindObject("Typed")->GetComponent<InputField>();
    auto& rich = *world->FindObject("Rich")->GetComponent<InputField>();
    // The fields are filled only once the manager has started, so the frame must come before they
    // are read.
    world.Frame();
    EXPECT_EQ(typed.GetText(), "Ada") << "the loaded name fills the fields";
    EXPECT_EQ(rich.GetText(), "Ada");

    const auto heard = Record(names.OnPlayerNameChanged);
    typed.SetText("Bo");
    EXPECT_EQ(names.PlayerName, "Bo");
    EXPECT_EQ(store.GetString("PlayerName", "missing"), "Bo");
    EXPECT_EQ(rich.GetText(), "Bo") << "an edit in one field shows in the other";
    // Copying the text into the other field may itself count as an edit, so the number of reports
    // is left open. Only the first and the last are checked, and both must carry the new name.
    EXPECT_EQ(heard->front(), "Bo");
    EXPECT_EQ(heard->back(), "Bo");

    names.SetPlayerName("Cy");
    EXPECT_EQ(typed.GetText(), "Cy");
    EXPECT_EQ(rich.GetText(), "Cy");
    EXPECT_EQ(world->CaughtFailures(), 0);
}
