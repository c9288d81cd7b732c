/*
 * Keeps two labels in step with two sliders. Started subscribes to each slider and then calls the
 * handler itself, because a listener hears only later changes and the label would show its old
 * text until the first move. Either slider or label may be absent.
 */
#include "interface/developer/test_vibration_manager_ui.h"

#include "engine/math/numbers.h"
#include "engine/math/scalar.h"
#include "engine/reflect/serializer.h"

DESCRIBE(TestVibrationManagerUI, engine::Component) {
    FIELDS(ModeText, ModeSlider, Mode, VibrationManager, ModeDelayText, ModeDelaySlider);
    OPERATIONS(OnModeSliderChanged, OnModeDelaySliderChanged);
}

void TestVibrationManagerUI::Started() {
    if (ModeSlider) {
        ModeSlider->onValueChanged.AddListener(this, &TestVibrationManagerUI::OnModeSliderChanged);
        OnModeSliderChanged(ModeSlider->Value());
    }
    if (ModeDelaySlider) {
        ModeDelaySlider->onValueChanged.AddListener(this, &TestVibrationManagerUI::OnModeDelaySliderChanged);
        OnModeDelaySliderChanged(ModeDelaySlider->Value());
    }
}

void TestVibrationManagerUI::OnModeSliderChanged(float value) {
    // The slider gives a float, so it is rounded to the nearest enum number: 2.9 selects 3.
    Mode = static_cast<HapticFeedbackType>(engine::RoundToInt(value));
    const char* name = DescribeEnum(Mode).NameOf(static_cast<int>(Mode));
    // A number without a name in the enum is shown as the number itself.
    if (ModeText) ModeText->SetText(name ? name : std::to_string(static_cast<int>(Mode)));
}

void TestVibrationManagerUI::OnModeDelaySliderChanged(float value) {
    if (ModeDelayText) ModeDelayText->SetText(engine::FormatPattern(value, "0.00"));
}
