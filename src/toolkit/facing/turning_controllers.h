// Components that turn a transform by a driven factor, towards its travel, or to hold a grip.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/object/transform.h"

// Eases a factor towards the one a scene event gives and turns from the start rotation towards identity by
// it.
class RotateToTransformByFloatFactorController : public engine::Component {
public:
    static void Describe(engine::Type<RotateToTransformByFloatFactorController>& type);

    // The factor to move towards.
    void UpdateFactor(float factor) { _lastFactor = factor; }

private:
    void AuthoringReset() override;
    void Started() override;
    void Tick() override;

    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Transform> _targetTransform;  // no effect
    float _rotationFactorToTarget = 0.5f;
    engine::Quaternion _initialLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _lastFactor = -1.0f;
    float _currentFactor = -1.0f;
    float _lerpSpeed = 0.5f;  // factor per second
};

// Faces the direction of horizontal travel, at once by a fixed fraction or eased towards a sampled target.
class RotationByDeltaPositionController : public engine::Component {
public:
    static void Describe(engine::Type<RotationByDeltaPositionController>& type);

    void SetRotation(engine::Quaternion rotation);

private:
    void AuthoringReset() override;
    void Started() override;
    void Tick() override;

    engine::Ref<engine::Transform> _transformToCachePosition;
    engine::Ref<engine::Transform> _transformToRotate;
    engine::Vector3 _lastPosition{0.0f};
    bool _useInstantRotation = true;
    float _lerpFactor = 0.75f;
    float _xFactor = 1.0f;
    bool _useLocalRotation = true;
    engine::Quaternion _targetRotation{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _ignoreDelay = 0.1f;  // seconds between target samples
    float _currentIgnoreDelay = 0.0f;
};

// Points two arm roots at grip points on a held object after animation.
class TwoHandGrabController : public engine::Component {
public:
    enum class Axis { pX = 0, pY = 1, pZ = 2, mX = 3, mY = 4, mZ = 5 };
    FRIEND_ENUM_NAMES(Axis, pX, pY, pZ, mX, mY, mZ)

    static void Describe(engine::Type<TwoHandGrabController>& type);

    // The unit vector of an axis; +z for any other value.
    static engine::Vector3 GetVectorFromAxis(Axis axis);

    bool IsUsed = false;
    engine::Ref<engine::Transform> TargetTransform;
    engine::Ref<engine::Transform> LeftRootTransform;
    engine::Ref<engine::Transform> LeftTipTransform;  // no effect
    engine::Vector3 LeftLocalOffset{-0.25f, 0.0f, 0.0f};
    Axis LeftRootForwardAxis = Axis::mX;
    engine::Vector3 LeftLocalRotationAddition{0.0f};  // euler degrees
    engine::Ref<engine::Transform> RightRootTransform;
    engine::Ref<engine::Transform> RightTipTransform;  // no effect
    engine::Vector3 RightLocalOffset{-0.25f, 0.0f, 0.0f};
    Axis RightRootForwardAxis = Axis::mX;
    engine::Vector3 RightLocalRotationAddition{0.0f};

private:
    void EndOfFrame() override;
    void Grip(engine::Transform& root, const engine::Vector3& offset, Axis forward,
              const engine::Vector3& addition);
};
