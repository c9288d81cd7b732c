/*
 * Polls the pointer once a tick, finds the topmost graphic beneath it and turns changes since the
 * last tick into handler calls. Tick refreshes the shared _data first, then updates hover and
 * handles a press, a drag or a release. Between ticks _held and the Refs to the pressed, click and
 * drag objects carry the gesture; a Ref whose object was destroyed reads as null and that step is
 * skipped. EventTrigger sits at the receiving end and passes handler calls on to its matching
 * entries.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

DESCRIBE(EventSystem, Component) {
    FIELDS(_dragThreshold);
    // Before game code ticks, so that what it asks about the pointer is this frame's.
    PRIORITY(-1000);
}

DESCRIBE_RECORD(EventTrigger::Entry) { FIELDS(eventID, callback); }
DESCRIBE(EventTrigger, Component) { FIELDS(_triggers); }

EventSystem* EventSystem::Current() { return WorldBase::Current().FindFirst<EventSystem>(); }

bool IsPointerOverInterface() {
    const EventSystem* system = EventSystem::Current();
    return system && system->IsPointerOverInterface();
}

namespace {

// Overlay canvases come before others whatever their order: an overlay at 0 beats another mode at
// 50. Equal canvases compare false both ways, as a sort predicate must.
bool DrawsAbove(const Canvas* a, const Canvas* b) {
    const bool aOverlay = a->Mode() == Canvas::RenderMode::Overlay;
    const bool bOverlay = b->Mode() == Canvas::RenderMode::Overlay;
    if (aOverlay != bOverlay) return aOverlay;
    return a->SortOrder() > b->SortOrder();
}

}  // namespace

Graphic* EventSystem::RaycastTopmost(Vector2 screen) const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : WorldBase::Current().FindAll<Canvas>()) {
        if (canvas->IsRootCanvas() && canvas->IsShown()) roots.push_back(canvas);
    }
    // Of equal canvases the later one draws above.
    std::reverse(roots.begin(), roots.end());
    // Must be a stable sort, or the reversal could be undone among equals. If A then B are found
    // with equal order, they are reversed to B, A and stay so, and B is asked first.
    std::stable_sort(roots.begin(), roots.end(), DrawsAbove);
    for (Canvas* canvas : roots) {
        const std::vector<Graphic*> hits = canvas->Raycast(screen);
        // The first canvas with a hit ends the search, so canvases beneath it are not asked.
        if (!hits.empty()) return hits.front();
    }
    return nullptr;
}

bool EventSystem::PointerNow(Vector2& position, bool& held, bool& released, bool& canceled) const {
    Input& input = WorldBase::Current().GetInput();
    // A touch takes precedence over the mouse, which is read only when no touch exists.
    if (input.TouchCount() > 0) {
        const Touch touch = input.GetTouch(0);
        position = touch.position;
        released = touch.phase == TouchPhase::Ended;
        canceled = touch.phase == TouchPhase::Canceled;
        held = !released && !canceled;
        return true;
    }
    position = input.MousePosition();
    held = input.MouseButton(0);
    released = input.MouseButtonUp(0);
    canceled = false;
    // A mouse that merely moves counts as absent, so Tick finds nothing under it and sends no
    // entries until the button goes down.
    return held || released || input.MouseButtonDown(0);
}

bool EventSystem::IsPointerOverInterface() const {
    Vector2 position{0.0f};
    bool held = false, released = false, canceled = false;
    // Reads the input and casts anew instead of using Tick's last result, so the answer fits the
    // moment of the call.
    if (!PointerNow(position, held, released, canceled)) return false;
    return RaycastTopmost(position) != nullptr;
}

void EventSystem::SetSelectedObject(GameObject* object) {
    GameObject* old = _selected.Get();
    if (old == object) return;
    // Stored before the handlers run, so one that asks for SelectedObject() gets the new object.
    _selected = object;
    if (old) ExecuteEvent<IDeselectHandler>(old, [](IDeselectHandler& h) { h.BecameDeselected(); });
    if (object) ExecuteEvent<ISelectHandler>(object, [](ISelectHandler& h) { h.BecameSelected(); });
}

namespace {

// The nearest object at or above `start` that has a component implementing the handler.
template <class Handler>
GameObject* FindReceiver(GameObject* start) {
    // Applies the same tests as ExecuteEvent but calls nothing, so it tells beforehand which
    // object an event would reach. A null start gives null.
    for (Transform* at = start ? &start->GetTransform() : nullptr; at; at = at->Parent()) {
        for (Component* component : at->GetGameObject().Components()) {
            if (!component->IsDestroying() && component->IsEnabled() && dynamic_cast<Handler*>(component)) {
                return &at->GetGameObject();
            }
        }
    }
    return nullptr;
}

}  // namespace

void EventSystem::Tick() {
    Vector2 position{0.0f};
    bool held = false, released = false, canceled = false;
    const bool present = PointerNow(position, held, released, canceled);
    Graphic* hit = present ? RaycastTopmost(position) : nullptr;
    GameObject* over = hit ? &hit->GetGameObject() : nullptr;

    // Needs the old position, so it comes before the overwrite. On the tick of a press _held is
    // still false and the delta is zero, which keeps the jump from the last known position out of
    // the drag.
    _data.delta = _held ? position - _data.position : Vector2{0.0f};
    _data.position = position;
    _data.pointerEnter = over;

    // A pointer that vanishes without reporting its end also counts as a release. Hover then waits
    // until after Release, so the pressed object hears of the release before any exit.
    const bool releasing = (released || canceled || !present) && _held;
    if (!releasing) UpdateHover(over);
    if (held && !_held) {
        _held = true;
        _data.pressPosition = position;
        _data.dragging = false;
        GameObject* pressed =
            ExecuteEvent<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.PointerPressed(_data); });
        _clickCandidate = FindReceiver<IPointerClickHandler>(over);
        // If nothing handles the press itself, the object that would take the click stands in as
        // the pressed one and gets the release.
        _pressed = pressed ? pressed : _clickCandidate.Get();
        _dragCandidate = FindReceiver<IDragHandler>(over);
        _data.pointerPress = _pressed.Get();
        _data.pointerDrag = _dragCandidate.Get();
        GameObject* selectable = FindReceiver<ISelectHandler>(over);
        // A press with no selectable object at or above it passes null, which clears the
        // selection.
        SetSelectedObject(selectable);
    } else if (held && _held) {
        GameObject* drag = _dragCandidate.Get();
        // The distance is measured from the press point, not from the last tick: with a threshold
        // of 10, a press at (100, 100) becomes a drag at (106, 108). If the drag object is also
        // the pressed one, the press stays and may still click.
        if (drag && !_data.dragging &&
            glm::length(position - _data.pressPosition) >= std::max(_dragThreshold, 0.0f)) {
            _data.dragging = true;
            // Dragging something else than what was pressed (a list under its row's button) takes the
            // press away: the pressed object hears the release now, and nothing clicks.
            if (GameObject* pressed = _pressed.Get(); pressed && pressed != drag) {
                ExecuteEvent<IPointerUpHandler>(pressed,
                                                [&](IPointerUpHandler& h) { h.PointerReleased(_data); });
                _pressed = nullptr;
                _clickCandidate = nullptr;
                _data.pointerPress = nullptr;
            }
            ExecuteEvent<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.DragBegan(_data); });
        }
        // Can follow DragBegan in the same tick. The delta holds this tick's movement alone, not
        // the distance covered before the threshold was met.
        if (drag && _data.dragging && _data.delta != Vector2{0.0f}) {
            ExecuteEvent<IDragHandler>(drag, [&](IDragHandler& h) { h.Dragged(_data); });
        }
    }
    if (releasing) {
        // If the pointer vanished, nothing is under it, so no click can match even though canceled
        // is false.
        Release(canceled);
        UpdateHover(over);
    }
}

namespace {

std::vector<GameObject*> ChainOf(GameObject* object) {
    std::vector<GameObject*> chain;
    for (Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
        chain.push_back(&at->GetGameObject());
    }
    return chain;
}

// Calls the handlers on this object alone.
template <class Handler, class Call>
void ExecuteHere(GameObject& object, Call&& call) {
    // Gathered as Refs before calling, since a handler may add or destroy components. Parents are
    // left to UpdateHover, which visits the chain itself; climbing here would tell them twice.
    std::vector<Ref<Component>> listening;
    for (Component* component : object.Components()) {
        if (!component->IsDestroying() && component->IsEnabled() && dynamic_cast<Handler*>(component)) {
            listening.emplace_back(component);
        }
    }
    for (const Ref<Component>& ref : listening) {
        Component* component = ref.Get();
        if (!component || !component->IsEnabled()) continue;
        WorldBase::Current().Guard(component, [&] { call(*dynamic_cast<Handler*>(component)); });
    }
}

}  // namespace

// Moving between an element and its child leaves the parent entered: only the objects that the pointer
// left or reached, up to their common ancestor, hear of it.
void EventSystem::UpdateHover(GameObject* over) {
    GameObject* old = _entered.Get();
    if (over == old) return;
    const std::vector<GameObject*> from = ChainOf(old);
    const std::vector<GameObject*> to = ChainOf(over);
    _entered = over;
    // Both chains run from the object up to its root. Going from Icon to Label in the same Item,
    // Icon exits, the walk stops at the shared Item, and then Label enters.
    for (GameObject* object : from) {
        if (std::find(to.begin(), to.end(), object) != to.end()) break;
        ExecuteHere<IPointerExitHandler>(*object, [&](IPointerExitHandler& h) { h.PointerExited(_data); });
    }
    for (GameObject* object : to) {
        if (std::find(from.begin(), from.end(), object) != from.end()) break;
        ExecuteHere<IPointerEnterHandler>(*object, [&](IPointerEnterHandler& h) { h.PointerEntered(_data); });
    }
}

void EventSystem::Release(bool canceled) {
    _held = false;
    GameObject* over = _data.pointerEnter;
    if (GameObject* pressed = _pressed.Get()) {
        ExecuteEvent<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.PointerReleased(_data); });
    }
    GameObject* candidate = _clickCandidate.Get();
    // Compares receivers, not the graphics hit, so pressing a button's label and releasing on its
    // icon still clicks. The null check matters because two missing receivers would compare equal.
    if (!canceled && candidate && FindReceiver<IPointerClickHandler>(over) == candidate) {
        ExecuteEvent<IPointerClickHandler>(candidate,
                                           [&](IPointerClickHandler& h) { h.PointerClicked(_data); });
    }
    // A drag that began also ends on cancel, so handlers can rely on the pair; a press that stayed
    // under the threshold sends no end.
    if (GameObject* drag = _dragCandidate.Get(); drag && _data.dragging) {
        ExecuteEvent<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.DragEnded(_data); });
    }
    // Cleared after the handlers, which can still read the pressed and dragged objects and the
    // dragging flag from the data.
    _data.dragging = false;
    _pressed = nullptr;
    _clickCandidate = nullptr;
    _dragCandidate = nullptr;
    _data.pointerPress = nullptr;
    _data.pointerDrag = nullptr;
}

void EventSystem::Disabled() {
    // Ticks stop here, so a press in progress is ended as canceled: the release and drag end are
    // sent, but no click.
    if (_held) Release(true);
}

SceneEvent<>& EventTrigger::AddEntry(EventType type) {
    _triggers.push_back({});
    _triggers.back().eventID = type;
    return _triggers.back().callback;
}

void EventTrigger::AddEntry(EventType type, std::function<void(PointerEventData*)> callback) {
    _triggers.push_back({});
    _triggers.back().eventID = type;
    _triggers.back().dataCallback = std::move(callback);
}

void EventTrigger::Fire(EventType type, PointerEventData* data) {
    // A callback may add entries; walk by index over the entries there were.
    const size_t count = _triggers.size();
    for (size_t i = 0; i < count && i < _triggers.size(); ++i) {
        if (_triggers[i].eventID != type) continue;
        _triggers[i].callback.Invoke();
        if (i < _triggers.size() && _triggers[i].dataCallback) {
            // Copied out because the callback may add an entry, and the vector's growth would
            // destroy the function while it runs.
            const std::function<void(PointerEventData*)> call = _triggers[i].dataCallback;
            call(data);
        }
    }
}

}  // namespace engine
