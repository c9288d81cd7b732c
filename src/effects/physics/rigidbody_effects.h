// Rigid-body feedback: pushes and spins, collision detection and freeze changes, and contacts turned into
// events.
#pragma once

#include "core/events/safe_event.h"
#include "engine/content/layer_mask.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"

// Makes the body dynamic and pushes it.
class RigidbodyAddForceEffect : public engine::Component {
public:
    static void Describe(engine::Type<RigidbodyAddForceEffect>& type);

    // Force, or with UseRandomForce a point drawn anew at each read on the segment from Force to Force2.
    engine::Vector3 FinalForce() const;
    void Execute();
    // Pushed at the reference's world position, so that it also spins.
    void Execute(engine::Ref<engine::Transform> positionTransformReference);

    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Vector3 Force{0.0f};
    bool UseRandomForce = false;
    engine::Vector3 Force2{0.0f};
    engine::ForceMode ForceMode = engine::ForceMode::Impulse;
    bool IsForceLocal = false;  // the force is in the body's own space, scale included
    bool ExecuteInEnable = false;

private:
    void Enabled() override;
    void AuthoringReset() override;
    engine::Vector3 WorldForce() const;
};

// Spins the body about its own axes; a kinematic body stays kinematic.
class RigidbodyAddRotationTorqueEffect : public engine::Component {
public:
    static void Describe(engine::Type<RigidbodyAddRotationTorqueEffect>& type);

    engine::Vector3 FinalForce() const;
    void Execute();

    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Vector3 Force{0.0f};
    bool UseRandomForce = false;
    engine::Vector3 Force2{0.0f};
    engine::ForceMode ForceMode = engine::ForceMode::Impulse;
    bool ExecuteInEnable = false;

private:
    void Enabled() override;
    void AuthoringReset() override;
};

// Announces a contact that begins while the body moves or spins faster than its thresholds.
class RigidbodyCollisionTracker : public engine::Component {
public:
    static void Describe(engine::Type<RigidbodyCollisionTracker>& type);

    engine::Ref<engine::Rigidbody> MyRigidbody;
    float VelocityThreshold = 0.1f;
    float AngularVelocityThreshold = 0.1f;  // radians per second
    engine::SceneEvent<> OnCollisionAboveThreshold;

private:
    void ContactEntered(const engine::Contact& contact) override;
    void AuthoringReset() override;
};

// Relays contacts and trigger entries, optionally only those of objects on the mask's layers.
class RigidbodyCollisionTriggerController : public engine::Component {
public:
    static void Describe(engine::Type<RigidbodyCollisionTriggerController>& type);

    SafeEvent<engine::Contact> OnCollisionEnterEvent;
    SafeEvent<engine::Collider*> OnTriggerEnterEvent;
    bool UseLayerMask = false;
    engine::LayerMask Mask;

private:
    void ContactEntered(const engine::Contact& contact) override;
    void TriggerEntered(engine::Collider& other) override;
};

class RigidbodySetCollisionDetectionModeEffect : public engine::Component {
public:
    static void Describe(engine::Type<RigidbodySetCollisionDetectionModeEffect>& type);
    // Nothing without a body.
    void Execute();

    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::CollisionDetection Mode = engine::CollisionDetection::Continuous;

private:
    void AuthoringReset() override;
};

// Sets, clears or inverts the body's position or rotation freezes, keeping the others.
class RigidbodySetConstraintsEffect : public engine::Component {
public:
    static void Describe(engine::Type<RigidbodySetConstraintsEffect>& type);

    void ToggleAllConstraints();
    void SetAllConstraints(bool value);
    void ToggleAllRotationConstraints();
    void SetAllRotationConstraints(bool value);
    void ToggleAllPositionConstraints();
    void SetAllPositionConstraints(bool value);

    engine::Ref<engine::Rigidbody> Rigidbody;

private:
    void AuthoringReset() override;
    void Toggle(uint8_t flags);
    void Set(uint8_t flags, bool value);
};
