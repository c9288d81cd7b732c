// Validated text fields for developer panels: a colour as hexadecimal digits and a whole number in a
// range. The background shows whether the text is valid; each valid value is reported.
#pragma once

#include <limits>
#include <string>

#include "core/events/safe_event.h"
#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

class ColorInputField : public engine::Component,
                        public engine::ISelectHandler,
                        public engine::IDeselectHandler {
public:
    static void Describe(engine::Type<ColorInputField>& type);

    // Writes six upper-case hexadecimal digits (no alpha); a changed text is taken over and reported.
    void SetCurrentColorExternal(engine::Color color);

    engine::Ref<engine::Image> InputFieldBGImage;
    engine::Color OkColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color NotOkColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::InputField> InputField;
    engine::Color CurrentColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Image> ImageToColor;
    SafeEvent<engine::Color> OnColorChanged;

private:
    void Created() override;
    void BecameSelected() override {}
    void BecameDeselected() override;
    void OnTextChanged(const std::string& text);
};

class IntInputField : public engine::Component,
                      public engine::ISelectHandler,
                      public engine::IDeselectHandler {
public:
    static void Describe(engine::Type<IntInputField>& type);

    void SetCurrentNumberExternal(int number);

    engine::Ref<engine::Image> InputFieldBGImage;
    engine::Color OkColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color NotOkColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::InputField> InputField;
    int CurrentNumber = 1;
    engine::Ref<engine::Text> TextToPreview;
    SafeEvent<int> OnValueChanged;
    int MinValue = 1;
    int MaxValue = std::numeric_limits<int>::max();  // both ends accepted

private:
    void Created() override;
    void BecameSelected() override {}
    void BecameDeselected() override;
    void OnTextChanged(const std::string& text);
    bool InRange(const std::string& text) const;
};
