/*
 * Splits level text into lanes of cell IDs, and can also write that text from a string of ID
 * pairs. Generated text goes through ParseLevelData like typed text, so Data comes from one
 * parser. The pregenerator checks its input before it shuffles or stores anything, then adds one
 * cell to each lane per pair and joins each lane into a line.
 */
#include "geometry/track/level_data_generic_curve.h"

#include <algorithm>
#include <string_view>

#include "core/utilities/list_utility_qel.h"
#include "engine/log/log.h"
#include "engine/math/text.h"

DESCRIBE_RECORD(LevelDataSerializable_GenericCurve::LaneData) { FIELDS(IDList); }

DESCRIBE_RECORD(LevelDataSerializable_GenericCurve) {
    FIELDS(LevelDataAreaString, TabReplacementSeparatorToken, PregeneratorDataString, Data, SeparatorToken,
           Prefab, PlayerPrefab, PregeneratorLaneCount, AllLanesElementIDList, PerLaneElementIDList,
           LaneElementSeparator, EmptyElement);
}

DESCRIBE(LevelDataSO_GenericCurve, LevelDataFromTextBaseSO) {
    FIELDS(LevelDataSerializable);
    OPERATIONS(ParsePregenerator);
    AUTHOR(ParsePregenerator);
}

namespace {

// More lanes than any track could show: an authored count gone wrong.
constexpr int kMaxPregeneratorLanes = 1000;

}  // namespace

void LevelDataSerializable_GenericCurve::ParseLevelData() {
    Data.clear();
    // A carriage return also ends a line, or text saved with CR LF would keep it in each lane's last cell.
    for (const std::string& line : engine::SplitAtAnyDroppingEmpty(LevelDataAreaString, "\r\n")) {
        // Empty cells vanish instead of holding a place: with a comma separator, "a,,b" gives two
        // cells and b moves up. A gap therefore needs a cell with text of its own.
        Data.push_back({engine::SplitAtAnyDroppingEmpty(line, SeparatorToken)});
    }
}

void LevelDataSerializable_GenericCurve::ParsePregenerator() {
    std::string input = PregeneratorDataString;
    // Done on a copy, so the authored string is unchanged. With ';' as the separator, "a:b;c:d"
    // splits into the four entries a, b, c and d.
    std::replace(input.begin(), input.end(), ':', ';');
    const std::vector<std::string> entries = engine::SplitAtAnyDroppingEmpty(input, SeparatorToken);
    if (PregeneratorLaneCount < 1 || PregeneratorLaneCount > kMaxPregeneratorLanes) {
        engine::Log::Error(fmt::format("The pregenerator needs between 1 and {} lanes, not {}",
                                       kMaxPregeneratorLanes, PregeneratorLaneCount));
        return;
    }
    // The loops below read entries[k + 1], which an odd count would take past the end.
    if (entries.size() % 2 != 0) {
        engine::Log::Error(fmt::format(
            "The pregenerator needs pairs of element and colour IDs, not {} entries", entries.size()));
        return;
    }
    const auto isAllLanes = [&](const std::string& id) {
        return std::find(AllLanesElementIDList.begin(), AllLanesElementIDList.end(), id) !=
               AllLanesElementIDList.end();
    };
    const auto lanes = static_cast<size_t>(PregeneratorLaneCount);
    for (size_t k = 0; k < entries.size(); k += 2) {
        // Checked for every pair before the first shuffle, so a refusal leaves the list's order as
        // it was. More IDs than lanes are allowed.
        if (!isAllLanes(entries[k]) && PerLaneElementIDList.size() < lanes) {
            engine::Log::Error(fmt::format("The pregenerator needs {} per-lane IDs for \"{}\", not {}", lanes,
                                           entries[k], PerLaneElementIDList.size()));
            return;
        }
    }

    std::vector<std::vector<std::string>> cells(lanes);
    // Three lanes give index 1; an even count takes the later of the two central lanes, so four
    // give 2.
    const size_t middle = lanes / 2;
    for (size_t k = 0; k < entries.size(); k += 2) {
        const std::string& element = entries[k];
        if (isAllLanes(element)) {
            // Each lane gets a cell for every pair, which keeps position i in all lanes part of
            // the same column.
            for (size_t lane = 0; lane < lanes; ++lane) {
                cells[lane].push_back(lane == middle ? element + LaneElementSeparator + entries[k + 1]
                                                     : EmptyElement);
            }
        } else {
            // Reorders the member list itself, so its order changes with each run. Lanes take its
            // first IDs, distinct within a column if the list has no repeats; the pair's second
            // entry is not used here.
            ListUtilityQel::Shuffle(PerLaneElementIDList);
            for (size_t lane = 0; lane < lanes; ++lane) {
                cells[lane].push_back(element + LaneElementSeparator + PerLaneElementIDList[lane]);
            }
        }
    }
    std::string text;
    for (const auto& lane : cells) {
        for (size_t i = 0; i < lane.size(); ++i) text += (i ? SeparatorToken : "") + lane[i];
        text += '\n';
    }
    LevelDataAreaString = std::move(text);
    ParseLevelData();
}
