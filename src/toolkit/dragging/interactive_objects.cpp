/*
 * Keeps the interaction flags and turns a drag into subclass hooks and scene events. A start or
 * stop sets the flag first, then runs the ray hook, then raises its event. Because the flag setter
 * raises that event as well, listeners first hear of the drag before the ray hook has moved
 * anything.
 */
#include "toolkit/dragging/interactive_objects.h"

DESCRIBE(InteractiveObjectBase, engine::Component) {
    FIELDS(_canBeInteracted, _isInteracting);
    OPERATIONS(SetCanBeInteracted, SetIsInteracting);
}

DESCRIBE(DraggableObjectBase, InteractiveObjectBase) {
    FIELDS(OnDragStart, OnDragStop);
    OPERATIONS(DragStopInterrupt);
}

DESCRIBE(ClickableInteractiveObjectController, DraggableObjectBase) { FIELDS(OnInteracted); }

void InteractiveObjectBase::SetCanBeInteracted(bool value) {
    _canBeInteracted = value;
    OnCanBeInteractedChanged.Invoke(value);
}

void InteractiveObjectBase::SetIsInteracting(bool value) {
    if (value && !_canBeInteracted) return;
    _isInteracting = value;
    CustomIsInteractingChanged(value);
}

void DraggableObjectBase::CustomIsInteractingChanged(bool value) {
    if (value) {
        OnDragStart.Invoke();
    } else {
        OnDragStop.Invoke();
    }
}

// Callers check CanBeInteracted first: a refused flag ends neither this method nor its hook and
// event.
void DraggableObjectBase::DragStart(const engine::Ray& ray) {
    SetIsInteracting(true);
    DragStartCustom(ray);
    OnDragStart.Invoke();
}

void DraggableObjectBase::DragStop(const engine::Ray& ray) {
    SetIsInteracting(false);
    DragStopCustom(ray);
    OnDragStop.Invoke();
}

void DraggableObjectBase::DragStopInterrupt() {
    SetIsInteracting(false);
    OnDragStop.Invoke();
}

void ClickableInteractiveObjectController::DragStartCustom(const engine::Ray& /*ray*/) {
    // Switched off before the event, so listeners of OnInteracted already find the object inert.
    // The later stop still clears the flag, since only a true value is refused.
    SetCanBeInteracted(false);
    OnInteracted.Invoke();
}
