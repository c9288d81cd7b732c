/*
 * Components that share no state: each reads a target transform and writes one rotation, some in
 * Tick, some at the end of the frame and one only on request. Those that use the main camera
 * differ in when they fetch it. One takes it on enabling, in place of an assigned target, while
 * the other fills only an empty target and tries again each frame until a camera exists.
 */
#include "toolkit/facing/facing_controllers.h"

#include <algorithm>
#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/reflect/math_serializers.h"
#include "toolkit/camera/main_camera.h"

using engine::Vector3;

DESCRIBE(RotateToMainCamera, engine::Component) { FIELDS(_transformToRotate, _targetTransform); }

void RotateToMainCamera::Enabled() {
    if (engine::Camera* camera = GameCamera()) _targetTransform = &camera->GetTransform();
}

void RotateToMainCamera::Tick() {
    if (_targetTransform) _transformToRotate->LookAt(_targetTransform->Position());
}

DESCRIBE(RotateToTarget, engine::Component) { FIELDS(SourceTransform, TargetTransform); }

void RotateToTarget::EndOfFrame() {
    if (!TargetTransform) {
        if (engine::Camera* camera = GameCamera()) TargetTransform = &camera->GetTransform();
    }
    // Copies the target's facing instead of aiming at its position, so sources at different places
    // all turn the same way. Only the forward vector is passed on, not the target's roll.
    if (SourceTransform && TargetTransform)
        SourceTransform->SetRotation(engine::LookRotation(TargetTransform->Forward()));
}

DESCRIBE(ObjectLookAt, engine::Component) {
    FIELDS(LookAtObject);
    OPERATIONS(LookAt);
}

void ObjectLookAt::LookAt() { GetTransform().LookAt(LookAtObject->Position()); }

DESCRIBE(CustomBillboardController, engine::Component) {
    FIELDS(_myTransform, _targetTransform, _yScale, _minXAngle, _debugEulerAngles);
}

void CustomBillboardController::EndOfFrame() {
    if (!_myTransform || !_targetTransform) return;
    const Vector3 target = _targetTransform->Position();
    // The scale applies to the world height, not to the height difference: a target at y = 4 with
    // a scale of 0.5 is aimed at as if at y = 2.
    const Vector3 aim = Vector3(target.x, target.y * _yScale, target.z) - _myTransform->Position();
    const Vector3 e = engine::EulerAngles(engine::LookRotation(aim));
    _debugEulerAngles = e;
    // The maximum compares plain readings, so with a minimum of 330 a pitch of 350 stays, while
    // 300 and a nose-down 20 both become 330.
    _myTransform->SetRotation(engine::Euler(std::max(_minXAngle, e.x), e.y, e.z));
}

DESCRIBE(LookRotationToTarget, engine::Component) {
    FIELDS(AlignmentAxis, CustomAxis, SourceTransform, TargetTransform, RotationOffset);
}

void LookRotationToTarget::Tick() {
    if (!SourceTransform || !TargetTransform) return;
    const Vector3 source = SourceTransform->Position();
    Vector3 t = TargetTransform->Position();
    switch (AlignmentAxis) {
        case AllignmentAxis::X:
            t.x = source.x;
            break;
        case AllignmentAxis::Y:
            t.y = source.y;
            break;
        case AllignmentAxis::Z:
            t.z = source.z;
            break;
        case AllignmentAxis::Custom: {
            const Vector3 normal = engine::Normalize(CustomAxis);
            // Removes the part of the offset that lies along the normal, which drops the target
            // onto the plane through the source. With normal (0, 1, 0), source (0, 1, 0) and
            // target (3, 5, 4), the dot product is 4 and t becomes (3, 1, 4). CustomAxis must not
            // be zero, or there is no plane.
            t -= normal * engine::Dot(t - source, normal);
            break;
        }
    }
    // Looking along the aim with the plane's normal as up reads back only 0 or 180 degrees of local z, so
    // the aim angle is taken in the source's local xy plane directly.
    const engine::Transform* parent = SourceTransform->Parent();
    // The result is written as a local rotation, so the aim has to be in the parent's space;
    // without a parent, world space is local space.
    const Vector3 aim = parent ? parent->InverseTransformDirection(t - source) : t - source;
    // An aim along local +y gives 90 degrees, and the default offset makes that 180.
    const float degrees = glm::degrees(std::atan2(aim.y, aim.x));
    SourceTransform->SetLocalRotation(engine::Euler(0.0f, 0.0f, degrees + RotationOffset));
}
