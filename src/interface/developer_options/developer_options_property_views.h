// The overlay's views of single developer options: a toggle, a colour field and two sliders, each with a
// reset button.
#pragma once

#include <string>

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "interface/developer_options/developer_options_property.h"
#include "interface/developer_options/typed_input_fields.h"

// Pressing (pointer down on) the object calls `action` while `owner` lives.
void CallOnPress(engine::GameObject& object, const engine::Object* owner, std::function<void()> action);

namespace Quorvane::DeveloperOptions {

// Common part of the option views. A derived view supplies CustomSetup and raises
// OnCurrentValueChanged itself; the base never raises it.
class DeveloperOptionsPropertyViewBase : public engine::Component {
public:
    static void Describe(engine::Type<DeveloperOptionsPropertyViewBase>& type);

    // Title, description (its object shown only when there is one), then the view's own set-up.
    void Setup(DeveloperOptionsDataSerializableBase* property);
    // Called by Setup after the texts are filled in. An implementation must cope with a property
    // of a type it does not edit; the views below then leave themselves unconnected.
    virtual void CustomSetup(DeveloperOptionsDataSerializableBase* property) = 0;

    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> DescriptionText;
    // Switched off when the description is empty, so it should hold whatever is to vanish along
    // with the text.
    engine::Ref<engine::GameObject> DescriptionRoot;
    // Raised after the property holds the new value. It carries no value, so the subscriber keeps
    // its own pointer to the property.
    SafeEvent<> OnCurrentValueChanged;
};

// Edits a DevOpsBool through a toggle.
class DeveloperOptionsPropertyViewBool : public DeveloperOptionsPropertyViewBase {
public:
    static void Describe(engine::Type<DeveloperOptionsPropertyViewBool>& type);
    void CustomSetup(DeveloperOptionsDataSerializableBase* property) override;

    // Optional: without it the view works but offers no reset.
    engine::Ref<engine::Button> ResetButton;
    // Required once the property is a DevOpsBool, since it is used without a check.
    engine::Ref<engine::Toggle> Toggle;

private:
    void OnToggleChanged(bool isOn);
    void ResetToDefault();
    // Null until CustomSetup has accepted a property; both handlers need it set.
    DevOpsBool* _data = nullptr;  // held by its data asset
};

// Edits a DevOpsColor. The colour field is required, the reset button optional.
class DeveloperOptionsPropertyViewColor : public DeveloperOptionsPropertyViewBase {
public:
    static void Describe(engine::Type<DeveloperOptionsPropertyViewColor>& type);
    void CustomSetup(DeveloperOptionsDataSerializableBase* property) override;

    engine::Ref<engine::Button> ResetButton;
    engine::Ref<::ColorInputField> ColorInputField;

private:
    void OnColorChanged(engine::Color color);
    void ResetToDefault();
    // Points into the data asset, so the property must outlive the view's use of it.
    DevOpsColor* _data = nullptr;
};

// Edits a DevOpsLimitedFloat. The slider is required; the reset button and the three texts may
// each be left empty.
class DeveloperOptionsPropertyViewLimitedFloat : public DeveloperOptionsPropertyViewBase {
public:
    static void Describe(engine::Type<DeveloperOptionsPropertyViewLimitedFloat>& type);
    void CustomSetup(DeveloperOptionsDataSerializableBase* property) override;

    engine::Ref<engine::Button> ResetButton;
    engine::Ref<engine::Text> MinValueText;
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Text> MaxValueText;
    engine::Ref<engine::Text> CurrentValueText;
    // Number of decimals in the minimum, maximum and current texts; it does not round the stored
    // value.
    int DecimalCount = 2;

private:
    void OnSliderChanged(float value);
    void ResetToDefault();
    DevOpsLimitedFloat* _data = nullptr;
};

// Edits a DevOpsLimitedInt. The slider works in floats, so bounds and value are converted on the
// way in and rounded on the way back.
class DeveloperOptionsPropertyViewLimitedInt : public DeveloperOptionsPropertyViewBase {
public:
    static void Describe(engine::Type<DeveloperOptionsPropertyViewLimitedInt>& type);
    void CustomSetup(DeveloperOptionsDataSerializableBase* property) override;

    engine::Ref<engine::Button> ResetButton;
    engine::Ref<engine::Text> MinValueText;
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Text> MaxValueText;
    engine::Ref<engine::Text> CurrentValueText;

private:
    void OnSliderChanged(float value);
    void ResetToDefault();
    // Null when the property was of another type, in which case the slider has no listener from
    // this view.
    DevOpsLimitedInt* _data = nullptr;
};

}  // namespace Quorvane::DeveloperOptions
