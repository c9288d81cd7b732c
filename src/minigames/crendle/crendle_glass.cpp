/*
 * Carries a glass from standing through being hit to its return to the pool. A ball's contact
 * switches its colliders off and flings it with a random force and spin; SetParent or the velocity
 * check then detaches it from its parent, and once it is loose and out of view the glass manager
 * is told. Because pooled glasses are used again, Enabled undoes what a hit changed and Disabled
 * stops the body. HasParent is the state that listeners follow, while AttachTo changes just the
 * transform.
 */
#include "minigames/crendle/crendle_glass.h"

#include <cmath>

#include "core/pool/pool.h"
#include "core/services/camera_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/world.h"
#include "minigames/crendle/crendle_ball.h"
#include "minigames/crendle/crendle_face_controller.h"
#include "minigames/crendle/crendle_glass_manager.h"

using engine::Vector3;

DESCRIBE(CrendleGlass, engine::Component) {
    FIELDS(MyTransform, MyRigidbody, ForceRange, RotationRange, UpRange, RotateScript, OnCollideWithBall,
           UseForceToCamera, ForceToCameraHemisphereAngle, UseForceToCameraTurnsOffGravity,
           ForceToCameraHemisphereAdditionVector, MyParent, YVelocityThreshold, HasParent,
           UseVelocityYThreshold, AllowVolumeSetParent);
    OPERATIONS(SetParent, CustomDestroy);
}

void CrendleGlass::Created() {
    if (!MyTransform) MyTransform = &GetTransform();
    if (!MyRigidbody) MyRigidbody = GetGameObject().GetComponent<engine::Rigidbody>();
    // Recorded before a hit can switch gravity off, so that Enabled can put it back.
    if (MyRigidbody) _authoredGravity = MyRigidbody->UseGravity();
}

void CrendleGlass::Enabled() {
    // A glass from the pool comes back as it was hit: collider off, gravity off, maybe picked to watch the
    // camera. Without this it could not be hit again.
    SetCollidersEnabled(true);
    if (MyRigidbody) {
        MyRigidbody->SetUseGravity(_authoredGravity);
        // Its body stays where the glass was put away until the next physics step, which a slow frame's
        // check of the glasses may come before: the level would be won with every glass standing.
        MyRigidbody->SetPosition(MyTransform->Position());
        MyRigidbody->SetRotation(MyTransform->Rotation());
    }
    if (RotateScript) RotateScript->IsChanceRollToWatchInCamera = false;
    // The parent at this moment is the one the glass returns to later, so it must be placed under
    // it before it is enabled.
    MyParent = MyTransform->Parent();
    HasParent = true;
    // Raised even if the glass was rooted already, so that listeners such as the face reset with
    // it.
    OnHasParentChanged.Invoke(true);
}

void CrendleGlass::Disabled() {
    if (!MyRigidbody) return;
    // Stops the body, so that a reused glass does not start with the motion of its last flight.
    MyRigidbody->SetVelocity(Vector3{0.0f});
    MyRigidbody->SetAngularVelocity(Vector3{0.0f});
    MyTransform->SetRotation(engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
}

void CrendleGlass::SetParent(bool value) {
    // Asking for the state it already has does nothing, so listeners hear real changes from here.
    if (!AllowVolumeSetParent || HasParent == value) return;
    HasParent = value;
    AttachTo(value ? MyParent.Get() : nullptr);
    OnHasParentChanged.Invoke(value);
}

void CrendleGlass::AttachTo(engine::Transform* parent) {
    // The comparison matters because PhysicsTick asks at each step: without it the transform would
    // be reparented over and over.
    if (MyTransform->Parent() != parent) MyTransform->SetParent(parent, true);
}

void CrendleGlass::PhysicsTick() {
    if (!UseVelocityYThreshold) return;
    CrendleGlassManager* manager = CrendleGlassManager::Instance();
    if (!manager) return;
    // Settled means hardly moving up or down and inside the manager's check volume. At the top of
    // an arc the vertical speed is also near zero, so the speed alone would not do.
    const bool settled = std::abs(MyRigidbody->Velocity().y) < YVelocityThreshold &&
                         manager->IsPositionInCheckVolume(MyRigidbody->Position());
    // Moves the transform only; HasParent and its event are left to SetParent.
    AttachTo(settled ? MyParent.Get() : nullptr);
}

void CrendleGlass::ContactEntered(const engine::Contact& contact) {
    // Two of its colliders can meet the ball in one step; the first hit has switched them all off.
    if (contact.collider && !contact.collider->IsEnabled()) return;
    if (contact.other && contact.other->GetGameObject().GetComponent<CrendleBall>()) HitByBall(contact);
}

Vector3 CrendleGlass::FlingDirection() {
    auto& random = engine::World::Current().GetRandom();
    if (!UseForceToCamera) {
        const Vector3 u = random.InsideUnitSphere();
        const float k = random.Range(UpRange.x, UpRange.y);
        // Mirrors the random vector so that it points up and toward negative z, then pushes it
        // further both ways. With u = (0.5, -0.4, 0.6) and k = 1, the sum is (0.5, 1.4, -1.6)
        // before it is normalized.
        return engine::Normalize(Vector3{u.x, std::abs(u.y), -std::abs(u.z)} + Vector3{0.0f, 0.0f, -1.0f} +
                                 Vector3{0.0f, k, 0.0f});
    }
    const Vector3 camera = Must(CameraManager::Instance()).CameraTransform->Position();
    const Vector3 v = engine::Normalize(camera - MyRigidbody->Position());
    // e and n are at right angles to the line to the camera and to each other; phi picks a
    // direction in their plane.
    const Vector3 e = engine::Normalize(engine::Cross(engine::kUp, v));
    const Vector3 n = engine::Normalize(engine::Cross(v, e));
    const float phi = random.Range(0.0f, 360.0f) * engine::kDeg2Rad;
    const Vector3 p = engine::Normalize(e * std::cos(phi) + n * std::sin(phi));
    const float theta = random.Range(0.0f, ForceToCameraHemisphereAngle) * engine::kDeg2Rad;
    // Tilts the line to the camera by theta toward p: 0 flies straight at the camera, 90 degrees
    // flies across the line. ForceToCameraHemisphereAngle is thus the half-angle of the cone.
    const Vector3 dir = engine::Normalize(v * std::cos(theta) + p * std::sin(theta));
    // A side effect of choosing the direction; it lasts until Enabled restores the authored
    // setting.
    if (UseForceToCameraTurnsOffGravity) MyRigidbody->SetUseGravity(false);
    // Normalized again, so the added vector bends the direction without changing the strength of
    // the throw.
    return engine::Normalize(dir + ForceToCameraHemisphereAdditionVector);
}

void CrendleGlass::SetCollidersEnabled(bool value) {
    for (engine::Collider* collider : GetGameObject().GetComponents<engine::Collider>())
        collider->SetIsEnabled(value);
}

void CrendleGlass::HitByBall(const engine::Contact& contact) {
    // A glass may stand on more than one collider (a round wall and a flat foot): all of them go, so the
    // ball meets it once.
    if (contact.collider) contact.collider->SetIsEnabled(false);
    SetCollidersEnabled(false);
    const Vector3 dir = FlingDirection();
    auto& random = engine::World::Current().GetRandom();
    // As an impulse, the push depends on mass: the same force moves a heavier glass more slowly.
    MyRigidbody->AddForce(dir * random.Range(ForceRange.x, ForceRange.y), engine::ForceMode::Impulse);
    const auto spin = [&] {
        // Drawn separately per axis: half of the time the spin is -1, otherwise it comes from
        // RotationRange.
        return random.Value() < 0.5f ? -1.0f : random.Range(RotationRange.x, RotationRange.y);
    };
    const float x = spin();
    const float y = spin();
    const float z = spin();
    MyRigidbody->SetAngularVelocity(Vector3{x, y, z});
    // A contact may carry no points; the position of the body then stands in for the place of the
    // hit.
    OnCollideWithBall.Invoke(contact.points.empty() ? MyRigidbody->Position() : contact.points.front().point);
}

void CrendleGlass::BecameInvisible() {
    // A glass that is still rooted stays in play when it leaves the view, and an inactive one is
    // not reported.
    if (!GetGameObject().ActiveInHierarchy() || HasParent) return;
    if (CrendleGlassManager* manager = CrendleGlassManager::Instance()) manager->OnGlassDestroy(*this);
}

void CrendleGlass::CustomDestroy(bool /*isFromGameplay*/) {
    // A glass that was already put away is inactive, so a second call ends here and does not
    // return it to the pool twice.
    if (!IsActiveAndEnabled()) {
        engine::Log::Error("Prevent double despawn", this);
        return;
    }
    Must(Pool::Instance()).Despawn(*MyTransform, false, true);
}
