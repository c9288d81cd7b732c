/*
 * Keeps a chosen index into a set of options, mirrors it in a caption, and builds a list of
 * buttons on demand. SetValue and SetValueWithoutNotify meet in Set, which updates the caption
 * before listeners hear. Show creates the list's objects afresh from the options and Hide destroys
 * them, with _list recording whether it is open. A click on a row sets the value and then hides
 * the list.
 */
#include "engine/ui/dropdown.h"

#include "engine/object/world_base.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

DESCRIBE_RECORD(Dropdown::OptionData) { FIELDS(text, image); }
DESCRIBE(Dropdown, Selectable) {
    FIELDS(_options, _value, _captionText, _captionImage, _itemHeight, _listColor, _itemTextColor,
           onValueChanged);
    OPERATIONS(SetValue, Show, Hide);
}

void Dropdown::Created() {
    Selectable::Created();
    // A stored value may not fit the options: with three of them, 7 becomes 2. The empty case is
    // split off because std::clamp needs its upper bound, here -1, not to be below its lower.
    _value = _options.empty() ? 0 : std::clamp(_value, 0, static_cast<int>(_options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::Disabled() {
    // With a canvas above, the list hangs under the root canvas and not under this object, so it
    // would stay on screen unless destroyed here.
    Hide();
    Selectable::Disabled();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) _options.push_back({text, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    // Rows of an open list carry indices into the options, so the list goes before they do.
    Hide();
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    const int clamped = _options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    if (clamped == _value) return;
    _value = clamped;
    RefreshShownValue();
    // Comes after the value and caption are updated, so a listener that reads Value() sees the new
    // choice.
    if (notify) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    // With no options the value is still 0, which is not a valid index; null then clears the
    // caption and turns its image off.
    const OptionData* shown = _value >= 0 && _value < static_cast<int>(_options.size())
                                  ? &_options[static_cast<size_t>(_value)]
                                  : nullptr;
    if (Text* caption = _captionText.Get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = _captionImage.Get()) {
        image->SetSprite(shown ? shown->image.Get() : nullptr);
        image->SetIsEnabled(shown && shown->image);
    }
}

void Dropdown::SetCaptionText(Text* text) {
    _captionText = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    _captionImage = image;
    RefreshShownValue();
}

void Dropdown::PointerClicked(PointerEventData&) {
    // The event system checks that a handler is enabled but not that it is interactable, so that
    // is tested here.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled()) return;
    WorldBase& world = WorldBase::Current();
    // The list goes last under the root canvas, so that it draws above everything and takes hits first.
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>(true);
    Transform* parent = canvas ? &canvas->RootCanvas().GetTransform() : &GetTransform();
    GameObject& list = world.CreateObject("List", parent);
    RectTransform& listRect = EnsureRectTransform(list);
    const auto* own = dynamic_cast<RectTransform*>(&GetTransform());
    // The width is in this element's units but the list lives in the parent's, so it is scaled by
    // the ratio of the two: 200 wide at scale 2 under a parent at scale 1 gives 400.
    const float width =
        own ? own->Rect().width * std::abs(own->LossyScale().x / parent->LossyScale().x) : 300.0f;
    listRect.SetPivot({0.0f, 1.0f});
    listRect.SetSizeDelta({width, _itemHeight * static_cast<float>(_options.size())});
    // The list's pivot is its top left corner, so that corner lands on this point and the rows
    // extend downward from it.
    if (own) listRect.SetPosition(own->WorldCorners()[0]);
    list.AddComponent<Image>().SetColor(_listColor);
    _list = &list;
    // The rows' listeners hold this Ref and not a bare pointer, since the dropdown may be
    // destroyed while its list still stands elsewhere in the tree.
    const Ref<Dropdown> self(this);
    for (size_t i = 0; i < _options.size(); ++i) {
        GameObject& item = world.CreateObject(fmt::format("Item {}", i), &listRect);
        RectTransform& itemRect = EnsureRectTransform(item);
        itemRect.SetAnchorMin({0.0f, 1.0f});
        itemRect.SetAnchorMax({1.0f, 1.0f});
        itemRect.SetPivot({0.5f, 1.0f});
        itemRect.SetSizeDelta({0.0f, _itemHeight});
        // Rows are pinned to the list's top edge and stretched to its width; at a height of 60,
        // row 2 sits at -120.
        itemRect.SetAnchoredPosition({0.0f, -_itemHeight * static_cast<float>(i)});
        Image& background = item.AddComponent<Image>();
        background.SetColor(static_cast<int>(i) == _value ? Color{0.85f, 0.9f, 1.0f, 1.0f} : _listColor);
        Button& button = item.AddComponent<Button>();
        const int index = static_cast<int>(i);
        button.onClick.AddListener(&item, [self, index] {
            if (!self) return;
            self->SetValue(index);
            self->Hide();
        });
        // Tracks where the label starts. At a row height of 60 the icon is 45 wide at 12, which
        // moves the label to 12 + 45 + 12 = 69.
        float indent = 12.0f;
        if (Sprite* sprite = _options[i].image.Get()) {
            const float side = _itemHeight * 0.75f;
            GameObject& icon = world.CreateObject("Icon", &itemRect);
            RectTransform& iconRect = EnsureRectTransform(icon);
            iconRect.SetAnchorMin({0.0f, 0.5f});
            iconRect.SetAnchorMax({0.0f, 0.5f});
            iconRect.SetPivot({0.0f, 0.5f});
            iconRect.SetSizeDelta({side, side});
            iconRect.SetAnchoredPosition({indent, 0.0f});
            Image& picture = icon.AddComponent<Image>();
            picture.SetSprite(sprite);
            picture.SetRaycastTarget(false);
            indent += side + 12.0f;
        }
        GameObject& label = world.CreateObject("Label", &itemRect);
        RectTransform& labelRect = EnsureRectTransform(label);
        labelRect.SetAnchorMin({0.0f, 0.0f});
        labelRect.SetAnchorMax({1.0f, 1.0f});
        labelRect.SetPivot({1.0f, 0.5f});
        // The label's right edge sits 12 inside the row, and the size takes off both margins: with
        // an indent of 69 it is 81 narrower than the row, so its left edge falls at 69.
        labelRect.SetSizeDelta({-indent - 12.0f, 0.0f});
        labelRect.SetAnchoredPosition({-12.0f, 0.0f});
        Text& text = label.AddComponent<Text>();
        text.SetText(_options[i].text);
        text.SetAlignment(TextAnchor::MiddleLeft);
        text.SetFontSize(static_cast<int>(_itemHeight * 0.5f));
        text.SetColor(_itemTextColor);
        text.SetRaycastTarget(false);
    }
}

void Dropdown::Hide() {
    if (GameObject* list = _list.Get()) WorldBase::Current().Destroy(list);
    // Cleared at once so that IsExpanded() turns false here, whenever the object itself goes.
    _list = nullptr;
}

std::vector<GameObject*> Dropdown::Items() const {
    std::vector<GameObject*> items;
    if (GameObject* list = _list.Get()) {
        // Icons and labels are children of the rows, so direct children give the rows alone.
        for (Transform* child : list->GetTransform().Children()) items.push_back(&child->GetGameObject());
    }
    return items;
}

}  // namespace engine
