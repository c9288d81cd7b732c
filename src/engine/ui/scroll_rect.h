// Lets the player drag content that is larger than its viewport, held within its edges.
#pragma once

#include "engine/object/event.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static void Describe(Type<ScrollRect>& type);

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The viewport, or the scroll rect's own element when none is set.
    RectTransform* Viewport() const;
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    // 0 shows the content's left or bottom edge, 1 its right or top edge; 0 on an axis that does not scroll.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    // Moves the content by a distance in the viewport's units, within its edges.
    void ScrollBy(Vector2 distance);
    bool IsDragging() const { return _dragging; }

    void DragBegan(PointerEventData& data) override;
    void Dragged(PointerEventData& data) override;
    void DragEnded(PointerEventData& data) override;

    // Raised when the content moves, with the normalised position.
    Event<Vector2> PositionChanged;

private:
    void Created() override;
    // The content's rectangle in the viewport's units.
    UiRect ContentInViewport() const;
    void Clamp();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    bool _dragging = false;
};

}  // namespace engine
