/*
 * Two input fields that parse their text on each change and keep the last valid value. Values set
 * from code are written as text and come back through OnTextChanged, so typed and external values
 * share the same validation, colouring and event. Leaving a field with invalid text restores the
 * last valid value.
 */
#include "interface/developer_options/typed_input_fields.h"

#include <exception>

#include "engine/log/log.h"
#include "engine/math/numbers.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/type.h"

DESCRIBE(ColorInputField, engine::Component) {
    FIELDS(InputFieldBGImage, OkColor, NotOkColor, InputField, CurrentColor, ImageToColor);
    OPERATIONS(SetCurrentColorExternal);
}

DESCRIBE(IntInputField, engine::Component) {
    FIELDS(InputFieldBGImage, OkColor, NotOkColor, InputField, CurrentNumber, TextToPreview, MinValue,
           MaxValue);
    OPERATIONS(SetCurrentNumberExternal);
}

void ColorInputField::Created() {
    // The listener has to be in place before the starting colour is written below, or that first
    // text would not reach OnTextChanged.
    InputField->onValueChanged.AddListener(this, &ColorInputField::OnTextChanged);
    InputField->SetContentType(engine::InputField::ContentType::Alphanumeric);
    SetCurrentColorExternal(CurrentColor);
}

void ColorInputField::SetCurrentColorExternal(engine::Color color) {
    InputField->SetText(engine::ToHtmlRGB(color));
}

void ColorInputField::OnTextChanged(const std::string& text) {
    try {
        // The field holds bare digits, so the parser's leading # is added here.
        if (auto color = engine::ParseHtmlColor("#" + text)) {
            CurrentColor = *color;
            if (ImageToColor) ImageToColor->SetColor(CurrentColor);
            if (InputFieldBGImage) InputFieldBGImage->SetColor(OkColor);
            OnColorChanged.Invoke(CurrentColor);
        } else if (InputFieldBGImage) {
            // CurrentColor is left alone, which gives BecameDeselected a valid colour to return
            // to.
            InputFieldBGImage->SetColor(NotOkColor);
        }
    } catch (const std::exception& error) {
        // By the time a listener throws, the new colour has already been stored and shown.
        engine::Log::Error(std::string("Qvo - exception ") + error.what(), this);
    }
}

void ColorInputField::BecameDeselected() {
    if (!engine::ParseHtmlColor(InputField->GetText())) SetCurrentColorExternal(CurrentColor);
}

void IntInputField::Created() {
    InputField->onValueChanged.AddListener(this, &IntInputField::OnTextChanged);
    InputField->SetContentType(engine::InputField::ContentType::IntegerNumber);
    SetCurrentNumberExternal(CurrentNumber);
}

// The number is not checked here: with a minimum of 1, writing 0 shows 0 but leaves CurrentNumber
// unchanged, and deselecting restores it.
void IntInputField::SetCurrentNumberExternal(int number) { InputField->SetText(std::to_string(number)); }

bool IntInputField::InRange(const std::string& text) const {
    const auto number = engine::ParseInt(text);
    // Text that does not parse fails first, so the number is read only when there is one.
    return number && *number >= MinValue && *number <= MaxValue;
}

void IntInputField::OnTextChanged(const std::string& text) {
    try {
        if (InRange(text)) {
            // InRange has already shown that this text parses, so the result can be dereferenced.
            CurrentNumber = *engine::ParseInt(text);
            if (TextToPreview) TextToPreview->SetText(std::to_string(CurrentNumber));
            if (InputFieldBGImage) InputFieldBGImage->SetColor(OkColor);
            OnValueChanged.Invoke(CurrentNumber);
        } else if (InputFieldBGImage) {
            InputFieldBGImage->SetColor(NotOkColor);
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Qvo - exception ") + error.what(), this);
    }
}

void IntInputField::BecameDeselected() {
    if (!InRange(InputField->GetText())) SetCurrentNumberExternal(CurrentNumber);
}
