/*
 * Answers which scoring band lies at a position on a strip that repeats a value part followed by
 * an empty part. Both public queries go through Find, which folds the position into one period,
 * chooses the list for that part and walks it by accumulated Quants. They differ in how they treat
 * a miss: one returns 0, the other falls back to the first band.
 */
#include "geometry/scoring/scoring_texture_controller.h"

#include "core/utilities/scene_singleton.h"
#include "engine/log/log.h"
#include "engine/math/scalar.h"

DESCRIBE_RECORD(ScoringTextureController::ScoringTextureData) { FIELDS(Quants, Value, DisplayText, Color); }

DESCRIBE(ScoringTextureController, engine::Component) {
    FIELDS(ValueUnits, EmptyUnits, TestSamplingTransform, IsHorizontal, TotalSizeQuantIndepedent,
           PixelsPerQuant, UseSavePanelForPath, ScoringTexture, TextRootTransform, FontPrefab,
           PreviewCanvasScaler, RawImage, ScoringTextureDataList, EmptyDataList);
}

ScoringTextureController* ScoringTextureController::Instance() {
    return FindSceneSingleton<ScoringTextureController>();
}

void ScoringTextureController::Created() {
    // The first controller created stays the stored one; later ones do not replace it.
    if (!CachedSceneSingleton<ScoringTextureController>()) StoreSceneSingleton(this);
}

ScoringTextureController::Found ScoringTextureController::Find(float position) const {
    const float period = ValueUnits + EmptyUnits;
    float r = engine::Repeat(position, period);
    Found found;
    float span = ValueUnits;
    found.bands = &ScoringTextureDataList;
    // With 20 value and 20 empty units, position 65 folds to r = 25, so the empty list is searched
    // with r = 5 and start = 60.
    if (r > ValueUnits) {
        r -= ValueUnits;
        span = EmptyUnits;
        found.bands = &EmptyDataList;
    }
    const float start = position - r;
    float total = 0.0f;
    for (const ScoringTextureData& band : *found.bands) total += static_cast<float>(band.Quants);
    float q = 0.0f;
    for (size_t i = 0; i < found.bands->size(); ++i) {
        const float k = static_cast<float>((*found.bands)[i].Quants);
        q += k;
        // Quants count only relative to their total: bands of 8 and 24 over 20 units end at 5 and
        // 20. A position exactly on a shared edge belongs to the earlier band.
        if (r / span <= q / total) {
            found.index = static_cast<int>(i);
            found.limits = {start + span * (q - k) / total, start + span * q / total};
            break;
        }
    }
    return found;
}

float ScoringTextureController::GetValueForPosition(float position) const {
    const Found found = Find(position);
    if (found.index < 0) {
        engine::Log::Error("Error - Value is outside limit - returning 0", this);
        return 0.0f;
    }
    return (*found.bands)[static_cast<size_t>(found.index)].Value;
}

void ScoringTextureController::GetScoringSectionDataForPosition(float position, engine::Color& c,
                                                                float& scoringFactor,
                                                                std::string& displayText,
                                                                engine::Vector2& limits) const {
    const Found found = Find(position);
    limits = found.limits;
    // On an empty list limits is already (0, 0), while the other outputs keep the caller's values.
    if (found.bands->empty()) {
        engine::Log::Error("The scoring strip has no bands here", this);
        return;
    }
    const ScoringTextureData& band = (*found.bands)[static_cast<size_t>(std::max(found.index, 0))];
    c = band.Color;
    scoringFactor = band.Value;
    displayText = band.DisplayText;
}
