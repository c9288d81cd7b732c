// Relays of the contacts of their object's colliders: scene events, a receiver, or the object's end.
#pragma once

#include <string>
#include <vector>

#include "core/events/safe_event.h"
#include "effects/relays/dispatch_receivers.h"
#include "engine/content/layer_mask.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/physics/contact.h"

// Raises scene and code events when a contact begins, once more for the first one of its life.
class OnCollisionEnterSceneEvent : public engine::Component {
public:
    static void Describe(engine::Type<OnCollisionEnterSceneEvent>& type);

    bool UseLayerMaskFilter = false;
    engine::LayerMask LayerMaskFilter{0};  // empty
    // Only contacts whose object or a parent has a CustomID of this list pass.
    bool UseCustomIDFilter = false;
    std::vector<std::string> CustomIDList;
    engine::SceneEvent<> OnFirstCollisionEnterEvent;
    engine::SceneEvent<> OnCollisionEnterEvent;
    SafeEvent<engine::Contact> OnCollisionEnterEventCollision;  // the contact is valid during the raise only
    engine::SceneEvent<engine::Vector3> OnFirstCollisionEnterPositionEvent;
    engine::SceneEvent<engine::Vector3> OnCollisionEnterPositionEvent;

private:
    void ContactEntered(const engine::Contact& contact) override;
    bool _didInvokeFirstCollisionEnter = false;
};

// Destroys its object a frame after a contact begins.
class OnCollisionDestroy : public engine::Component {
public:
    static void Describe(engine::Type<OnCollisionDestroy>& type);

    bool UseLayerMaskFilter = false;
    engine::LayerMask LayerMask;  // every layer
    engine::SceneEvent<> OnBeforeDestroy;

private:
    void ContactEntered(const engine::Contact& contact) override;
    engine::Routine CRT();
};

// Hands contacts to the receiver on its object or nearest parent; without one it disables itself.
class OnCollisionEnterStayDispatch : public engine::Component {
public:
    static void Describe(engine::Type<OnCollisionEnterStayDispatch>& type);

    ICollisionDispatchReceiver* Receiver() const;

    bool UseLayerMaskFilter = false;
    engine::LayerMask LayerMaskFilter{0};  // empty
    bool InvokeEnter = true;
    bool InvokeStay = true;  // each physics step of a continuing contact

private:
    void Enabled() override;
    void ContactEntered(const engine::Contact& contact) override;
    void ContactStayed(const engine::Contact& contact) override;
    void Dispatch(const engine::Contact& contact);
    engine::Ref<engine::Component> _receiver;
};

// Raises its events each physics step of a continuing contact.
class OnCollisionStayEffect : public engine::Component {
public:
    static void Describe(engine::Type<OnCollisionStayEffect>& type);

    bool UseLayerMaskFilter = false;
    engine::LayerMask LayerMaskFilter{0};  // empty
    engine::SceneEvent<> OnCollisionStayEvent;
    SafeEvent<engine::Contact> OnCollisionStayEventCollision;

private:
    void ContactStayed(const engine::Contact& contact) override;
};
