// What the pointer does to interface elements, and the interfaces that components implement to hear it.
// Every component on the receiving object that implements an interface receives the event; the receiving
// object is the one hit, or the nearest of its ancestors with a component that listens.
#pragma once

#include "engine/math/vector.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vector2 position{0.0f};              // screen pixels, y up
    Vector2 delta{0.0f};                 // since the last frame
    Vector2 pressPosition{0.0f};         // where the press began
    GameObject* pointerEnter = nullptr;  // the object under the pointer
    GameObject* pointerPress = nullptr;  // the object that received the press
    GameObject* pointerDrag = nullptr;   // the object being dragged
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void PointerPressed(PointerEventData& data) = 0;
};

// Sent to the object pressed, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void PointerReleased(PointerEventData& data) = 0;
};

// A press and a release on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void PointerClicked(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void DragBegan(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void Dragged(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void DragEnded(PointerEventData& data) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void PointerEntered(PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void PointerExited(PointerEventData& data) = 0;
};

// The selected object changes when a press lands on another selectable element, or on nothing.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void BecameSelected() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void BecameDeselected() = 0;
};

}  // namespace engine
