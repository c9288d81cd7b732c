// Shake presets: one shake's shape, the asset that holds one, and the game's list of them by ID.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/object/asset.h"
#include "engine/ref/ref.h"

// The shape of one shake over its duration.
struct ShakePresetData {
    static void Describe(engine::Type<ShakePresetData>& type);

    // The signed offset scale at `time` seconds in. The frequency curve gives the phase itself, not a rate.
    float GetValueForTime(float time) const;
    // A direction from the axis mask: inside the unit sphere for three axes, inside a unit disc in the plane
    // of two, else Axes itself. Not normalized.
    engine::Vector3 GetVectorValue() const;
    engine::Vector3 GetRandomVectorValueForTime(float time) const {
        return GetVectorValue() * GetValueForTime(time);
    }
    engine::Vector3 GetCustomVectorValueForTime(float time, engine::Vector3 v) const {
        return v * GetValueForTime(time);
    }

    std::string ID;
    float Duration = 1.0f;  // seconds of game time
    float AmplitudeScale = 1.0f;
    engine::AnimationCurve AmplitudeCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    engine::Vector3 Axes{1.0f, 1.0f, 1.0f};
    engine::AnimationCurve FrequencyCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    float FrequencyBase = 1.0f;  // sine cycles per unit of the frequency curve
    bool UseRandomSphereEachFrame = false;
};

// One running shake.
struct ShakeRuntimeData {
    static void Describe(engine::Type<ShakeRuntimeData>& type);

    ShakePresetData Data;
    float CurrentDuration = 0.0f;  // seconds elapsed
    engine::Vector3 Vector{0.0f};  // drawn when the shake started
};

class ShakePresetDataSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<ShakePresetDataSO>& type);

    ShakePresetData ShakeData;
};

class ShakePresetDataManagerSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<ShakePresetDataManagerSO>& type);

    // Rebuilds Dict from the list: the first asset with an ID wins, later ones are skipped silently.
    void Initialize();

    std::vector<engine::Ref<ShakePresetDataSO>> ShakePresetDataSOList;
    std::map<std::string, engine::Ref<ShakePresetDataSO>, std::less<>> Dict;
};
