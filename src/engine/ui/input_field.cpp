/*
 * Holds a line of text, edits it from keyboard input while focused, and shows it through a text
 * component, a placeholder and a caret. After creation, changes from Tick, SetText and the limit
 * and type setters all pass through Set, which filters, compares, redraws and then notifies. Focus
 * starts in BecameSelected and ends in BecameDeselected, which the activate and deactivate calls
 * reach through the event system or directly. ShowText refreshes the view and ends in PlaceCaret,
 * which creates the caret on first need.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/object/world_base.h"
#include "engine/object/world_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"

namespace engine {

DESCRIBE(InputField, Selectable) {
    FIELDS(_text, _characterLimit, _contentType, _textComponent, _placeholder, _caretBlinkRate, _caretWidth,
           onValueChanged, onEndEdit);
    OPERATIONS(SetText, ActivateInputField, DeactivateInputField);
}

namespace {

// The lead byte marks the length and each following byte carries six bits: U+00E9 becomes 0xC3
// 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// _blinkStart and CaretVisible must read this same clock, or the blink phase would be meaningless.
float NowSeconds() { return static_cast<float>(Time::UnscaledNow()); }

}  // namespace

void InputField::Created() {
    Selectable::Created();
    // The starting text is filtered here without Set, so no onValueChanged is raised for it.
    _text = Filter(_text);
    _caret = static_cast<int>(DecodeUtf8(_text).size());
    ShowText();
}

// Works on decoded characters, so the limit counts characters, not bytes. Dropped ones do not use
// up the limit: "1-2a3" as an integer with limit 2 gives "12".
std::string InputField::Filter(std::string_view text) const {
    std::string out;
    int count = 0;
    bool point = false;
    for (const char32_t c : DecodeUtf8(text)) {
        if (_characterLimit > 0 && count >= _characterLimit) break;
        bool keep = false;
        switch (_contentType) {
            case ContentType::Standard:
                // One line: line breaks and other control characters are not typed into it.
                keep = c >= 0x20 && c != 0x7F;
                break;
            case ContentType::IntegerNumber:
                // count holds the characters kept so far, so a minus is accepted after dropped
                // ones: "ab-5" becomes "-5".
                keep = IsDigit(c) || (c == U'-' && count == 0);
                break;
            case ContentType::DecimalNumber:
                keep = IsDigit(c) || (c == U'-' && count == 0) || (c == U'.' && !point);
                // Only the first point is kept: "1.2.3" becomes "1.23".
                if (c == U'.' && keep) point = true;
                break;
            case ContentType::Alphanumeric:
                keep = IsDigit(c) || IsLetter(c);
                break;
        }
        if (!keep) continue;
        AppendUtf8(out, c);
        ++count;
    }
    return out;
}

void InputField::SetText(const std::string& text) { Set(text, true); }

void InputField::Set(const std::string& text, bool notify) {
    // Filtered into a separate string first, since SetCharacterLimit and SetContentType pass _text
    // itself. Comparing the filtered form means a rejected character neither restarts the blink
    // nor notifies.
    std::string filtered = Filter(text);
    if (filtered == _text) return;
    _text = std::move(filtered);
    _caret = static_cast<int>(DecodeUtf8(_text).size());
    _blinkStart = NowSeconds();
    ShowText();
    // Comes last so that listeners find the text, caret and view already in step.
    if (notify) onValueChanged.Invoke(_text);
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, no limit. Setting the text again cuts what no longer fits and
    // notifies if that changed it.
    _characterLimit = std::max(limit, 0);
    SetText(_text);
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    SetText(_text);
}

void InputField::ShowText() {
    // The text goes in before PlaceCaret, which reads the layout of that component.
    if (Text* text = _textComponent.Get()) text->SetText(_text);
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetIsEnabled(_text.empty() && !_focused);
    PlaceCaret();
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    ShowText();
}

bool InputField::CaretVisible() const {
    if (!_focused) return false;
    if (_caretBlinkRate <= 0.0f) return true;
    // At 0.85 blinks a second the period is about 1.18 seconds and the caret shows for the first
    // half. Resetting _blinkStart therefore makes it visible at once.
    const float period = 1.0f / _caretBlinkRate;
    return std::fmod(NowSeconds() - _blinkStart, period) < period * 0.5f;
}

void InputField::ActivateInputField() {
    if (EventSystem* system = EventSystem::Current()) {
        system->SetSelectedObject(&GetGameObject());
        // Selecting may already have focused the field through BecameSelected. Otherwise the
        // direct call below does it, if the field is interactable.
        if (_focused) return;
    }
    BecameSelected();
}

void InputField::DeactivateInputField() {
    EventSystem* system = EventSystem::Current();
    // While this object is the selected one, the selection is cleared and the event system is left
    // to report it; otherwise focus ends directly.
    if (system && system->SelectedObject() == &GetGameObject()) {
        system->SetSelectedObject(nullptr);
        return;
    }
    BecameDeselected();
}

void InputField::BecameSelected() {
    if (_focused || !IsInteractable()) return;
    _focused = true;
    _caret = static_cast<int>(DecodeUtf8(_text).size());
    _blinkStart = NowSeconds();
    ShowText();
}

void InputField::BecameDeselected() {
    // Ending twice must not raise onEndEdit twice. The flag is cleared before ShowText, which
    // reads it for the placeholder and caret.
    if (!_focused) return;
    _focused = false;
    ShowText();
    onEndEdit.Invoke(_text);
}

void InputField::Tick() {
    if (!_focused) return;
    Input& input = WorldBase::Current().GetInput();
    // Edits a copy, so typing and deleting in one tick give at most one notification.
    std::string typed = _text;
    bool changed = false;
    if (!input.Text().empty()) {
        typed += input.Text();
        changed = true;
    }
    if (input.KeyPressed(Key::Backspace) && !typed.empty()) {
        // Decoding removes a whole character, where dropping one byte could split a longer one.
        std::u32string characters = DecodeUtf8(typed);
        if (!characters.empty()) characters.pop_back();
        typed.clear();
        for (const char32_t c : characters) AppendUtf8(typed, c);
        changed = true;
    }
    // Applied before Return is handled, so onEndEdit receives characters typed in the same tick.
    if (changed) SetText(typed);
    if (input.KeyPressed(Key::Return)) {
        DeactivateInputField();
        return;
    }
    if (Image* caret = _caretImage.Get()) caret->SetIsEnabled(CaretVisible());
}

void InputField::PlaceCaret() {
    Text* text = _textComponent.Get();
    if (!text) return;
    if (!_focused) {
        if (Image* caret = _caretImage.Get()) caret->SetIsEnabled(false);
        return;
    }
    if (!_caretImage) {
        GameObject& object = WorldBase::Current().CreateObject("Caret", &text->GetTransform());
        EnsureRectTransform(object);
        _caretImage = &object.AddComponent<Image>();
        // The caret lies over the text and should not take presses meant for the field.
        _caretImage->SetRaycastTarget(false);
    }
    Image& caret = *_caretImage;
    caret.SetColor(text->GetColor());
    RectTransform* rect = caret.Rect();
    const RectTransform* box = text->Rect();
    if (!rect || !box) return;
    const TextLayout& layout = text->Layout();
    const UiRect area = box->Rect();
    const float height = layout.fontSize > 0.0f ? layout.fontSize : static_cast<float>(text->FontSize());
    // After the last character's pen position; at the box's aligned start when empty.
    Vector2 at{area.x, area.Top() - height * 0.5f};
    if (!layout.quads.empty()) {
        const GlyphQuad& last = layout.quads.back();
        const float right = last.visible ? last.positions[2].x : last.positions[0].x;
        at = {right, (last.positions[0].y + last.positions[1].y) * 0.5f};
        if (!last.visible) at.y = last.positions[0].y + height * 0.3f;
    }
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({_caretWidth, height});
    // With both anchors at the middle, the position is an offset from the box's centre: x 30 in a
    // box from 0, 200 wide, becomes -70.
    rect->SetAnchoredPosition(at - Vector2{area.x + area.width * 0.5f, area.y + area.height * 0.5f});
    caret.SetIsEnabled(CaretVisible());
}

}  // namespace engine
