/*
 * Moves a content element beneath a viewport, by dragging or by a normalised position. Both ways
 * end in ScrollBy, which drops the axes that are off, shifts the anchored position, lets Clamp
 * pull the content back to the edges and raises the event if the normalised position changed.
 * Measuring is done in the viewport's units through world corners, so scale and rotation between
 * the two elements are taken into account.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

DESCRIBE(ScrollRect, Component) { FIELDS(_content, _viewport, _horizontal, _vertical); }

void ScrollRect::Created() { EnsureRectTransform(GetGameObject()); }

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return dynamic_cast<RectTransform*>(&GetTransform());
}

UiRect ScrollRect::ContentInViewport() const {
    const RectTransform* content = _content.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) return {};
    const auto corners = content->WorldCorners();
    // Starting from the opposite extremes lets the first corner set both bounds. Taking the
    // minimum and maximum keeps the box upright even when the content is rotated or mirrored.
    Vector2 low{std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : corners) {
        const Vector2 p{viewport->InverseTransformPoint(corner)};
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 ScrollRect::NormalizedPosition() const {
    const RectTransform* viewport = Viewport();
    if (!_content || !viewport) return {0.0f, 0.0f};
    const UiRect content = ContentInViewport();
    const UiRect view = viewport->Rect();
    Vector2 position{0.0f};
    const float spareX = content.width - view.width;
    const float spareY = content.height - view.height;
    // With a view starting at 0 and 100 wide, and content starting at -50 and 300 wide, the spare
    // width is 200 and the position 0.25. Content that fits has no spare width and stays at 0,
    // which also avoids dividing by zero.
    if (spareX > 0.0f) position.x = std::clamp((view.x - content.x) / spareX, 0.0f, 1.0f);
    if (spareY > 0.0f) position.y = std::clamp((view.y - content.y) / spareY, 0.0f, 1.0f);
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    const RectTransform* viewport = Viewport();
    if (!_content || !viewport) return;
    const UiRect content = ContentInViewport();
    const UiRect view = viewport->Rect();
    Vector2 move{0.0f};
    const float spareX = content.width - view.width;
    const float spareY = content.height - view.height;
    // The inverse of NormalizedPosition, as a distance from where the content is now. With a spare
    // width of 200, a view at 0 and content at -50, position 0.75 wants the left edge at -150, a
    // move of -100.
    if (spareX > 0.0f) move.x = (view.x - std::clamp(position.x, 0.0f, 1.0f) * spareX) - content.x;
    if (spareY > 0.0f) move.y = (view.y - std::clamp(position.y, 0.0f, 1.0f) * spareY) - content.y;
    ScrollBy(move);
}

void ScrollRect::ScrollBy(Vector2 distance) {
    RectTransform* content = _content.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) return;
    if (!_horizontal) distance.x = 0.0f;
    if (!_vertical) distance.y = 0.0f;
    if (distance == Vector2{0.0f}) return;
    // Compared with the position after clamping, so dragging against an edge raises no event.
    const Vector2 before = NormalizedPosition();
    // From the viewport's units to those of the content's parent.
    const Vector3 world = viewport->TransformVector({distance, 0.0f});
    const Vector3 local = content->Parent() ? content->Parent()->InverseTransformVector(world) : world;
    content->SetAnchoredPosition(content->AnchoredPosition() + Vector2(local));
    Clamp();
    const Vector2 after = NormalizedPosition();
    if (after != before) PositionChanged.Raise(after);
}

void ScrollRect::Clamp() {
    RectTransform* content = _content.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) return;
    const UiRect inside = ContentInViewport();
    const UiRect view = viewport->Rect();
    Vector2 fix{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float low = axis == 0 ? inside.x : inside.y;
        const float high = axis == 0 ? inside.Right() : inside.Top();
        const float viewLow = axis == 0 ? view.x : view.y;
        const float viewHigh = axis == 0 ? view.Right() : view.Top();
        // Each axis is handled alone. In the larger case at most one edge can leave a gap, so a
        // single correction is enough: content from 20 to 300 in a view from 0 to 100 moves by
        // -20.
        if (high - low <= viewHigh - viewLow) {
            // Content smaller than the view rests against its start: the left, or the top.
            fix[axis] = axis == 0 ? viewLow - low : viewHigh - high;
        } else if (low > viewLow) {
            fix[axis] = viewLow - low;
        } else if (high < viewHigh) {
            fix[axis] = viewHigh - high;
        }
    }
    if (fix == Vector2{0.0f}) return;
    const Vector3 world = viewport->TransformVector({fix, 0.0f});
    const Vector3 local = content->Parent() ? content->Parent()->InverseTransformVector(world) : world;
    content->SetAnchoredPosition(content->AnchoredPosition() + Vector2(local));
}

void ScrollRect::DragBegan(PointerEventData&) {
    // Brings the layout up to date before the drag, as the limits are measured from the current
    // rectangles.
    if (Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>(true)) canvas->UpdateLayout();
    _dragging = true;
}

void ScrollRect::Dragged(PointerEventData& data) {
    // A drag counts only between DragBegan and DragEnded, and moves nothing while the component is
    // inactive or disabled.
    if (!_dragging || !IsActiveAndEnabled()) return;
    const RectTransform* viewport = Viewport();
    if (!viewport) return;
    // A screen distance in the viewport's units (overlay and camera canvases face the screen).
    const Vector3 local = viewport->InverseTransformVector({data.delta, 0.0f});
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>(true);
    if (canvas && canvas->RootCanvas().Mode() != Canvas::RenderMode::Overlay) {
        if (const auto view = canvas->RootCanvas().View()) {
            Vector2 from{0.0f}, to{0.0f};
            // Under a camera a pixel has no fixed length on the viewport, so both ends of the
            // movement are projected onto its plane and subtracted. If either projection fails,
            // this step scrolls nothing.
            if (viewport->ScreenToLocal(data.position - data.delta, &*view, from) &&
                viewport->ScreenToLocal(data.position, &*view, to)) {
                ScrollBy(to - from);
            }
            return;
        }
    }
    // Reached on an overlay canvas, without a canvas, or when the canvas has no view.
    ScrollBy(Vector2(local));
}

void ScrollRect::DragEnded(PointerEventData&) { _dragging = false; }

}  // namespace engine
