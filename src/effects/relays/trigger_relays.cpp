/*
 * Passes trigger entries, trigger exits and visibility changes on to events, to a receiver near
 * the relay, or to an interface on the entering object. The dispatch relays search their own
 * object and its parents when enabled, and disable themselves if that finds nothing. The destroy
 * and despawn relays search from the entering collider instead, anew on each entry, and keep no
 * state.
 */
#include "effects/relays/trigger_relays.h"

#include "effects/relays/relay_filter.h"
#include "engine/object/game_object.h"
#include "toolkit/spawning/despawnable.h"

namespace {

// The receiver of type R on the component's object or its parents, held as the component implementing it.
template <class R>
engine::Ref<engine::Component> FindReceiver(engine::Component& relay) {
    // R isn't a Component, so the found pointer is cast across to the component that implements
    // it. A failed search gives null, which the callers test to disable themselves.
    return dynamic_cast<engine::Component*>(relay.GetGameObject().GetComponentInParent<R>(true));
}

}  // namespace

DESCRIBE(OnTriggerEnterSceneEvent, engine::Component) {
    FIELDS(UseLayerMaskFilter, LayerMaskFilter, OnTriggerEnterEvent);
}

void OnTriggerEnterSceneEvent::TriggerEntered(engine::Collider& other) {
    if (!PassesLayerFilter(UseLayerMaskFilter, LayerMaskFilter, other)) return;
    // The scene event is raised before the code event, so listeners with the collider run after
    // those without it.
    OnTriggerEnterEvent.Invoke();
    OnTriggerEnterColliderEvent.Invoke(&other);
}

DESCRIBE(OnTriggerExitSceneEvent, engine::Component) {
    FIELDS(UseLayerMaskFilter, LayerMaskFilter, OnTriggerExitEvent);
}

void OnTriggerExitSceneEvent::TriggerExited(engine::Collider& other) {
    if (!PassesLayerFilter(UseLayerMaskFilter, LayerMaskFilter, other)) return;
    OnTriggerExitEvent.Invoke();
    OnTriggerExitColliderEvent.Invoke(&other);
}

DESCRIBE(OnTriggerEnterDispatch, engine::Component) { FIELDS(UseLayerMaskFilter, LayerMaskFilter); }

ITriggerEnterDispatchReceiver* OnTriggerEnterDispatch::Receiver() const {
    // Casts back across from the stored component to the interface, the reverse of FindReceiver.
    return dynamic_cast<ITriggerEnterDispatchReceiver*>(_receiver.Get());
}

void OnTriggerEnterDispatch::Enabled() {
    _receiver = FindReceiver<ITriggerEnterDispatchReceiver>(*this);
    if (!_receiver) SetIsEnabled(false);
}

void OnTriggerEnterDispatch::TriggerEntered(engine::Collider& other) {
    ITriggerEnterDispatchReceiver* receiver = Receiver();
    // The receiver is tested first, so without one the layer filter isn't run.
    if (receiver && PassesLayerFilter(UseLayerMaskFilter, LayerMaskFilter, other))
        receiver->ProcessTriggerEnter(other);
}

DESCRIBE(OnVisibleChangeDispatch, engine::Component) {}

IVisibleChangeDispatchReceiver* OnVisibleChangeDispatch::Receiver() const {
    return dynamic_cast<IVisibleChangeDispatchReceiver*>(_receiver.Get());
}

void OnVisibleChangeDispatch::Enabled() {
    _receiver = FindReceiver<IVisibleChangeDispatchReceiver>(*this);
    if (!_receiver) SetIsEnabled(false);
}

void OnVisibleChangeDispatch::BecameVisible() {
    // Both visibility callbacks report through the one method: true on coming into view, false on
    // leaving it. Without a receiver the change is dropped and not repeated later.
    if (IVisibleChangeDispatchReceiver* receiver = Receiver()) receiver->VisibleChanged(true);
}

void OnVisibleChangeDispatch::BecameInvisible() {
    if (IVisibleChangeDispatchReceiver* receiver = Receiver()) receiver->VisibleChanged(false);
}

DESCRIBE(TriggerEnterExitController, engine::Component) {}

void TriggerEnterExitController::TriggerEntered(engine::Collider& other) {
    OnTriggerEnterEvent.Invoke(&other);
}

void TriggerEnterExitController::TriggerExited(engine::Collider& other) { OnTriggerExitEvent.Invoke(&other); }

DESCRIBE(OnTrigger3DCustomDestroy, engine::Component) {}

void OnTrigger3DCustomDestroy::TriggerEntered(engine::Collider& other) {
    // Starting from the collider's object lets a child collider end the whole entity whose parent
    // implements ICustomDestroy. Whatever has none is left alone, and the false asks for a
    // destruction that isn't silent.
    if (auto* destroy = other.GetGameObject().GetComponentInParent<ICustomDestroy>(true))
        destroy->CustomDestroy(false);
}

DESCRIBE(OnTriggerEnterDespawnDespawnable, engine::Component) {}

void OnTriggerEnterDespawnDespawnable::TriggerEntered(engine::Collider& other) {
    // The despawnable carries out its own despawn; this relay destroys nothing, and colliders
    // without one pass unaffected.
    if (auto* despawnable = other.GetGameObject().GetComponentInParent<IDespawnable>(true))
        despawnable->ExecuteDespawn();
}
