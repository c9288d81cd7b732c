// A data asset of reward phrases, looked up by index, optionally without repeats.
#pragma once

#include <string>
#include <vector>

#include "engine/object/asset.h"

struct RewardTextData {
    static void Describe(engine::Type<RewardTextData>& type);

    // A phrase; non-repeating lists give every phrase once before any comes again. "" without phrases.
    std::string GetPhrase();

    bool NonRepeating = true;
    std::vector<std::string> PhraseList;
    std::vector<int> _indices;  // run-time bag of phrase indices not yet used
};

class RewardTextDataManager : public engine::DataAsset {
public:
    static void Describe(engine::Type<RewardTextDataManager>& type);

    // Entry index when in range, else entry 0; "" without entries.
    std::string GetRandomPhraseForIndex(int index);

    std::vector<RewardTextData> DataList;
};
