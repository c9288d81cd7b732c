// A line of text the player types, filtered by its content type and limit, with a blinking caret.
#pragma once

#include "engine/reflect/serializer.h"
#include "engine/ui/selectable.h"

namespace engine {

class Text;
class Image;

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    static void Describe(Type<InputField>& type);

    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
    FRIEND_ENUM_NAMES(ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric)

    const std::string& GetText() const { return _text; }
    // Filtered by the content type and cut to the limit; notifies only on a change.
    void SetText(const std::string& text);
    // Characters, not bytes; 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    // What `text` becomes when typed or set: the characters the content type allows, within the limit.
    std::string Filter(std::string_view text) const;

    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    // Shown while the field is empty and not being edited.
    Graphic* Placeholder() const { return _placeholder.Get(); }

    bool IsFocused() const { return _focused; }
    // The caret's place in characters from the start.
    int CaretPosition() const { return _caret; }
    bool CaretVisible() const;
    // Focuses the field as a press on it would.
    void ActivateInputField();
    void DeactivateInputField();

    void BecameSelected() override;
    void BecameDeselected() override;

    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onEndEdit;

private:
    void Created() override;
    void Tick() override;
    void Set(const std::string& text, bool notify);
    void ShowText();
    void PlaceCaret();

    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    float _caretBlinkRate = 0.85f;  // blinks a second
    float _caretWidth = 2.0f;

    bool _focused = false;
    int _caret = 0;
    float _blinkStart = 0.0f;
    Ref<Image> _caretImage;
};

}  // namespace engine
