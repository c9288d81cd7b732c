// Components that turn a transform to face the camera, a target or the camera's own facing.
#pragma once

#include "engine/object/transform.h"

// Every frame a transform looks at the main camera, taken when enabled.
class RotateToMainCamera : public engine::Component {
public:
    static void Describe(engine::Type<RotateToMainCamera>& type);

private:
    void Enabled() override;
    void Tick() override;

    engine::Ref<engine::Transform> _transformToRotate;
    engine::Ref<engine::Transform> _targetTransform;
};

// At the end of every frame the source faces the same way as the target (the main camera when empty).
class RotateToTarget : public engine::Component {
public:
    static void Describe(engine::Type<RotateToTarget>& type);

    engine::Ref<engine::Transform> SourceTransform;
    engine::Ref<engine::Transform> TargetTransform;

private:
    void EndOfFrame() override;
};

// Turns its own transform to look at an object when a scene asks.
class ObjectLookAt : public engine::Component {
public:
    static void Describe(engine::Type<ObjectLookAt>& type);

    void LookAt();

    engine::Ref<engine::Transform> LookAtObject;
};

// Faces a target with the pitch held at or above a minimum reading (330 keeps it 30 degrees nose-up).
class CustomBillboardController : public engine::Component {
public:
    static void Describe(engine::Type<CustomBillboardController>& type);

private:
    void EndOfFrame() override;

    engine::Ref<engine::Transform> _myTransform;
    engine::Ref<engine::Transform> _targetTransform;
    float _yScale = 0.0f;  // the target's height is scaled absolutely: 0 aims at height 0
    float _minXAngle = 330.0f;
    engine::Vector3 _debugEulerAngles{0.0f};  // for inspection only
};

// A 2D aimer: turns the source about its local z towards a target seen in a plane.
class LookRotationToTarget : public engine::Component {
public:
    enum class AllignmentAxis { X = 0, Y = 1, Z = 2, Custom = 3 };
    FRIEND_ENUM_NAMES(AllignmentAxis, X, Y, Z, Custom)

    static void Describe(engine::Type<LookRotationToTarget>& type);

    AllignmentAxis AlignmentAxis = AllignmentAxis::Z;
    engine::Vector3 CustomAxis{0.0f};
    engine::Ref<engine::Transform> SourceTransform;
    engine::Ref<engine::Transform> TargetTransform;
    float RotationOffset = 90.0f;  // degrees added to the aim angle

private:
    void Tick() override;
};
