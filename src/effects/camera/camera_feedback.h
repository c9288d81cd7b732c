// Camera feedback: panning a camera rig by dragging, widening the field of view with speed, and a follow
// camera placeholder.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"

// Moves the camera so that the world point under the finger, on the pan plane through the origin, stays
// under it; the position is kept inside the limits box.
class CameraDragPanController : public engine::Component {
public:
    static void Describe(engine::Type<CameraDragPanController>& type);

    enum class PanModeType { XY = 0, XZ = 1, YZ = 2 };  // the planes z = 0, y = 0, x = 0
    FRIEND_ENUM_NAMES(PanModeType, XY, XZ, YZ)

    // Screen positions in pixels; z is ignored. A ray parallel to the plane ignores the drag.
    void Drag(engine::Vector3 lastPos, engine::Vector3 currentPos);

private:
    engine::Ref<engine::Transform> _cameraTransform;
    float _dragFactor = 1.0f;
    PanModeType _panMode = PanModeType::XZ;
    engine::Vector3 _cameraLimitsMin{-5.0f, -5.0f, -5.0f};
    engine::Vector3 _cameraLimitsMax{5.0f, 5.0f, 5.0f};
};

// The speed source of CameraFovBySpeed; scenes provide a concrete one.
class FovSpeedEntityMono : public engine::Component {
public:
    static void Describe(engine::Type<FovSpeedEntityMono>& type);
    virtual float GetFovMinSpeed() = 0;
    virtual float GetFovMaxSpeed() = 0;
    virtual float GetFovCurrentSpeed() = 0;
};

// Between a level's set-up and tear-down, eases the field of view from DefaultFov at StartFovSpeed to MaxFov
// at MaxFovSpeed.
class CameraFovBySpeed : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<CameraFovBySpeed>& type);

    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;
    void UpdateFov();

    engine::Ref<engine::Camera> FovCamera;
    float DefaultFov = 60.0f;  // degrees
    float MaxFov = 75.0f;
    float TargetFov = 60.0f;
    float FovLerpSpeed = 5.0f;
    bool CacheFovSpeedRangeFromEntity = true;  // the range is read from the source either way
    float StartFovSpeed = 1.0f;
    float MaxFovSpeed = 10.0f;
    engine::Ref<FovSpeedEntityMono> FovSpeedEntity;
    bool CanUpdate = false;

private:
    void Enabled() override;
    void PhysicsTick() override;
    void ShowDefaultFov();
};

// A follow camera whose set-up and tear-down do nothing yet.
class CameraCustomFollowController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<CameraCustomFollowController>& type);
    void Setup() override {}
    void Unsetup(bool /*isQuittingGameplay*/) override {}
};
