// Names for computer opponents, each with a country and its flag, drawn at random for leaderboards.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/ui/sprite.h"

struct CountryNameData {
    static void Describe(engine::Type<CountryNameData>& type);
    engine::Ref<engine::Sprite> CountrySprite;  // the flag
    std::vector<std::string> CountryNames;
};

class CountryNameManager : public engine::Component {
public:
    static void Describe(engine::Type<CountryNameManager>& type);
    static CountryNameManager* Instance();

    // Line i of the text (blank lines dropped) replaces the names of entry i: fields after the first,
    // split at ';' and trimmed. Lines beyond the entries are reported and ignored.
    void ParseTextAsset();
    // None for an index outside the entries.
    engine::Sprite* GetImageForCountryIndex(int index) const;
    // `count` names and their country indices; a name repeats only after every name was drawn once.
    // Empty when there is no name or the count is below 1.
    void GenerateData(int count, std::vector<std::string>& carNames,
                      std::vector<int>& carCountryIndices) const;

    std::string TextAsset;  // a content path; empty for none
    std::vector<CountryNameData> CountryNameDataList;
};
