/*
 * Fills each country's name list from a text and deals out random names together with their
 * countries. ParseTextAsset matches lines to entries by position, and that position is the country
 * index which GenerateData returns and GetImageForCountryIndex accepts. Drawing leaves the entries
 * unchanged, so every call starts again with all names.
 */
#include "interface/tools/country_name_manager.h"

#include "core/utilities/scene_singleton.h"
#include "engine/content/content.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/math/text.h"
#include "engine/reflect/type.h"
#include "engine/world/world.h"

DESCRIBE_RECORD(CountryNameData) { FIELDS(CountrySprite, CountryNames); }

DESCRIBE(CountryNameManager, engine::Component) {
    FIELDS(TextAsset, CountryNameDataList);
    AUTHOR(ParseTextAsset);
}

CountryNameManager* CountryNameManager::Instance() { return FindSceneSingleton<CountryNameManager>(); }

void CountryNameManager::ParseTextAsset() {
    if (TextAsset.empty()) return;
    const std::string text = engine::World::Current().GetContent().ReadText(TextAsset);
    std::vector<std::string> lines;
    for (auto& line : engine::Split(engine::StripUtf8Bom(text), "\n")) {
        // A blank line of a file with CR LF ends is a lone CR; it takes no country either.
        if (line.empty() || line == "\r") continue;
        lines.push_back(std::move(line));
    }
    if (lines.size() > CountryNameDataList.size())
        engine::Log::Error("Country names: " + std::to_string(lines.size()) + " lines for " +
                               std::to_string(CountryNameDataList.size()) + " countries in \"" + TextAsset +
                               "\", ignoring the rest",
                           this);
    for (size_t i = 0; i < lines.size() && i < CountryNameDataList.size(); ++i) {
        auto& names = CountryNameDataList[i].CountryNames;
        names.clear();
        const auto fields = engine::Split(lines[i], ";");
        // Field 0 is skipped: "X; Ann ;Bob" gives "Ann" and "Bob". A line without ';' leaves its
        // entry with no names.
        for (size_t f = 1; f < fields.size(); ++f) names.emplace_back(engine::Trim(fields[f]));
    }
}

engine::Sprite* CountryNameManager::GetImageForCountryIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(CountryNameDataList.size())) return nullptr;
    return CountryNameDataList[static_cast<size_t>(index)].CountrySprite.Get();
}

void CountryNameManager::GenerateData(int count, std::vector<std::string>& carNames,
                                      std::vector<int>& carCountryIndices) const {
    // Cleared before the early return, so a caller never keeps old results. Afterwards both lists
    // grow together, and position i in one belongs to position i in the other.
    carNames.clear();
    carCountryIndices.clear();
    int stride = 0;
    // One number encodes country and name, so stride must exceed every name index. Lists of 2 and
    // 3 names give 3 + 4 = 7; name 1 of country 1 is 1 * 7 + 1 = 8, and 8 / 7 and 8 % 7 return
    // both parts.
    for (const auto& entry : CountryNameDataList) stride += static_cast<int>(entry.CountryNames.size()) + 1;
    std::vector<int> all;
    for (size_t c = 0; c < CountryNameDataList.size(); ++c)
        for (size_t n = 0; n < CountryNameDataList[c].CountryNames.size(); ++n)
            all.push_back(static_cast<int>(c) * stride + static_cast<int>(n));
    if (all.empty() || count < 1) return;
    auto& random = engine::World::Current().GetRandom();
    std::vector<int> pool = all;
    for (int j = 0; j < count; ++j) {
        // With 5 names and a count of 7, the first 5 draws use each name once and the last 2 come
        // from a refilled pool.
        if (pool.empty()) pool = all;
        const auto at = static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())));
        const int code = pool[at];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        const int country = code / stride;
        carCountryIndices.push_back(country);
        carNames.push_back(CountryNameDataList[static_cast<size_t>(country)]
                               .CountryNames[static_cast<size_t>(code % stride)]);
    }
}
