// Components that copy one transform, or a rigid body's position, onto another transform.
#pragma once

#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"

// Every frame the target takes the source's world position and rotation.
class SyncTransformController : public engine::Component {
public:
    static void Describe(engine::Type<SyncTransformController>& type);

    engine::Ref<engine::Transform> Source;
    engine::Ref<engine::Transform> Target;
    bool SyncPosition = true;
    bool SyncRotation = true;

private:
    void Tick() override;
};

// At the end of every frame the target takes the source's rotation, then position, local or world.
class LateUpdateSyncTransformRotateController : public engine::Component {
public:
    static void Describe(engine::Type<LateUpdateSyncTransformRotateController>& type);

    engine::Ref<engine::Transform> Source;
    engine::Ref<engine::Transform> Target;
    bool UpdateRotation = true;
    bool UpdatePosition = false;
    bool IsLocal = true;

private:
    void EndOfFrame() override;
};

// At the end of every frame its own transform takes another's world position and rotation.
class CopyTransformPositionAndRotation : public engine::Component {
public:
    static void Describe(engine::Type<CopyTransformPositionAndRotation>& type);

private:
    void EndOfFrame() override;

    engine::Ref<engine::Transform> _transform;
};

// Every physics step the transform takes chosen axes of a rigid body's position.
class TransformFollowRigidbody : public engine::Component {
public:
    enum class FollowAxes { X = 0, Y = 1, Z = 2, XY = 3, XZ = 4, YZ = 5, XYZ = 6 };
    FRIEND_ENUM_NAMES(FollowAxes, X, Y, Z, XY, XZ, YZ, XYZ)

    static void Describe(engine::Type<TransformFollowRigidbody>& type);

    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::Rigidbody> RBTarget;
    FollowAxes CurrentFollowAxes = FollowAxes::Z;

private:
    void AuthoringReset() override;
    void PhysicsTick() override;
};
