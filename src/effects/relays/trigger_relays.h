// Relays of the colliders that enter or leave their object's triggers, and of its visibility.
#pragma once

#include "core/events/safe_event.h"
#include "effects/relays/dispatch_receivers.h"
#include "engine/content/layer_mask.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/physics/collider.h"

class OnTriggerEnterSceneEvent : public engine::Component {
public:
    static void Describe(engine::Type<OnTriggerEnterSceneEvent>& type);

    bool UseLayerMaskFilter = false;
    engine::LayerMask LayerMaskFilter{0};  // empty
    engine::SceneEvent<> OnTriggerEnterEvent;
    SafeEvent<engine::Collider*> OnTriggerEnterColliderEvent;

private:
    void TriggerEntered(engine::Collider& other) override;
};

class OnTriggerExitSceneEvent : public engine::Component {
public:
    static void Describe(engine::Type<OnTriggerExitSceneEvent>& type);

    bool UseLayerMaskFilter = false;
    engine::LayerMask LayerMaskFilter{0};  // empty
    engine::SceneEvent<> OnTriggerExitEvent;
    SafeEvent<engine::Collider*> OnTriggerExitColliderEvent;

private:
    void TriggerExited(engine::Collider& other) override;
};

// Hands entering colliders to the receiver on its object or its parents; without one it disables itself.
class OnTriggerEnterDispatch : public engine::Component {
public:
    static void Describe(engine::Type<OnTriggerEnterDispatch>& type);

    ITriggerEnterDispatchReceiver* Receiver() const;

    bool UseLayerMaskFilter = false;
    engine::LayerMask LayerMaskFilter{0};  // empty

private:
    void Enabled() override;
    void TriggerEntered(engine::Collider& other) override;
    engine::Ref<engine::Component> _receiver;
};

// Tells the receiver on its object or its parents when the object's renderer comes into or out of view.
class OnVisibleChangeDispatch : public engine::Component {
public:
    static void Describe(engine::Type<OnVisibleChangeDispatch>& type);

    IVisibleChangeDispatchReceiver* Receiver() const;

private:
    void Enabled() override;
    void BecameVisible() override;
    void BecameInvisible() override;
    engine::Ref<engine::Component> _receiver;
};

// Raises code events for every collider entering or leaving, unfiltered.
class TriggerEnterExitController : public engine::Component {
public:
    static void Describe(engine::Type<TriggerEnterExitController>& type);

    SafeEvent<engine::Collider*> OnTriggerEnterEvent;
    SafeEvent<engine::Collider*> OnTriggerExitEvent;

private:
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;
};

// Destroys whatever enters, in the entering object's own way.
class OnTrigger3DCustomDestroy : public engine::Component {
public:
    static void Describe(engine::Type<OnTrigger3DCustomDestroy>& type);

private:
    void TriggerEntered(engine::Collider& other) override;
};

// Hands whatever enters back to its spawner.
class OnTriggerEnterDespawnDespawnable : public engine::Component {
public:
    static void Describe(engine::Type<OnTriggerEnterDespawnDespawnable>& type);

private:
    void TriggerEntered(engine::Collider& other) override;
};
