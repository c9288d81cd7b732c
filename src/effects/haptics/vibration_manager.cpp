#include "effects/haptics/vibration_manager.h"

#include <utility>

#include "core/utilities/scene_singleton.h"
#include "engine/storage/preference_store.h"
#include "engine/world/world.h"

engine::HapticKind ToHapticKind(HapticFeedbackType type) {
    using engine::HapticKind;
    constexpr HapticKind kinds[] = {HapticKind::Selection, HapticKind::Success, HapticKind::Warning,
                                    HapticKind::Failure,   HapticKind::Light,   HapticKind::Medium,
                                    HapticKind::Heavy,     HapticKind::Rigid,   HapticKind::Soft,
                                    HapticKind::None};
    const auto index = static_cast<size_t>(type);
    return index < std::size(kinds) ? kinds[index] : HapticKind::None;
}

DESCRIBE(VibrationManager, engine::Component) {
    FIELDS(CanUseVibration, _isVibratingContinuous);
    OPERATIONS(Load, Save, SetCanUseVibration, Vibrate, VibrateWarning, StopVibrateContinous);
}

VibrationManager* VibrationManager::Instance() { return FindSceneSingleton<VibrationManager>(); }

void VibrationManager::SetInstance(VibrationManager* instance) { StoreSceneSingleton(instance); }

void VibrationManager::Created() {
    SetInstance(this);
    Load();
}

void VibrationManager::Load() {
    const engine::PreferenceStore* store = engine::World::Current().Preferences();
    CanUseVibration = (store ? store->GetInt(std::string(PPKey_CanUseVibration), 1) : 1) == 1;
}

void VibrationManager::Save() {
    if (engine::PreferenceStore* store = engine::World::Current().Preferences())
        store->SetInt(std::string(PPKey_CanUseVibration), CanUseVibration ? 1 : 0);
}

void VibrationManager::SetCanUseVibration(bool value) {
    CanUseVibration = value;
    Save();
}

void VibrationManager::Vibrate(HapticFeedbackType type) {
    if (CanUseVibration) engine::Haptics::Current().Impact(ToHapticKind(type));
}

void VibrationManager::VibrateWarning() { Vibrate(HapticFeedbackType::Warning); }

void VibrationManager::VibrateAdvancedHapticPattern(const std::string& /*iosJson*/,
                                                    std::vector<int64_t> androidPattern,
                                                    std::vector<int> androidAmplitudes,
                                                    HapticFeedbackType fallbackOldiOS) {
    if (!CanUseVibration) return;
    engine::Haptics::Current().Pattern(androidPattern, androidAmplitudes, -1, ToHapticKind(fallbackOldiOS));
}

void VibrationManager::VibrateContinuous(float intensity, float sharpness, float duration,
                                         HapticFeedbackType fallbackOldiOS) {
    if (!CanUseVibration) return;
    _isVibratingContinuous = true;
    engine::Haptics::Current().Continuous(intensity, sharpness, duration, ToHapticKind(fallbackOldiOS));
}

void VibrationManager::StopVibrateContinous() {
    if (!CanUseVibration || !_isVibratingContinuous) return;
    _isVibratingContinuous = false;
    engine::Haptics::Current().Stop();
}
