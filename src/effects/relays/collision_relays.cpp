/*
 * Turns contact callbacks into scene events, code events, a call to a receiver, or the destruction
 * of the relay's own object. Each callback first runs the shared layer filter on the other
 * collider and returns without effect when it fails. The dispatch relay looks up its receiver when
 * enabled and keeps it for later contacts, while the enter relay keeps a flag that singles out its
 * first accepted contact.
 */
#include "effects/relays/collision_relays.h"

#include <algorithm>

#include "core/services/scene_tags.h"
#include "effects/relays/relay_filter.h"
#include "engine/content/layer_mask.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"

namespace {

// The first contact point, in the world; the object's position when the contact has none.
engine::Vector3 FirstPoint(const engine::Contact& contact) {
    // The empty test comes first because front() on an empty container is undefined.
    return contact.points.empty() ? contact.collider->GetTransform().Position()
                                  : contact.points.front().point;
}

}  // namespace

DESCRIBE(OnCollisionEnterSceneEvent, engine::Component) {
    FIELDS(UseLayerMaskFilter, LayerMaskFilter, UseCustomIDFilter, CustomIDList, OnFirstCollisionEnterEvent,
           OnCollisionEnterEvent, OnFirstCollisionEnterPositionEvent, OnCollisionEnterPositionEvent,
           _didInvokeFirstCollisionEnter);
}

void OnCollisionEnterSceneEvent::ContactEntered(const engine::Contact& contact) {
    if (!PassesLayerFilter(UseLayerMaskFilter, LayerMaskFilter, *contact.other)) return;
    if (UseCustomIDFilter) {
        // The search starts at the other collider's object and climbs, so a child collider is
        // matched by the ID of its parent. With the filter on, an empty CustomIDList lets nothing
        // through.
        const CustomID* id = contact.other->GetGameObject().GetComponentInParent<CustomID>();
        if (!id || std::find(CustomIDList.begin(), CustomIDList.end(), id->ID) == CustomIDList.end()) return;
    }
    const engine::Vector3 point = FirstPoint(contact);
    // The exchange sets the flag before listeners run, so a contact raised from inside one can't
    // count as first again. Contacts rejected above don't use it up, and nothing here clears it.
    if (!std::exchange(_didInvokeFirstCollisionEnter, true)) {
        OnFirstCollisionEnterEvent.Invoke();
        OnFirstCollisionEnterPositionEvent.Invoke(point);
    }
    OnCollisionEnterEvent.Invoke();
    OnCollisionEnterPositionEvent.Invoke(point);
    OnCollisionEnterEventCollision.Invoke(contact);
}

DESCRIBE(OnCollisionDestroy, engine::Component) { FIELDS(UseLayerMaskFilter, LayerMask, OnBeforeDestroy); }

void OnCollisionDestroy::ContactEntered(const engine::Contact& contact) {
    if (!PassesLayerFilter(UseLayerMaskFilter, LayerMask, *contact.other)) return;
    // Listeners run at once, while the object still exists; the routine destroys it a frame later.
    OnBeforeDestroy.Invoke();
    StartRoutine("CRT", CRT());
}

engine::Routine OnCollisionDestroy::CRT() {
    co_await engine::NextFrame();
    engine::Destroy(&GetGameObject());
}

DESCRIBE(OnCollisionEnterStayDispatch, engine::Component) {
    FIELDS(UseLayerMaskFilter, LayerMaskFilter, InvokeEnter, InvokeStay);
}

ICollisionDispatchReceiver* OnCollisionEnterStayDispatch::Receiver() const {
    // The interface isn't a Component, so the reference is held as one and cast across here; a
    // null pointer casts to null.
    return dynamic_cast<ICollisionDispatchReceiver*>(_receiver.Get());
}

void OnCollisionEnterStayDispatch::Enabled() {
    // Each enabling searches again and replaces the receiver found before.
    ICollisionDispatchReceiver* receiver =
        GetGameObject().GetComponentInParent<ICollisionDispatchReceiver>(true);
    _receiver = dynamic_cast<engine::Component*>(receiver);
    if (!receiver) SetIsEnabled(false);
}

void OnCollisionEnterStayDispatch::ContactEntered(const engine::Contact& contact) {
    if (InvokeEnter) Dispatch(contact);
}

void OnCollisionEnterStayDispatch::ContactStayed(const engine::Contact& contact) {
    if (InvokeStay) Dispatch(contact);
}

void OnCollisionEnterStayDispatch::Dispatch(const engine::Contact& contact) {
    ICollisionDispatchReceiver* receiver = Receiver();
    // The receiver is checked again for each contact, and a null one drops the contact.
    if (receiver && PassesLayerFilter(UseLayerMaskFilter, LayerMaskFilter, *contact.other)) {
        receiver->ProcessCollision(contact);
    }
}

DESCRIBE(OnCollisionStayEffect, engine::Component) {
    FIELDS(UseLayerMaskFilter, LayerMaskFilter, OnCollisionStayEvent);
}

void OnCollisionStayEffect::ContactStayed(const engine::Contact& contact) {
    if (!PassesLayerFilter(UseLayerMaskFilter, LayerMaskFilter, *contact.other)) return;
    OnCollisionStayEvent.Invoke();
    OnCollisionStayEventCollision.Invoke(contact);
}
