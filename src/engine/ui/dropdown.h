// A choice among options (text and an optional sprite): shows the chosen one, and a list to pick from
// when pressed.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"

namespace engine {

class Text;
class Image;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Dropdown>& type);

    struct OptionData {
        static void Describe(Type<OptionData>& type);
        std::string text;
        Ref<Sprite> image;
    };

    const std::vector<OptionData>& Options() const { return _options; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    // Leaves no options and the value at 0, without notice.
    void ClearOptions();
    int Value() const { return _value; }
    // Clamped to the options; notifies only on a change.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    Text* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* text);
    Image* CaptionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* image);

    bool IsExpanded() const { return static_cast<bool>(_list); }
    void Show();
    void Hide();
    // The list's items while it is shown, one per option.
    std::vector<GameObject*> Items() const;

    void PointerClicked(PointerEventData& data) override;

    SceneEvent<int> onValueChanged;

private:
    void Created() override;
    void Disabled() override;
    void Set(int value, bool notify);

    std::vector<OptionData> _options;
    int _value = 0;
    Ref<Text> _captionText;
    Ref<Image> _captionImage;
    float _itemHeight = 60.0f;
    Color _listColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color _itemTextColor{0.15f, 0.15f, 0.2f, 1.0f};

    Ref<GameObject> _list;
};

}  // namespace engine
