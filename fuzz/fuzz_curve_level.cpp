// The curve-track level text and its pregenerator, with every authored setting chosen by the fuzzer.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

#include "fuzz_world.h"
#include "geometry/track/level_data_generic_curve.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzing::FuzzWorld world;
    FuzzedDataProvider input(data, size);
    LevelDataSerializable_GenericCurve level;
    level.SeparatorToken = input.ConsumeRandomLengthString(4);
    level.LaneElementSeparator = input.ConsumeRandomLengthString(4);
    level.EmptyElement = input.ConsumeRandomLengthString(8);
    level.PregeneratorLaneCount = input.ConsumeIntegralInRange<int>(-2, 40);
    for (int n = input.ConsumeIntegralInRange<int>(0, 4); n > 0; --n)
        level.AllLanesElementIDList.push_back(input.ConsumeRandomLengthString(8));
    for (int n = input.ConsumeIntegralInRange<int>(0, 8); n > 0; --n)
        level.PerLaneElementIDList.push_back(input.ConsumeRandomLengthString(8));
    const bool pregenerate = input.ConsumeBool();
    const std::string text = input.ConsumeRemainingBytesAsString();
    if (pregenerate) {
        level.PregeneratorDataString = text;
        level.ParsePregenerator();
    } else {
        level.LevelDataAreaString = text;
        level.ConvertStringsToData();
    }
    // Authored IDs go into the pregenerated text as they are; only the text read as a level is cleaned.
    for (const auto& lane : level.Data) {
        for (const auto& id : lane.IDList)
            if (id.empty() || (!pregenerate && id.find_first_of("\r\n\t") != std::string::npos)) std::abort();
    }
    return 0;
}
