/*
 * Picks reward phrases at random from the list an index selects, either freely or by emptying a
 * bag of indices. The bag is a member of the list's data, so callers sharing one asset also share
 * what has been drawn.
 */
#include "core/progression/reward_text_data_manager.h"

#include "engine/math/random.h"
#include "engine/world/world.h"

DESCRIBE_RECORD(RewardTextData) { FIELDS(NonRepeating, PhraseList); }

std::string RewardTextData::GetPhrase() {
    const int count = static_cast<int>(PhraseList.size());
    if (count == 0) return "";
    engine::Random& random = engine::World::Current().GetRandom();
    if (NonRepeating) {
        if (_indices.empty()) {
            for (int i = 0; i < count; ++i) _indices.push_back(i);
        }
        const auto drawn = _indices.begin() + random.Range(0, static_cast<int>(_indices.size()));
        const int index = *drawn;
        // Drawing 1 from a bag of 0, 1 and 2 leaves 0 and 2. The refill waits for the next call on
        // an empty bag, so the last phrase of one round can also open the next.
        _indices.erase(drawn);
        // The list may have shrunk since the bag was filled.
        return index < count ? PhraseList[index] : "";
    }
    return PhraseList[random.Range(0, count)];
}

DESCRIBE(RewardTextDataManager, engine::DataAsset) { FIELDS(DataList); }

std::string RewardTextDataManager::GetRandomPhraseForIndex(int index) {
    if (DataList.empty()) return "";
    const bool inRange = index >= 0 && index < static_cast<int>(DataList.size());
    return DataList[inRange ? index : 0].GetPhrase();
}
