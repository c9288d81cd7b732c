// The player's haptics setting, saved, and the one way game code asks the device for haptics.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "effects/haptics/haptic_feedback_type.h"
#include "engine/object/component.h"

class VibrationManager : public engine::Component {
public:
    static void Describe(engine::Type<VibrationManager>& type);

    static constexpr std::string_view PPKey_CanUseVibration = "PPKey_CanUseVibration";

    static VibrationManager* Instance();
    static void SetInstance(VibrationManager* instance);

    // Reads the saved setting; on when none is saved.
    void Load();
    // Writes the setting without flushing the store.
    void Save();
    void SetCanUseVibration(bool value);

    // Every request below does nothing while the setting is off.
    void Vibrate(HapticFeedbackType type);
    void VibrateWarning();
    // The JSON text is for devices that read patterns as text; the timings and amplitudes drive the rest,
    // played once. Devices without patterns play the fallback.
    void VibrateAdvancedHapticPattern(const std::string& iosJson, std::vector<int64_t> androidPattern,
                                      std::vector<int> androidAmplitudes, HapticFeedbackType fallbackOldiOS);
    void VibrateContinuous(float intensity, float sharpness, float duration,
                           HapticFeedbackType fallbackOldiOS);
    // Only stops what VibrateContinuous started.
    void StopVibrateContinous();

    bool CanUseVibration = true;

private:
    void Created() override;

    bool _isVibratingContinuous = false;
};
