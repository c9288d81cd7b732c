// Elements the player works: Selectable tints its graphic for normal, pressed and disabled states;
// Button sends a scene event when clicked.
#pragma once

#include "engine/object/ref_serializer.h"
#include "engine/object/scene_event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

struct ColorBlock {
    static void Describe(Type<ColorBlock>& type);
    Color normalColor = kWhite;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on);
    // Interactable itself and under canvas groups that allow it.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    bool IsPressed() const { return _pressed && _inside; }

    void PointerPressed(PointerEventData& data) override;
    void PointerReleased(PointerEventData& data) override;
    void PointerEntered(PointerEventData& data) override;
    void PointerExited(PointerEventData& data) override;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void LateTick() override;
    void AuthoringReset() override;
    void ApplyTint();

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    bool _pressed = false;
    bool _inside = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Button>& type);

    // Clicks the button as the pointer would, when it is interactable.
    void Press();
    void PointerClicked(PointerEventData& data) override;

    SceneEvent<> onClick;
};

}  // namespace engine
