// Objects the player can interact with, and the drags that move them, each fed the camera ray through the
// finger.
#pragma once

#include "core/events/safe_event.h"
#include "engine/math/geometry.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"

// A switch that allows or forbids interaction, and a flag for an interaction in progress.
class InteractiveObjectBase : public engine::Component {
public:
    static void Describe(engine::Type<InteractiveObjectBase>& type);

    bool CanBeInteracted() const { return _canBeInteracted; }
    // Stores the value and raises OnCanBeInteractedChanged, changed or not.
    void SetCanBeInteracted(bool value);
    bool IsInteracting() const { return _isInteracting; }
    // A true value on an object that cannot be interacted is ignored; otherwise the hook runs, also for an
    // unchanged value.
    void SetIsInteracting(bool value);

    SafeEvent<bool> OnCanBeInteractedChanged;

protected:
    virtual void CustomIsInteractingChanged(bool /*value*/) {}

private:
    bool _canBeInteracted = true;
    bool _isInteracting = false;
};

// A drag with start, update and stop. The interacting hook raises the same scene events as the drag calls,
// so a start raises OnDragStart twice and a stop OnDragStop twice; scenes count on both.
class DraggableObjectBase : public InteractiveObjectBase {
public:
    static void Describe(engine::Type<DraggableObjectBase>& type);

    void DragStart(const engine::Ray& ray);
    void DragUpdate(const engine::Ray& ray) { DragUpdateCustom(ray); }
    void DragStop(const engine::Ray& ray);
    // Ends the drag without a ray, as when the object stops being interactable.
    void DragStopInterrupt();
    virtual void DragUpdateCustom(const engine::Ray& /*ray*/) {}

    engine::SceneEvent<> OnDragStart;
    engine::SceneEvent<> OnDragStop;

protected:
    void CustomIsInteractingChanged(bool value) override;
    virtual void DragStartCustom(const engine::Ray& /*ray*/) {}
    virtual void DragStopCustom(const engine::Ray& /*ray*/) {}
};

// A one-shot button in the world: the first press makes it inert and raises OnInteracted.
class ClickableInteractiveObjectController : public DraggableObjectBase {
public:
    static void Describe(engine::Type<ClickableInteractiveObjectController>& type);

    engine::SceneEvent<> OnInteracted;

protected:
    void DragStartCustom(const engine::Ray& ray) override;
};
