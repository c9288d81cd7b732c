// The lane-runner level text: its separators and its lines, as the fuzzer writes them.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

#include "fuzz_world.h"
#include "toolkit/track/generic_straight_runner_level_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzing::FuzzWorld world;
    FuzzedDataProvider input(data, size);
    LevelDataSerializable_GenericRunnerLanes level;
    level.SeparatorToken = input.ConsumeRandomLengthString(4);
    level.TabReplacementSeparatorToken = input.ConsumeRandomLengthString(4);
    const bool replaceTabs = input.ConsumeBool();
    level.LevelDataAreaString = input.ConsumeRemainingBytesAsString();
    // Runs before parsing, so that tabs in the text can act as separators; without the flag the
    // parser meets the tabs themselves.
    if (replaceTabs) level.ReplaceTabsWithSeparatorToken();
    level.ConvertStringsToData();
    for (const auto& lane : level.Data) {
        for (const auto& id : lane.IDList) {
            // Aborting is how a broken rule reaches the fuzzer: a parsed ID has at least one
            // character and no line break or tab.
            if (id.empty() || id.find_first_of("\r\n\t") != std::string::npos) std::abort();
            // The token is taken as a set of characters: with ";," an ID of "a,b" aborts, though
            // the whole token is not in it. An empty token matches nothing.
            if (id.find_first_of(level.SeparatorToken) != std::string::npos) std::abort();
        }
    }
    return 0;
}
