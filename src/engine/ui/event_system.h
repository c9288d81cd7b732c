// Turns the pointer (touch 0, or mouse button 0) into interface events: finds what it is over, topmost
// canvas first, and sends presses, releases, clicks, drags, entries and exits to their handlers.
#pragma once

#include <functional>

#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/reflect/serializer.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;

class EventSystem : public Component {
public:
    static void Describe(Type<EventSystem>& type);

    // The world's first active event system, or null.
    static EventSystem* Current();

    // Whether the pointer is over an element that takes hits; true on the frames of a press and of a
    // release too. False when no finger is down and the mouse is neither held nor just released.
    bool IsPointerOverInterface() const;
    // The topmost graphic under a screen point that takes hits, over every shown canvas.
    Graphic* RaycastTopmost(Vector2 screen) const;

    GameObject* SelectedObject() const { return _selected.Get(); }
    // Sends deselect to the old object's components and select to the new one's.
    void SetSelectedObject(GameObject* object);
    // Pixels a press must move before it becomes a drag.
    float DragThreshold() const { return _dragThreshold; }

private:
    void Tick() override;
    void Disabled() override;
    bool PointerNow(Vector2& position, bool& held, bool& released, bool& canceled) const;
    void Release(bool canceled);
    void UpdateHover(GameObject* over);

    float _dragThreshold = 10.0f;

    PointerEventData _data;
    bool _held = false;
    Ref<GameObject> _entered;
    Ref<GameObject> _pressed;
    Ref<GameObject> _clickCandidate;
    Ref<GameObject> _dragCandidate;
    Ref<GameObject> _selected;
};

// Finds the receiving object for an interface, from `start` up, and calls every component on it that
// implements the interface and is enabled. Returns the object, or null when none listens.
template <class Handler, class Call>
GameObject* ExecuteEvent(GameObject* start, Call&& call);

// Is the pointer over the interface of the current world's event system.
bool IsPointerOverInterface();

// Sends authored scene events for pointer events on its object.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    static void Describe(Type<EventTrigger>& type);

    enum class EventType {
        PointerDown,
        PointerUp,
        PointerClick,
        BeginDrag,
        Drag,
        EndDrag,
        PointerEnter,
        PointerExit,
        Select,
        Deselect
    };
    FRIEND_ENUM_NAMES(EventType, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, PointerEnter,
                      PointerExit, Select, Deselect)

    struct Entry {
        static void Describe(Type<Entry>& type);
        EventType eventID = EventType::PointerClick;
        SceneEvent<> callback;
        // Set from code only: hears the pointer's data after `callback` (null for select and deselect).
        std::function<void(PointerEventData*)> dataCallback;
    };

    // A new entry's event, to add listeners to; valid until the next entry is added.
    SceneEvent<>& AddEntry(EventType type);
    // A new entry whose listener takes the event's data.
    void AddEntry(EventType type, std::function<void(PointerEventData*)> callback);
    const std::vector<Entry>& Entries() const { return _triggers; }

    void PointerPressed(PointerEventData& data) override { Fire(EventType::PointerDown, &data); }
    void PointerReleased(PointerEventData& data) override { Fire(EventType::PointerUp, &data); }
    void PointerClicked(PointerEventData& data) override { Fire(EventType::PointerClick, &data); }
    void DragBegan(PointerEventData& data) override { Fire(EventType::BeginDrag, &data); }
    void Dragged(PointerEventData& data) override { Fire(EventType::Drag, &data); }
    void DragEnded(PointerEventData& data) override { Fire(EventType::EndDrag, &data); }
    void PointerEntered(PointerEventData& data) override { Fire(EventType::PointerEnter, &data); }
    void PointerExited(PointerEventData& data) override { Fire(EventType::PointerExit, &data); }
    void BecameSelected() override { Fire(EventType::Select, nullptr); }
    void BecameDeselected() override { Fire(EventType::Deselect, nullptr); }

private:
    void Fire(EventType type, PointerEventData* data);

    std::vector<Entry> _triggers;
};

}  // namespace engine

#include "engine/object/world_base.h"

namespace engine {

template <class Handler, class Call>
GameObject* ExecuteEvent(GameObject* start, Call&& call) {
    for (Transform* at = start ? &start->GetTransform() : nullptr; at; at = at->Parent()) {
        GameObject& object = at->GetGameObject();
        std::vector<Handler*> handlers;
        for (Component* component : object.Components()) {
            if (component->IsDestroying() || !component->IsEnabled()) continue;
            if (auto* handler = dynamic_cast<Handler*>(component)) handlers.push_back(handler);
        }
        if (handlers.empty()) continue;
        std::vector<Ref<Component>> alive;
        alive.reserve(handlers.size());
        for (Handler* handler : handlers) alive.emplace_back(dynamic_cast<Component*>(handler));
        for (size_t i = 0; i < handlers.size(); ++i) {
            Component* component = alive[i].Get();
            if (!component || !component->IsEnabled()) continue;
            WorldBase::Current().Guard(component, [&] { call(*handlers[i]); });
        }
        return &object;
    }
    return nullptr;
}

}  // namespace engine
