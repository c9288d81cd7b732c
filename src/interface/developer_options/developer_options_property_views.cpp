/*
 * Connects the overlay's controls to the typed option values. Setup fills in the texts and calls
 * the view's CustomSetup, which casts the property to the one type it can edit, shows the current
 * value and then starts listening to its control. When the user changes the control, the handler
 * stores the value in the property and raises OnCurrentValueChanged, which takes no argument, so a
 * subscriber must already know which property the view shows. The property belongs to its data
 * asset; the views only point to it.
 */
#include "interface/developer_options/developer_options_property_views.h"

#include <cmath>

#include "engine/math/numbers.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/type.h"
#include "engine/ui/event_system.h"

DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsPropertyViewBase, engine::Component) {
    FIELDS(TitleText, DescriptionText, DescriptionRoot);
}
DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsPropertyViewBool,
         Quorvane::DeveloperOptions::DeveloperOptionsPropertyViewBase) {
    FIELDS(ResetButton, Toggle);
}
DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsPropertyViewColor,
         Quorvane::DeveloperOptions::DeveloperOptionsPropertyViewBase) {
    FIELDS(ResetButton, ColorInputField);
}
DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsPropertyViewLimitedFloat,
         Quorvane::DeveloperOptions::DeveloperOptionsPropertyViewBase) {
    FIELDS(ResetButton, MinValueText, Slider, MaxValueText, CurrentValueText, DecimalCount);
}
DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsPropertyViewLimitedInt,
         Quorvane::DeveloperOptions::DeveloperOptionsPropertyViewBase) {
    FIELDS(ResetButton, MinValueText, Slider, MaxValueText, CurrentValueText);
}

void CallOnPress(engine::GameObject& object, const engine::Object* owner, std::function<void()> action) {
    auto* trigger = object.GetComponent<engine::EventTrigger>();
    // Reuses a trigger already on the object, so several actions can be attached to one object,
    // each as its own entry.
    if (!trigger) trigger = &object.AddComponent<engine::EventTrigger>();
    trigger->AddEntry(engine::EventTrigger::EventType::PointerDown).AddListener(owner, std::move(action));
}

namespace Quorvane::DeveloperOptions {

// The property must not be null, as it is read without a check. The two texts and the
// description's object are optional.
void DeveloperOptionsPropertyViewBase::Setup(DeveloperOptionsDataSerializableBase* property) {
    if (TitleText) TitleText->SetText(property->TitleText);
    if (DescriptionRoot) DescriptionRoot->SetActive(!property->DescriptionText.empty());
    if (DescriptionText) DescriptionText->SetText(property->DescriptionText);
    CustomSetup(property);
}

void DeveloperOptionsPropertyViewBool::CustomSetup(DeveloperOptionsDataSerializableBase* property) {
    _data = dynamic_cast<DevOpsBool*>(property);
    // With a property of another type the view stays unconnected: no listener is added, so the
    // handlers that use _data without a check are not reached from the controls.
    if (!_data) return;
    // Shows the stored value without raising the toggle's event, since nothing has changed yet.
    Toggle->SetIsOnWithoutNotify(_data->CurrentValue);
    Toggle->onValueChanged.AddListener(this, &DeveloperOptionsPropertyViewBool::OnToggleChanged);
    if (ResetButton) CallOnPress(ResetButton->GetGameObject(), this, [this] { ResetToDefault(); });
}

void DeveloperOptionsPropertyViewBool::OnToggleChanged(bool isOn) {
    // Stored before the event, because listeners read the new value from the property.
    _data->SetValue(isOn);
    OnCurrentValueChanged.Invoke();
}

void DeveloperOptionsPropertyViewBool::ResetToDefault() {
    _data->ResetToDefault();
    // SetIsOn is used here rather than the silent variant of CustomSetup, so that a reset which
    // moves the toggle goes through OnToggleChanged and reaches the listeners too.
    Toggle->SetIsOn(_data->CurrentValue);
}

void DeveloperOptionsPropertyViewColor::CustomSetup(DeveloperOptionsDataSerializableBase* property) {
    _data = dynamic_cast<DevOpsColor*>(property);
    if (!_data) return;
    // The field gets its colour before the listener is added, so this first fill does not come
    // back as a change.
    ColorInputField->SetCurrentColorExternal(_data->CurrentValue);
    ColorInputField->OnColorChanged.AddListener(this, &DeveloperOptionsPropertyViewColor::OnColorChanged);
    if (ResetButton) CallOnPress(ResetButton->GetGameObject(), this, [this] { ResetToDefault(); });
}

void DeveloperOptionsPropertyViewColor::OnColorChanged(engine::Color color) {
    _data->SetValue(color);
    OnCurrentValueChanged.Invoke();
}

void DeveloperOptionsPropertyViewColor::ResetToDefault() {
    // Does not write to the property itself: in this view only OnColorChanged stores a colour, so
    // the reset depends on the field reporting its new one.
    ColorInputField->SetCurrentColorExternal(_data->DefaultValue);
}

void DeveloperOptionsPropertyViewLimitedFloat::CustomSetup(DeveloperOptionsDataSerializableBase* property) {
    _data = dynamic_cast<DevOpsLimitedFloat*>(property);
    if (!_data) return;
    if (MinValueText) MinValueText->SetText(engine::FormatFixed(_data->MinimumValue, DecimalCount));
    if (MaxValueText) MaxValueText->SetText(engine::FormatFixed(_data->MaximumValue, DecimalCount));
    // The range comes before the value, so that the value is placed within this property's bounds
    // and not those of the prefab's slider.
    Slider->SetRange(_data->MinimumValue, _data->MaximumValue);
    Slider->SetValue(_data->CurrentValue);
    if (CurrentValueText) CurrentValueText->SetText(engine::FormatFixed(_data->CurrentValue, DecimalCount));
    // Added only after the range and value are set. Otherwise the slider's own adjustments during
    // set-up could be written into the property and announced as changes by the user.
    Slider->onValueChanged.AddListener(this, &DeveloperOptionsPropertyViewLimitedFloat::OnSliderChanged);
    if (ResetButton) CallOnPress(ResetButton->GetGameObject(), this, [this] { ResetToDefault(); });
}

void DeveloperOptionsPropertyViewLimitedFloat::OnSliderChanged(float value) {
    _data->SetValue(value);
    // Reads the value back from the property because SetValue clamps it, so the label shows what
    // was stored. DecimalCount affects only the texts; the property keeps the full float.
    if (CurrentValueText) CurrentValueText->SetText(engine::FormatFixed(_data->CurrentValue, DecimalCount));
    OnCurrentValueChanged.Invoke();
}

// Moves only the slider; OnSliderChanged then stores the default, updates the label and raises the
// event, as for a drag.
void DeveloperOptionsPropertyViewLimitedFloat::ResetToDefault() { Slider->SetValue(_data->DefaultValue); }

void DeveloperOptionsPropertyViewLimitedInt::CustomSetup(DeveloperOptionsDataSerializableBase* property) {
    _data = dynamic_cast<DevOpsLimitedInt*>(property);
    if (!_data) return;
    if (MinValueText) MinValueText->SetText(std::to_string(_data->MinimumValue));
    if (MaxValueText) MaxValueText->SetText(std::to_string(_data->MaximumValue));
    // Whole steps are switched on before the range and value are set, so the slider already works
    // in integers when it receives them.
    Slider->SetWholeNumbers(true);
    Slider->SetRange(static_cast<float>(_data->MinimumValue), static_cast<float>(_data->MaximumValue));
    Slider->SetValue(static_cast<float>(_data->CurrentValue));
    if (CurrentValueText) CurrentValueText->SetText(std::to_string(_data->CurrentValue));
    // As in the float view, listening starts after the slider is filled, so that set-up does not
    // count as a change.
    Slider->onValueChanged.AddListener(this, &DeveloperOptionsPropertyViewLimitedInt::OnSliderChanged);
    if (ResetButton) CallOnPress(ResetButton->GetGameObject(), this, [this] { ResetToDefault(); });
}

void DeveloperOptionsPropertyViewLimitedInt::OnSliderChanged(float value) {
    // Rounds to the nearest integer, because a plain cast cuts off the fraction: a slider value of
    // 2.9999 would become 2 instead of 3.
    _data->SetValue(static_cast<int>(std::nearbyint(value)));
    if (CurrentValueText) CurrentValueText->SetText(std::to_string(_data->CurrentValue));
    OnCurrentValueChanged.Invoke();
}

void DeveloperOptionsPropertyViewLimitedInt::ResetToDefault() {
    // The slider's change stores the default through OnSliderChanged; nothing is written to the
    // property here.
    Slider->SetValue(static_cast<float>(_data->DefaultValue));
}

}  // namespace Quorvane::DeveloperOptions
