// A glass on Crendle's turntable: rides the ring while it stands settled in the check volume, flies off
// (toward the camera by default) when a ball touches it, and goes back to the pool once no camera sees it.
#pragma once

#include "core/events/safe_event.h"
#include "core/events/scene_events.h"
#include "effects/relays/dispatch_receivers.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"

namespace engine {
class Rigidbody;
}
class CrendleFaceController;

class CrendleGlass : public engine::Component, public ICustomDestroy {
public:
    static void Describe(engine::Type<CrendleGlass>& type);

    // Attaches to the ring (true) or lets go of it (false), keeping the world pose; only on a change.
    void SetParent(bool value);
    // isFromGameplay: removed in play rather than cleared with the level. A glass already back in the pool
    // is left alone.
    void CustomDestroy(bool isFromGameplay) override;

    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::Rigidbody> MyRigidbody;
    engine::Vector2 ForceRange{10.0f, 30.0f};      // impulse on a ball hit
    engine::Vector2 RotationRange{90.0f, 180.0f};  // radians per second, per axis
    engine::Vector2 UpRange{0.0f, 1.0f};
    engine::Ref<CrendleFaceController> RotateScript;
    SceneEventVector3 OnCollideWithBall;  // the contact point
    bool UseForceToCamera = true;
    float ForceToCameraHemisphereAngle = 45.0f;  // degrees
    bool UseForceToCameraTurnsOffGravity = true;
    engine::Vector3 ForceToCameraHemisphereAdditionVector{0.0f};
    engine::Ref<engine::Transform> MyParent;
    float YVelocityThreshold = 0.2f;  // below it a glass inside the volume counts as settled
    bool HasParent = false;
    SafeEvent<bool> OnHasParentChanged;
    bool UseVelocityYThreshold = true;
    bool AllowVolumeSetParent = true;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void PhysicsTick() override;
    void ContactEntered(const engine::Contact& contact) override;
    void BecameInvisible() override;
    void HitByBall(const engine::Contact& contact);
    void SetCollidersEnabled(bool value);
    void AttachTo(engine::Transform* parent);
    engine::Vector3 FlingDirection();

    // The template's gravity, given back to a glass reused from the pool.
    bool _authoredGravity = true;
};
