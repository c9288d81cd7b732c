/*
 * Checks how CountryNameManager turns a text of semicolon-separated lines into one name list per
 * country, and how GenerateData draws from those lists into two parallel vectors, the names and
 * the index of the country each name came from. The first two tests spawn the manager directly and
 * fill its data in place. The last two load it through a scene and reach it through Instance, one
 * with the shipped template and one with a parse that runs when a view opens.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "interface/settings/gameplay_settings_views.h"
#include "interface/tools/country_name_manager.h"
#include "support/test_world.h"

using testing_support::TestWorld;

TEST(CountryNameManager, ParsesLinesIntoCountriesSkippingBlankOnes) {
    TestWorld world;
    // Lines are matched to countries by position once the blank one is dropped. The text before
    // the first ';' is not stored and the names are trimmed, so the first line gives Aoife and
    // Cian, while the ';' that ends the Japan line adds an empty second name.
    world.WriteFile("tests/countries.txt",
                    "Ireland; Aoife ;Cian\r\n\r\nJapan;Yuki;\r\nNowhere\r\nExtra;Zed\r\n");
    auto& names = world.Spawn<CountryNameManager>("Names");
    names.TextAsset = "tests/countries.txt";
    names.CountryNameDataList.resize(3);
    // An old name is put in so that a cleared list can be told from one the parse never touched.
    names.CountryNameDataList[2].CountryNames = {"old"};
    // The error has to be expected before the parse that reports it. Four non-blank lines meet
    // three entries, so the Extra line has nowhere to go.
    world.ExpectError("Country names: 4 lines for 3 countries in \"tests/countries.txt\", ignoring the rest");
    names.ParseTextAsset();
    EXPECT_EQ(names.CountryNameDataList[0].CountryNames, (std::vector<std::string>{"Aoife", "Cian"}));
    EXPECT_EQ(names.CountryNameDataList[1].CountryNames, (std::vector<std::string>{"Yuki", ""}));
    EXPECT_TRUE(names.CountryNameDataList[2].CountryNames.empty()) << "a line without ';' clears its country";
    EXPECT_EQ(names.GetImageForCountryIndex(-1), nullptr);
    EXPECT_EQ(names.GetImageForCountryIndex(3), nullptr);
    EXPECT_EQ(CountryNameManager::Instance(), &names);
}

TEST(CountryNameManager, DrawsEveryNameOnceBeforeRepeating) {
    TestWorld world;
    auto& names = world.Spawn<CountryNameManager>("Names");
    names.CountryNameDataList = {{{}, {"A", "B"}}, {{}, {"C"}}};
    std::vector<std::string> drawn;
    std::vector<int> countries;
    names.GenerateData(4, drawn, countries);
    ASSERT_EQ(drawn.size(), 4u);
    // The pool holds three names, so the first three draws must be A, B and C in some order, hence
    // the sort. The fourth has to repeat one of them and is left open.
    std::vector<std::string> first(drawn.begin(), drawn.begin() + 3);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<std::string>{"A", "B", "C"}));
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(countries[i], drawn[i] == "C" ? 1 : 0) << drawn[i];

    const struct {
        int count;
        bool withNames;
    } empties[] = {{3, false}, {-2, true}, {0, true}};
    // On the first pass both vectors still hold the four results from above, so finding them empty
    // also shows that GenerateData clears its outputs.
    for (const auto& c : empties) {
        if (!c.withNames) names.CountryNameDataList = {{{}, {}}};
        names.GenerateData(c.count, drawn, countries);
        EXPECT_TRUE(drawn.empty() && countries.empty()) << c.count;
    }
}

TEST(CountryNameManager, TheShippedNamesFillEveryCountryWithItsFlag) {
    TestWorld world;
    world.LoadScene("objects:\n  - template: common/interface/country_names.yaml\n");
    CountryNameManager& names = *CountryNameManager::Instance();
    ASSERT_EQ(names.CountryNameDataList.size(), 10u);
    for (size_t i = 0; i < names.CountryNameDataList.size(); ++i) {
        EXPECT_EQ(names.CountryNameDataList[i].CountryNames.size(), 6u) << "country " << i;
        EXPECT_NE(names.GetImageForCountryIndex(static_cast<int>(i)), nullptr) << "country " << i;
    }
    EXPECT_EQ(names.CountryNameDataList[5].CountryNames.front(), "Yuki");
    std::vector<std::string> drawn;
    std::vector<int> countries;
    names.GenerateData(8, drawn, countries);
    EXPECT_EQ(drawn.size(), 8u);
    EXPECT_EQ(countries.size(), 8u);
}

TEST(CountryNameManager, AScenePressRunsTheParseListedOnceAmongTheOperations) {
    TestWorld world;
    world.WriteFile("tests/countries.txt", "Chile;Ana;Luis\n");
    world.LoadScene(R"(objects:
  - name: Names
    components:
      - CountryNameManager: {TextAsset: tests/countries.txt, CountryNameDataList: [{}]}
      - GameplaySettingsView: {OnOpen: [{target: ., call: CountryNameManager.ParseTextAsset}]}
)");
    world.Frame();
    const CountryNameManager& names = *CountryNameManager::Instance();
    // Loading and running a frame must not parse anything, so the names found later can only come
    // from the OnOpen call.
    EXPECT_TRUE(names.CountryNameDataList[0].CountryNames.empty());
    engine::FindFirst<GameplaySettingsView>()->SetIsOpened(true);
    EXPECT_EQ(names.CountryNameDataList[0].CountryNames, (std::vector<std::string>{"Ana", "Luis"}));
    EXPECT_EQ(engine::TypeOf<CountryNameManager>().FindOperations("ParseTextAsset").size(), 1u);
}
