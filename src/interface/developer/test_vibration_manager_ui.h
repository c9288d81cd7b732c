// A haptics test panel: a slider picks the kind and another a delay, both shown as text; it plays nothing.
#pragma once

#include "effects/haptics/haptic_feedback_type.h"
#include "effects/haptics/vibration_manager.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

class TestVibrationManagerUI : public engine::Component {
public:
    static void Describe(engine::Type<TestVibrationManagerUI>& type);

    void OnModeSliderChanged(float value);
    void OnModeDelaySliderChanged(float value);

    engine::Ref<engine::Text> ModeText;
    engine::Ref<engine::Slider> ModeSlider;
    HapticFeedbackType Mode = HapticFeedbackType::LightImpact;
    engine::Ref<::VibrationManager> VibrationManager;  // not read
    engine::Ref<engine::Text> ModeDelayText;
    engine::Ref<engine::Slider> ModeDelaySlider;

private:
    void Started() override;
};
