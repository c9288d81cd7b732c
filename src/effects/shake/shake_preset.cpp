/*
 * Turns a preset into motion: GetVectorValue gives a direction and GetValueForTime the signed
 * strength that multiplies it. Initialize builds the dictionary that look-ups by ID read.
 */
#include "effects/shake/shake_preset.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/world/world.h"

DESCRIBE_RECORD(ShakePresetData) {
    FIELDS(ID, Duration, AmplitudeScale, AmplitudeCurve, Axes, FrequencyCurve, FrequencyBase,
           UseRandomSphereEachFrame);
}

DESCRIBE_RECORD(ShakeRuntimeData) { FIELDS(Data, CurrentDuration, Vector); }

DESCRIBE(ShakePresetDataSO, engine::DataAsset) { FIELDS(ShakeData); }

DESCRIBE(ShakePresetDataManagerSO, engine::DataAsset) {
    FIELDS(ShakePresetDataSOList);
    OPERATIONS(Initialize);
}

float ShakePresetData::GetValueForTime(float time) const {
    constexpr float kTwoPi = 6.2831855f;
    // The floor of 0.01 avoids a division by zero, and the absolute value keeps u from turning
    // negative with the duration.
    const float u = time / std::max(std::abs(Duration), 0.01f);
    // With a scale of 2, an amplitude curve at 0.5, a base of 1 and a frequency curve at 0.25,
    // this gives 2 x 0.5 x sin(pi/2) = 1.
    return AmplitudeScale * AmplitudeCurve.Evaluate(u) *
           std::sin(FrequencyBase * kTwoPi * FrequencyCurve.Evaluate(u));
}

engine::Vector3 ShakePresetData::GetVectorValue() const {
    // Works as a count when the axes are 0 or 1: (1, 0, 1) sums to 2 and x + z reaches 2, so the
    // disc lies in the xz plane.
    const float sum = Axes.x + Axes.y + Axes.z;
    auto& random = engine::World::Current().GetRandom();
    if (sum >= 3.0f) return random.InsideUnitSphere();
    if (sum >= 2.0f) {
        const engine::Vector2 c = random.InsideUnitCircle();
        if (Axes.x + Axes.z >= 2.0f) return {c.x, 0.0f, c.y};
        if (Axes.x + Axes.y >= 2.0f) return {c.x, c.y, 0.0f};
        return {0.0f, c.x, c.y};
    }
    return Axes;
}

void ShakePresetDataManagerSO::Initialize() {
    Dict.clear();
    for (const auto& preset : ShakePresetDataSOList) {
        if (preset) Dict.try_emplace(preset->ShakeData.ID, preset);
    }
}
